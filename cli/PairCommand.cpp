#include <algorithm>
#include <array>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "cli/ArgumentChecks.h"
#include "cli/Commands.h"
#include "cli/Translate.h"
#include "cli/UsageError.h"
#include "content/ContentDb.h"
#include "pairing/AnimalNames.h"
#include "pairing/BirthAnimal.h"
#include "pairing/BloodPairRule.h"
#include "pairing/PairReading.h"
#include "pairing/SignPairRule.h"
#include "signs/SignNames.h"
#include "signs/WrittenSignName.h"

namespace qorvane::cli {

namespace {

std::string NameList(std::span<const std::string_view> names) {
  std::string list;
  for (std::string_view name : names) {
    if (!list.empty()) list += ' ';
    list += name;
  }
  return list;
}

// A sign by any of its names, as `sign` takes them (射手座, 射手, 人马座,
// Sagittarius).
std::optional<std::size_t> SignByAnyName(std::string_view text) {
  const std::optional<std::string_view> sign = ReadWrittenSignName(text);
  return sign ? SignIndex(*sign) : std::nullopt;
}

// An animal by its name, or by a birth year or date as the window takes it.
std::optional<std::size_t> AnimalOrBirth(std::string_view text) {
  if (const std::optional<std::size_t> animal = AnimalIndex(text)) return animal;
  return BirthAnimal(text);
}

// One kind of pairing: how its two arguments are read, what a wrong one is
// told, and the reading with the captions of its window.
struct PairKind {
  std::string_view name;  // as written after "pair"
  std::optional<std::size_t> (*choice)(std::string_view text);
  // The usage error for an argument that is none of the choices: what it
  // was taken for and what it may be, one whole message of the catalogue.
  std::string (*refusal)(const std::string& text);
  PairReader read;
  PairCaptions captions;
};

constexpr std::array kKinds = {
    PairKind{"sign", SignByAnyName,
             [](const std::string& text) {
               return Format(Translate("unknown sign '%s': use one of %s"), text.c_str(),
                             NameList(kSignNames).c_str());
             },
             ReadSignPair, kSignPairCaptions},
    PairKind{"animal", AnimalOrBirth,
             [](const std::string& text) {
               return Format(Translate("unknown animal '%s': use one of %s, a birth year %d-%d or a birth date "
                                       "of those years"),
                             text.c_str(), NameList(kAnimalNames).c_str(), kBirthFirstYear, kBirthLastYear);
             },
             ReadAnimalPair, kAnimalPairCaptions},
    PairKind{"blood", BloodTypeIndex,
             [](const std::string& text) {
               return Format(Translate("unknown blood type '%s': use one of %s"), text.c_str(),
                             NameList(kBloodTypes).c_str());
             },
             ReadBloodPair, kBloodPairCaptions},
};

std::size_t Choice(const PairKind& kind, const std::string& text) {
  const std::optional<std::size_t> choice = kind.choice(text);
  if (!choice) throw UsageError(kind.refusal(text));
  return *choice;
}

}  // namespace

// What the pairing window shows, one line per value.
int RunPair(const Arguments& arguments, CliContext& context) {
  const auto& positionals = arguments.Positionals();
  if (positionals.empty()) {
    throw UsageError(Format(Translate("missing argument: expected %s"), "KIND FIRST SECOND"));
  }
  const auto kind = std::ranges::find(kKinds, positionals[0], &PairKind::name);
  if (kind == kKinds.end()) {
    throw UsageError(
        Format(Translate("unknown pairing '%s': use one of sign animal blood"), positionals[0].c_str()));
  }
  ExpectPositionals(arguments, 3, 3, "KIND FIRST SECOND");
  const std::size_t first = Choice(*kind, positionals[1]);
  const std::size_t second = Choice(*kind, positionals[2]);
  const PairReading reading = kind->read(first, second, ContentConnectionString());
  for (const std::string& line : PairReadingLines(kind->captions, reading)) context.out << line << '\n';
  return 0;
}

}  // namespace qorvane::cli
