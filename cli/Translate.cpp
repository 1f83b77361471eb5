#include "cli/Translate.h"

#include <libintl.h>

#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "content/ExecutableDirectory.h"

#ifndef QORVANE_LOCALE_DIR_FROM_PROGRAM
#define QORVANE_LOCALE_DIR_FROM_PROGRAM "../../share/locale"
#endif
#ifndef QORVANE_LOCALE_DIR
#define QORVANE_LOCALE_DIR "/usr/share/locale"
#endif

namespace qorvane::cli {

namespace {

constexpr const char* kTextDomain = "qorvane-cli";

// The build tree puts the catalogues in share/locale beside bin/; an
// installed program lies in lib/qorvane/ of its prefix (or wherever the
// build was told) and finds them in the prefix's share/locale.
std::string LocaleDirectory() {
  std::error_code error;
  const std::filesystem::path program = ExecutableDirectory();
  for (const char* relative : {"../share/locale", QORVANE_LOCALE_DIR_FROM_PROGRAM}) {
    const std::filesystem::path candidate = (program / relative).lexically_normal();
    if (std::filesystem::is_directory(candidate, error)) return candidate.string();
  }
  return QORVANE_LOCALE_DIR;
}

}  // namespace

const char* Translate(const char* message) { return dgettext(kTextDomain, message); }

std::string_view Translate(std::string_view message) {
  if (message.empty()) return message;  // "" would give the catalogue's header
  const std::string key(message);
  const char* translated = dgettext(kTextDomain, key.c_str());
  // Without a translation gettext hands back its argument, which goes with key.
  return translated == key.c_str() ? message : std::string_view(translated);
}

std::string Format(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  va_list again;
  va_copy(again, arguments);
  const int length = std::vsnprintf(nullptr, 0, format, arguments);
  va_end(arguments);
  std::string text;
  if (length > 0) {
    text.resize(static_cast<std::size_t>(length));
    std::vsnprintf(text.data(), text.size() + 1, format, again);
  }
  va_end(again);
  return text;
}

void SetUpMessages() {
  std::setlocale(LC_ALL, "");
  // Display widths of CJK text come from the C library's character tables;
  // all text is UTF-8, whatever the user's locale says.
  std::setlocale(LC_CTYPE, "C.UTF-8");
  bindtextdomain(kTextDomain, LocaleDirectory().c_str());
  bind_textdomain_codeset(kTextDomain, "UTF-8");
}

}  // namespace qorvane::cli
