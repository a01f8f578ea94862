#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace dollvane::platform {

/// A row of texts as it lies on a leaf page of its table.
struct PageRow {
  std::int64_t rowId = 0;
  /// The row's columns: two or three texts, a missing or null third one as an empty text.
  std::vector<std::string> texts;
  /// The highest-numbered page that the row lies on: a file cut after it keeps the row.
  std::uint32_t lastPage = 0;
};

/// Every row of two or three texts on the table leaves of the SQLite `file`, with the newest committed pages of its
/// log in place of theirs, read straight from the bytes: neither the file's header nor its schema nor the pages that
/// lead to a leaf are needed, and a file cut short gives each row whose pages are all there. Pages that the file's
/// list of free pages names hold old rows and are skipped. The rows of every table that has that shape are given, in
/// the order of the pages; which are sound is the caller's to check. Nothing is written.
std::vector<PageRow> rowsOnPages(const std::string& file);

}  // namespace dollvane::platform
