/*
 * Builds the exit-status block that closes a command's help. It is a translated heading followed
 * by wrapped lines for statuses 0, 1 and 2, and the lines for 1 and 2 gain the command's own
 * translated cause whenever it has one.
 */
#include "cli/ExitStatusHelp.h"

#include "cli/Translate.h"
#include "cli/WrapText.h"

namespace qorvane::cli {

namespace {

// "  N  " and the text folded to 79 columns, the later lines indented under
// the text.
std::string StatusLine(int status, const std::string& text) {
  // The prefix "  N  " is five columns wide, so the five-space indent puts each folded line under
  // the first word of the text.
  return WrapToColumns(text, "  " + std::to_string(status) + "  ", "     ", 79);
}

}  // namespace

std::string ExitStatusHelp(const Command& command) {
  const std::string failureCause(Translate(command.failureCause));
  const std::string usageCause(Translate(command.usageCause));
  // A cause that is empty after translation picks the shorter sentence, so no dangling "; or" is
  // left behind.
  const std::string failure =
      !failureCause.empty()
          ? Format(Translate("failure: %s; or the output cannot be written"), failureCause.c_str())
          : std::string(Translate("failure: the output cannot be written"));
  const std::string usage =
      !usageCause.empty()
          ? Format(Translate("usage error: an unknown option, a missing or extra argument, an invalid value; or %s"),
                   usageCause.c_str())
          : std::string(Translate("usage error: an unknown option, a missing or extra argument, an invalid value"));
  return std::string(Translate("Exit status:")) + "\n" + StatusLine(0, Translate("success")) + StatusLine(1, failure) +
         StatusLine(2, usage);
}

}  // namespace qorvane::cli
