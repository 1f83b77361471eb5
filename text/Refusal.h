#pragma once
#include <string_view>

namespace qorvane {

// A reading's answer to input it cannot take: its own message to the user,
// which a dialog shows in the information box and qorvane-cli on standard
// error. Nothing else changes.
struct Refusal {
  std::string_view message;

  bool operator==(const Refusal&) const = default;
};

}  // namespace qorvane
