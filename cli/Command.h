#pragma once
#include <span>
#include <string_view>

#include "cli/Arguments.h"
#include "cli/CliContext.h"

namespace qorvane::cli {

// One subcommand of qorvane-cli. Its texts are messages of the catalogue,
// written in English inside N_() and translated where they are printed
// (cli/Translate.h).
struct Command {
  std::string_view name;
  const char* usage;    // "cal [YEAR [MONTH]]", for the program's --help
  const char* summary;  // what it prints, in a few words
  const char* help;     // its own --help, usage first
  std::span<const OptionDefinition> options;
  // The causes of exit statuses 1 (failure) and 2 (usage error) that this
  // command adds to those every command shares; nullptr: none.
  const char* failureCause;
  const char* usageCause;
  // Runs the command on its parsed arguments and returns the exit status;
  // throws UsageError, RefusedInput, or SilentAbort for a database failure.
  int (*run)(const Arguments& arguments, CliContext& context);
};

}  // namespace qorvane::cli
