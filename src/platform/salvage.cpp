#include "platform/salvage.h"

#include <algorithm>

#include "platform/entry_table.h"
#include "platform/salvage_pages.h"

namespace dollvane::platform {

std::map<std::string, SalvagedEntry> salvage(const std::string& file) {
  std::vector<PageRow> rows = rowsOnPages(file);
  // Where damage left two rows of a key, such as an old one on a page that was free, the higher one counts.
  std::ranges::stable_sort(rows, {}, &PageRow::rowId);
  std::map<std::string, SalvagedEntry> entries;
  for (PageRow& row : rows) {
    if (soundEntry(row.texts[0], row.texts[1], row.texts[2])) {
      entries[row.texts[0]] = {.rowId = row.rowId, .value = std::move(row.texts[1])};
    }
  }
  return entries;
}

}  // namespace dollvane::platform
