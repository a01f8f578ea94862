#include "platform/salvage.h"

#include <algorithm>

#include "platform/entry_table.h"
#include "platform/salvage_pages.h"

namespace dollvane::platform {

std::map<std::string, std::string> salvage(const std::string& file) {
  std::vector<PageRow> rows = rowsOnPages(file);
  // A key is written again under a row id at least as high as its last one, so where damage left two of a key, the
  // higher one counts.
  std::ranges::stable_sort(rows, {}, &PageRow::rowId);
  std::map<std::string, std::string> entries;
  for (PageRow& row : rows) {
    if (soundEntry(row.texts[0], row.texts[1], row.texts[2])) entries[row.texts[0]] = std::move(row.texts[1]);
  }
  return entries;
}

}  // namespace dollvane::platform
