/*
 * Builds the select for one pair's title and text, then runs it and trims both fields. A missing
 * pair gives an empty PairText rather than an error.
 */
#include "pairing/PairTexts.h"

#include <optional>
#include <vector>

#include "content/ContentDb.h"
#include "text/Trim.h"

namespace qorvane {

std::string PairTextQuery(std::string_view table, std::string_view first, std::string_view second) {
  return "select title, content from " + std::string(table) + " where first = " + QuoteSqlText(first) +
         " and second = " + QuoteSqlText(second);
}

PairText QueryPairText(const std::string& connectionString, std::string_view table, std::string_view first,
                       std::string_view second) {
  const std::optional<std::vector<std::string>> row =
      QueryFirstRow(connectionString, PairTextQuery(table, first, second));
  // No row means the table has no text for the pair. A row with fewer than two columns is treated
  // the same way, so callers get an empty title and reading.
  if (!row || row->size() < 2) return {};
  return {Trim((*row)[0]), Trim((*row)[1])};
}

}  // namespace qorvane
