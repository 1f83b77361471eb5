#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "dreambook/DreamBook.h"

namespace qorvane {

// The query as the search reads it: blanks, control characters and the
// ideographic space removed at both ends, ASCII letters upper-cased.
std::string NormalisedDreamQuery(std::string_view query);

// The entries of the book that match `query`, as positions in
// book.Entries(), best first:
//   1. the dream itself: the title, or the title without 梦见, is the query;
//   2. the title holds the query;
//   3. a keyword holds it;
//   4. for a query of Latin letters only, read as pinyin initials: the
//      initials of the title without 梦见 hold it, or those of the whole
//      title begin with it ("ys" finds 梦见钥匙, "mjs" 梦见蛇);
//   5. the same, with the initials of a keyword ("yc" finds 牙齿).
// Within each group the book's pinyin order holds. Latin letters match in
// either case. An empty query (after trimming) lists the whole book.
std::vector<std::size_t> SearchDreams(const DreamBook& book, std::string_view query);

}  // namespace qorvane
