#pragma once
#include <string>
#include <string_view>

namespace qorvane::cli {

// The "Exit status" part that ends every command's --help: the statuses all
// commands share (ExitStatus.h), with the causes this command adds. A command
// that adds none, a new one included, still gets the shared part.
std::string ExitStatusHelp(std::string_view command);

}  // namespace qorvane::cli
