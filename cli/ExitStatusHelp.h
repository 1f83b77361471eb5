#pragma once
#include <string>

#include "cli/Command.h"

namespace qorvane::cli {

// The "Exit status" part that ends every command's --help: the statuses all
// commands share (ExitStatus.h), with the causes this command adds
// (Command::failureCause, Command::usageCause).
std::string ExitStatusHelp(const Command& command);

}  // namespace qorvane::cli
