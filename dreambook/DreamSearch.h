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
//   2. the title without 梦见 begins with the query;
//   3. the title holds it elsewhere;
//   4. a keyword holds it;
//   5. for a query of Latin letters only, read as pinyin: the title without
//      梦见 begins with it in initials or in whole syllables ("ys" and "yaos"
//      find 梦见钥匙, "she" 梦见蛇), or the whole title's initials do ("mjs");
//   6. the same further on in the title, from the start of a syllable
//      ("she" also finds 梦见被蛇追, "sz" too);
//   7. the same for a keyword ("yc" and "yachi" find 牙齿).
// Within each group the book's pinyin order holds. Latin letters match in
// either case. An empty query (after trimming) lists the whole book.
std::vector<std::size_t> SearchDreams(const DreamBook& book, std::string_view query);

}  // namespace qorvane
