#pragma once
#include <array>
#include <string_view>

namespace qorvane {

// The other names of a sign that people write: the name without 座, the
// older names of the same translation and their short forms, and the
// English name. The sign's own name is kSignNames[i] for entry i.
struct SignNameAliases {
  std::string_view shortName;  // "射手"
  std::array<std::string_view, 2> oldNames;  // "人马座", "人马"; empty where there is none
  std::string_view english;    // "Sagittarius", matched in any case
};

// In the order of kSignNames.
extern const std::array<SignNameAliases, 12> kSignNameAliases;

}  // namespace qorvane
