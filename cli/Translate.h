#pragma once
// The messages of qorvane-cli in the user's language, through GNU gettext
// (text domain "qorvane-cli", catalogues in po/). How to add a message:
// cli/README.md.
#include <string>
#include <string_view>

namespace qorvane::cli {

// Marks a message for the catalogue where it is written into a table, to be
// translated where it is printed: the command table's help and usage texts.
// xgettext takes N_ and Translate as its keywords.
constexpr const char* N_(const char* message) { return message; }

// The message in the language of the user's locale (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG), or the message itself when the catalogue has none.
// Returns the message as given before SetUpMessages has run.
[[gnu::format_arg(1)]] const char* Translate(const char* message);
// The same for a message kept as a string_view (a field of the command
// table); the view itself when the catalogue has no translation.
std::string_view Translate(std::string_view message);

// printf into a string: Format(Translate("unknown option '%s'"), name). A
// translation may take the arguments in another order ("%2$s").
[[gnu::format(printf, 1, 2)]] std::string Format(const char* format, ...);

// Takes the locale from the environment and opens the catalogue: beside the
// executable in the build tree (../share/locale), in the installed layout
// (share/locale of the prefix), or where the build was to be installed.
// Character classes stay UTF-8 whatever the locale, as all text is UTF-8.
void SetUpMessages();

}  // namespace qorvane::cli
