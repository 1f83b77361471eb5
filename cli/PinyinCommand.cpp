#include <cstdint>
#include <cstdio>
#include <istream>
#include <limits>
#include <ostream>
#include <string>

#include "cli/ArgumentChecks.h"
#include "cli/Commands.h"
#include "cli/ExitStatus.h"
#include "cli/UsageError.h"
#include "netname/GbkToPinyin.h"
#include "netname/PinyinIndex.h"
#include "netname/PinyinSyllables.h"
#include "text/GbkCodec.h"

namespace qorvane::cli {

namespace {

// Without --max nothing is cut; the net-name reading cuts at 255.
constexpr std::int32_t kNoLimit = std::numeric_limits<std::int32_t>::max();

class Conversion {
 public:
  explicit Conversion(const Arguments& arguments) {
    if (arguments.Has("whole")) flags_ |= PinyinWhole;
    if (arguments.Has("mark-unmapped")) flags_ |= PinyinMarkUnmapped;
    if (arguments.Has("all-bytes")) flags_ |= PinyinAllBytes;
    if (const auto max = arguments.Value("max")) {
      maxLength_ = ParseIntegerArgument(*max, std::numeric_limits<std::int32_t>::min() + 1, kNoLimit,
                                        "--max value");
    }
    inputIsGbk_ = arguments.Has("gbk");
  }

  // Throws EncodingError for UTF-8 input that GBK cannot hold or that is not UTF-8.
  std::string Convert(const std::string& input) const {
    return GbkToPinyin(inputIsGbk_ ? input : toGbk_(input), flags_, maxLength_);
  }

 private:
  std::int32_t flags_ = 0;
  std::int32_t maxLength_ = kNoLimit;
  bool inputIsGbk_ = false;
  Utf8ToGbkConverter toGbk_;  // one converter for every line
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
// a line that cannot be read gives an empty line and a message.
int ConvertLines(std::istream& in, const CliContext& context, const Conversion& conversion) {
  int status = kExitSuccess;
  std::string line;
  for (long number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    try {
      context.out << conversion.Convert(line) << '\n';
    } catch (const EncodingError& error) {
      context.out << '\n';
      context.out.flush();  // the message comes after its line
      context.err << "qorvane-cli pinyin: line " << number << ": " << error.what() << '\n';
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
    ExpectPositionals(arguments, 0, 0, "no TEXT with --table");
    PrintTable(context.out);
    return kExitSuccess;
  }
  const Conversion conversion(arguments);
  if (arguments.Positionals().empty()) return ConvertLines(context.in, context, conversion);

  for (const std::string& text : arguments.Positionals()) {
    try {
      context.out << conversion.Convert(text) << '\n';
    } catch (const EncodingError& error) {
      throw UsageError("TEXT cannot be converted: " + std::string(error.what()));
    }
  }
  return kExitSuccess;
}

}  // namespace qorvane::cli
