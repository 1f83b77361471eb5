#include "cli/Arguments.h"

#include <getopt.h>

#include <algorithm>
#include <string_view>

#include "cli/Translate.h"
#include "cli/UsageError.h"

namespace qorvane::cli {

namespace {

// getopt_long tells the options apart by the value it returns; ours start
// above every short option character.
constexpr int kFirstLongOption = 256;
constexpr int kHelpOption = 'h';

// "-5", "-0.5": a negative number, which is a value, never an option (no
// option of ours is a digit).
bool IsNegativeNumber(const char* arg) { return arg[0] == '-' && arg[1] >= '0' && arg[1] <= '9'; }

}  // namespace

bool Arguments::Has(std::string_view option) const { return options_.find(option) != options_.end(); }

std::optional<std::string> Arguments::Value(std::string_view option) const {
  const auto found = options_.find(option);
  if (found == options_.end()) return std::nullopt;
  return found->second;
}

void Arguments::AddOption(std::string_view option, std::string value) {
  options_.insert_or_assign(std::string(option), std::move(value));
}

void Arguments::AddPositional(std::string value) { positionals_.push_back(std::move(value)); }

Arguments ParseArguments(std::span<char*> args, std::span<const OptionDefinition> options) {
  std::vector<std::string> names;  // keeps the C strings that getopt_long points at
  names.reserve(options.size());
  std::vector<option> table;
  // ':' first tells a missing value apart from an unknown option.
  std::string shortOptions = ":h";
  for (const OptionDefinition& definition : options) {
    if (definition.shortName != 0) {
      shortOptions += definition.shortName;
      if (definition.takesValue) shortOptions += ':';
    }
    names.emplace_back(definition.name);
    table.push_back({names.back().c_str(), definition.takesValue ? required_argument : no_argument, nullptr,
                     kFirstLongOption + static_cast<int>(table.size())});
  }
  table.push_back({"help", no_argument, nullptr, kHelpOption});
  table.push_back({nullptr, 0, nullptr, 0});

  // getopt_long would read "-5" as the short option 5; it is shown "5"
  // instead, which it takes for a value, and what it hands back is mapped to
  // "-5" again. Only before "--": after it nothing is an option anyway.
  std::vector<char*> shown(args.begin(), args.end());
  std::vector<const char*> disguised;
  for (std::size_t i = 1; i < shown.size() && std::string_view(shown[i]) != "--"; ++i) {
    if (IsNegativeNumber(shown[i])) {
      shown[i] += 1;
      disguised.push_back(shown[i]);
    }
  }
  auto original = [&disguised](const char* given) -> std::string {
    const bool wasNegative = std::find(disguised.begin(), disguised.end(), given) != disguised.end();
    return wasNegative ? std::string(given - 1) : std::string(given);
  };

  Arguments result;
  // optind 0 makes glibc start afresh, as every command parses its own list;
  // opterr 0 keeps its messages quiet, ours say the same in our form.
  optind = 0;
  opterr = 0;
  const int argc = static_cast<int>(args.size());
  for (;;) {
    int index = -1;
    const int found = getopt_long(argc, shown.data(), shortOptions.c_str(), table.data(), &index);
    if (found == -1) break;
    const auto byShortName = std::find_if(options.begin(), options.end(), [found](const OptionDefinition& definition) {
      return definition.shortName != 0 && definition.shortName == found;
    });
    if (found == kHelpOption) {
      result.AddOption("help", {});
    } else if (found >= kFirstLongOption || byShortName != options.end()) {
      const OptionDefinition& definition =
          found >= kFirstLongOption ? options[static_cast<std::size_t>(found - kFirstLongOption)] : *byShortName;
      result.AddOption(definition.name, optarg != nullptr ? original(optarg) : "");
    } else if (found == ':') {
      throw UsageError(Format(Translate("option '%s' needs a value"),
                              original(shown[static_cast<std::size_t>(optind - 1)]).c_str()));
    } else if (optopt >= kFirstLongOption) {
      // "--whole=1": a value given to an option that takes none.
      const std::string name(options[static_cast<std::size_t>(optopt - kFirstLongOption)].name);
      throw UsageError(Format(Translate("option '--%s' takes no value"), name.c_str()));
    } else {
      const std::string given = optopt != 0 ? std::string("-") + static_cast<char>(optopt)
                                            : original(shown[static_cast<std::size_t>(optind - 1)]);
      throw UsageError(Format(Translate("unknown option '%s'"), given.c_str()));
    }
  }
  for (int i = optind; i < argc; ++i) result.AddPositional(original(shown[static_cast<std::size_t>(i)]));
  return result;
}

}  // namespace qorvane::cli
