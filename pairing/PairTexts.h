#pragma once
#include <string>
#include <string_view>

namespace qorvane {

// The tables of the pairing texts in BrelmFile.dll (content/data/BrelmFile/
// 10-pairing-tables.sql): one row per unordered pair, `first` the name that
// comes first in the usual order.
inline constexpr std::string_view kSignPairTable = "pair_sign";
inline constexpr std::string_view kAnimalPairTable = "pair_animal";
inline constexpr std::string_view kBloodPairTable = "pair_blood";

// The authored part of a pairing reading.
struct PairText {
  std::string title;    // four characters
  std::string reading;  // the text about the two together

  bool operator==(const PairText&) const = default;
};

// "select title, content from <table> where first = '<first>' and second = '<second>'",
// the names quoted as every query of the program quotes them.
std::string PairTextQuery(std::string_view table, std::string_view first, std::string_view second);

// The row of the pair `first`, `second` (in the table's order) of `table`,
// each text trimmed; both empty when the table has no row for the pair. A
// failing query (missing or damaged file, missing table) throws SilentAbort.
PairText QueryPairText(const std::string& connectionString, std::string_view table, std::string_view first,
                       std::string_view second);

}  // namespace qorvane
