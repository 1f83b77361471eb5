/*
 * Maps a sign name as typed to the sign's own name from kSignNames. It accepts the full name, the
 * name without 座, the older names and the English name in any ASCII case; anything else gives
 * nullopt.
 */
#include "signs/WrittenSignName.h"

#include <string>

#include "signs/SignNameAliases.h"
#include "signs/SignNames.h"
#include "text/Ascii.h"
#include "text/TypedText.h"

namespace qorvane {

namespace {

// Only ASCII letters fold, so "SAGITTARIUS" matches, while other bytes must match exactly.
bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  }
  return true;
}

}  // namespace

std::optional<std::string_view> ReadWrittenSignName(std::string_view text) {
  const std::string name = TypedAscii(text);
  // Returning early matters because signs without older names keep empty strings in oldNames,
  // which an empty name would otherwise match.
  if (name.empty()) return std::nullopt;
  for (std::size_t i = 0; i < kSignNames.size(); ++i) {
    // Entry i of kSignNameAliases belongs to kSignNames[i]; the two arrays share one order.
    const SignNameAliases& aliases = kSignNameAliases[i];
    if (name == kSignNames[i] || name == aliases.shortName || name == aliases.oldNames[0] ||
        name == aliases.oldNames[1] || EqualIgnoringAsciiCase(name, aliases.english)) {
      return kSignNames[i];
    }
  }
  return std::nullopt;
}

}  // namespace qorvane
