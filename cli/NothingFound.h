#pragma once
#include <stdexcept>
#include <string>

namespace qorvane::cli {

// A search that found nothing: the message goes to standard error and the
// exit status is 1, so that a script can tell an empty answer from a list.
class NothingFound : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace qorvane::cli
