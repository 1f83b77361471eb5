#include <cstdint>
#include <cstdio>
#include <istream>
#include <limits>
#include <ostream>
#include <string>
#include <variant>

#include "cli/ArgumentChecks.h"
#include "cli/Commands.h"
#include "cli/ExitStatus.h"
#include "cli/Translate.h"
#include "cli/UsageError.h"
#include "netname/GbkToPinyin.h"
#include "netname/PinyinIndex.h"
#include "netname/PinyinSyllables.h"
#include "netname/Utf8ToPinyin.h"
#include "text/GbkCodec.h"

namespace qorvane::cli {

namespace {

// Without --max nothing is cut; the net-name reading cuts at 255.
constexpr std::int32_t kNoLimit = std::numeric_limits<std::int32_t>::max();

class Conversion {
 public:
  explicit Conversion(const Arguments& arguments) {
    if (arguments.Has("whole")) options_.flags |= PinyinWhole;
    if (arguments.Has("mark-unmapped")) options_.flags |= PinyinMarkUnmapped;
    if (arguments.Has("all-bytes")) options_.flags |= PinyinAllBytes;
    // A filter marks every character it cannot convert, full-width
    // punctuation too (the net-name reading drops that silently).
    options_.markFullWidthPunctuation = true;
    if (const auto max = arguments.Value("max")) {
      options_.maxLength = ParseIntegerArgument(*max, 0, kNoLimit, N_("--max value"));
    }
    inputIsGbk_ = arguments.Has("gbk");
  }

  // GBK input always converts; UTF-8 input gives the offset of its first
  // byte that is not UTF-8 instead.
  std::variant<std::string, InvalidUtf8> Convert(std::string_view input) const {
    if (inputIsGbk_) return GbkToPinyin(input, options_);
    return Utf8ToPinyin(input, options_);
  }

 private:
  PinyinOptions options_;
  bool inputIsGbk_ = false;
};

// "B0A1<TAB>啊<TAB>a" for every code of the index that has a reading.
void PrintTable(std::ostream& out) {
  for (int lead = kPinyinIndexFirstLead; lead < kPinyinIndexFirstLead + kPinyinIndexRows; ++lead) {
    for (int trail = kPinyinIndexFirstTrail; trail < kPinyinIndexFirstTrail + kPinyinIndexColumns; ++trail) {
      const int position = PinyinIndexPosition(static_cast<unsigned char>(lead), static_cast<unsigned char>(trail));
      const std::uint16_t syllable = PinyinIndex[static_cast<std::size_t>(position)];
      if (syllable == 0) continue;
      const char gbk[] = {static_cast<char>(lead), static_cast<char>(trail)};
      char code[8];
      std::snprintf(code, sizeof code, "%02X%02X", static_cast<unsigned>(lead), static_cast<unsigned>(trail));
      out << code << '\t' << GbkToUtf8Lenient(std::string_view(gbk, 2)) << '\t'
          << PinyinSyllables[syllable - 1u].Text() << '\n';
    }
  }
}

// One result line per input line, so that the output lines up with the input;
// a line that is not UTF-8 gives an empty line and a message naming the line
// and the byte, and the run goes on.
int ConvertLines(std::istream& in, const CliContext& context, const Conversion& conversion) {
  int status = kExitSuccess;
  std::string line;
  for (long number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const auto outcome = conversion.Convert(line);
    if (const auto* result = std::get_if<std::string>(&outcome)) {
      context.out << *result << '\n';
    } else {
      context.out << '\n';
      context.out.flush();  // the message comes after its line
      context.err << "qorvane-cli pinyin: "
                  << Format(Translate("line %ld, byte %zu: not UTF-8 (GBK input needs --gbk)"), number,
                            std::get<InvalidUtf8>(outcome).offset + 1)
                  << '\n';
      status = kExitFailure;
    }
    // Nothing more to read at once (a person at a terminal, a slow writer at
    // the other end of a pipe): answer what has come so far before waiting.
    // Over a file or a full pipe the output goes out in large blocks.
    if (in.rdbuf()->in_avail() <= 0) context.out.flush();
  }
  return status;
}

}  // namespace

int RunPinyin(const Arguments& arguments, CliContext& context) {
  if (arguments.Has("table")) {
    ExpectPositionals(arguments, 0, 0, "--table");
    PrintTable(context.out);
    return kExitSuccess;
  }
  const Conversion conversion(arguments);
  if (arguments.Positionals().empty()) return ConvertLines(context.in, context, conversion);

  // Every TEXT is checked before anything is printed.
  std::string results;
  for (std::size_t i = 0; i < arguments.Positionals().size(); ++i) {
    const auto outcome = conversion.Convert(arguments.Positionals()[i]);
    if (const auto* bad = std::get_if<InvalidUtf8>(&outcome)) {
      throw UsageError(Format(Translate("TEXT %zu, byte %zu: not UTF-8"), i + 1, bad->offset + 1));
    }
    results += std::get<std::string>(outcome) + '\n';
  }
  context.out << results;
  return kExitSuccess;
}

}  // namespace qorvane::cli
