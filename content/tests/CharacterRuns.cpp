/*
 * Splits UTF-8 text into characters and collects every run of a fixed number of consecutive
 * characters, so that tests can find phrases two texts share. SharedRuns builds the run set of
 * each text and intersects them.
 */
#include "content/tests/CharacterRuns.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace qorvane::testing {

std::vector<std::string> Characters(std::string_view utf8) {
  std::vector<std::string> characters;
  for (unsigned char byte : utf8) {
    // A byte that is not of the form 10xxxxxx starts a new character. A continuation byte at the
    // very start also starts one, so back() always exists. Example: "白a" is E7 99 BD 61, which
    // gives two characters.
    if ((byte & 0xC0) != 0x80 || characters.empty()) characters.emplace_back();
    characters.back() += static_cast<char>(byte);
  }
  return characters;
}

std::set<std::string> CharacterRuns(std::string_view utf8, std::size_t length) {
  const std::vector<std::string> characters = Characters(utf8);
  std::set<std::string> runs;
  // A text shorter than `length` gives an empty set. A length of 0 gives a set holding one empty
  // string.
  for (std::size_t i = 0; i + length <= characters.size(); ++i) {
    std::string run;
    for (std::size_t k = i; k < i + length; ++k) run += characters[k];
    runs.insert(std::move(run));
  }
  return runs;
}

std::set<std::string> SharedRuns(std::string_view a, std::string_view b, std::size_t length) {
  const std::set<std::string> runsOfA = CharacterRuns(a, length);
  const std::set<std::string> runsOfB = CharacterRuns(b, length);
  std::set<std::string> shared;
  // Both sets are sorted, so the intersection is a single linear pass.
  std::ranges::set_intersection(runsOfA, runsOfB, std::inserter(shared, shared.end()));
  return shared;
}

}  // namespace qorvane::testing
