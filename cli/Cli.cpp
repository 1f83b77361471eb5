/*
 * Dispatches qorvane-cli. RunCli answers the program help and --version itself, finds the command
 * named by the first argument, and passes the rest, command name first, to RunCommand, which
 * parses the options and runs the command. Every exception a command throws is caught there and
 * becomes a message on the error stream, prefixed with the program and command name. Usage errors
 * and refused input give kExitUsage; read failures and any other std::exception give kExitFailure.
 */
#include "cli/Cli.h"

#include <algorithm>
#include <exception>
#include <ostream>
#include <string>
#include <string_view>

#include "cli/CommandTable.h"
#include "cli/DisplayWidth.h"
#include "cli/ExitStatus.h"
#include "cli/ExitStatusHelp.h"
#include "cli/RefusedInput.h"
#include "cli/Translate.h"
#include "cli/UsageError.h"
#include "text/ContentFileUnreadable.h"
#include "text/SilentAbort.h"

#ifndef QORVANE_VERSION
#define QORVANE_VERSION "unknown"
#endif

namespace qorvane::cli {

namespace {

constexpr std::string_view kProgram = "qorvane-cli";

// The list of commands, each usage padded to one column (by the columns it
// takes on a terminal, as a translated usage may hold Chinese).
std::string CommandList() {
  constexpr int kUsageColumns = 30;
  std::string list;
  for (const Command& command : CommandTable()) {
    const std::string usage(Translate(command.usage));
    // Padding by display width rather than bytes keeps the summaries aligned when a usage holds
    // wide characters; a usage 20 columns wide gets 11 spaces, and one of 30 columns or more still
    // gets one.
    const int padding = std::max(1, kUsageColumns + 1 - DisplayWidth(usage));
    list += "  " + usage + std::string(static_cast<std::size_t>(padding), ' ') + std::string(Translate(command.summary)) +
            "\n";
  }
  return list;
}

void PrintProgramHelp(std::ostream& out) {
  out << Format(Translate("Usage: qorvane-cli COMMAND [ARGUMENT...]\n"
                          "       qorvane-cli COMMAND --help\n"
                          "       qorvane-cli help [COMMAND]\n"
                          "\n"
                          "The readings and the Chinese calendar of Qorvane on the command line.\n"
                          "Text is read and written as UTF-8.\n"
                          "\n"
                          "Commands:\n"
                          "%s"
                          "\n"
                          "Exit status: 0 on success; 1 on a failure, such as a missing database file;\n"
                          "2 on a usage error or a value that a reading refuses.\n"),
                CommandList().c_str());
}

void PrintCommandHelp(std::ostream& out, const Command& command) {
  out << Translate(command.help) << '\n' << ExitStatusHelp(command);
}

std::string TryHelp(std::string_view what) {
  return Format(Translate("Try '%s --help'."), std::string(what).c_str()) + "\n";
}

// "qorvane-cli cal help" asks for the help of cal, as "qorvane-cli cal
// --help" does; the word help as an argument itself follows "--".
bool AsksForHelp(std::span<char*> args) { return args.size() == 2 && std::string_view(args[1]) == "help"; }

// Runs one command and turns what it throws into a message and a status.
int RunCommand(const Command& command, std::span<char*> args, CliContext& context) {
  const std::string name = std::string(kProgram) + " " + std::string(command.name);
  const std::string prefix = name + ": ";
  try {
    if (AsksForHelp(args)) {
      PrintCommandHelp(context.out, command);
      return kExitSuccess;
    }
    // ParseArguments records --help as an option, so it counts in any position, but only once the
    // whole line parses: an unknown option beside it is still a usage error.
    const Arguments arguments = ParseArguments(args, command.options);
    if (arguments.Has("help")) {
      PrintCommandHelp(context.out, command);
      return kExitSuccess;
    }
    return command.run(arguments, context);
  } catch (const UsageError& error) {
    // Standard output is flushed before the error is written, so anything the command already
    // printed comes before the message when both streams go to the same place.
    context.out.flush();
    context.err << prefix << error.what() << "\n" << TryHelp(name);
    return kExitUsage;
  } catch (const RefusedInput& error) {
    context.out.flush();
    context.err << prefix << error.what() << '\n';
    return kExitUsage;
  } catch (const ContentFileUnreadable& error) {
    // The words the windows show, then the path and the database's error.
    context.out.flush();
    context.err << prefix << error.message() << '\n' << prefix << error.what() << '\n';
    return kExitFailure;
  } catch (const SilentAbort& error) {
    context.out.flush();
    // The SilentAbort's what() is the text that fills the "cannot read %s" message.
    context.err << prefix << Format(Translate("cannot read %s"), error.what()) << '\n';
    return kExitFailure;
  } catch (const std::exception& error) {
    context.out.flush();
    context.err << prefix << error.what() << '\n';
    return kExitFailure;
  }
}

int UnknownCommand(std::string_view given, CliContext& context) {
  context.err << kProgram << ": " << Format(Translate("unknown command '%s'"), std::string(given).c_str()) << '\n'
              << TryHelp(kProgram);
  return kExitUsage;
}

}  // namespace

int RunCli(std::span<char*> args, CliContext& context) {
  // Without a command name there is nothing to run, so this is a usage error rather than the
  // program help.
  if (args.size() < 2) {
    context.err << kProgram << ": " << Translate("missing COMMAND") << '\n' << TryHelp(kProgram);
    return kExitUsage;
  }
  const std::string_view first = args[1];
  // "help COMMAND" is tested before the bare "help", which would otherwise catch it; "help"
  // followed by two or more words falls through and prints the program help.
  if (first == "help" && args.size() == 3) {
    const Command* command = FindCommand(args[2]);
    if (command == nullptr) return UnknownCommand(args[2], context);
    PrintCommandHelp(context.out, *command);
    return kExitSuccess;
  }
  if (first == "--help" || first == "-h" || first == "help") {
    PrintProgramHelp(context.out);
    return kExitSuccess;
  }
  if (first == "--version") {
    context.out << kProgram << ' ' << QORVANE_VERSION << '\n';
    return kExitSuccess;
  }
  const Command* command = FindCommand(first);
  if (command == nullptr) return UnknownCommand(first, context);
  // subspan(1) drops the program name, so the command's name sits where getopt_long expects a
  // program name, as ParseArguments requires.
  return RunCommand(*command, args.subspan(1), context);
}

}  // namespace qorvane::cli
