#pragma once
#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace qorvane::testing {

// The characters of a UTF-8 text, each as its bytes.
std::vector<std::string> Characters(std::string_view utf8);

// Every run of `length` consecutive characters of a UTF-8 text: two texts
// that share a run say the same words, whatever surrounds them.
std::set<std::string> CharacterRuns(std::string_view utf8, std::size_t length);

// The runs of `length` characters found in both texts, in byte order.
std::set<std::string> SharedRuns(std::string_view a, std::string_view b, std::size_t length);

}  // namespace qorvane::testing
