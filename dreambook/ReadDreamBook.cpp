/*
 * Reads the dreambook table in one query, trims each field of each row, and hands the entries to
 * DreamBook, which drops, files and orders them.
 */
#include "dreambook/ReadDreamBook.h"

#include <utility>
#include <vector>

#include "content/ContentDb.h"
#include "text/Trim.h"

namespace qorvane {

DreamBook ReadDreamBook(const std::string& connectionString) {
  std::vector<std::vector<std::string>> rows = QueryAllRows(connectionString, kDreamBookQuery);
  std::vector<DreamEntry> entries;
  entries.reserve(rows.size());
  for (const std::vector<std::string>& row : rows) {
    // The columns follow kDreamBookQuery's order; at() throws std::out_of_range on a row with
    // fewer than four fields.
    entries.push_back({.category = Trim(row.at(0)),
                       .title = Trim(row.at(1)),
                       .keywords = Trim(row.at(2)),
                       .content = Trim(row.at(3))});
  }
  return DreamBook(std::move(entries));
}

}  // namespace qorvane
