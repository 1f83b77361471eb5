#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qorvane {

// What a pairing window shows, each value under its caption, and what
// `qorvane-cli pair` prints, line for line.
struct PairReading {
  std::string pair;      // the two names in the order chosen: "白羊座 与 天秤座"
  std::string relation;  // the animals' traditional relation; empty for the others
  std::string rating;    // stars "★★★☆☆" (signs, blood types) or the verdict "上等" (animals)
  std::string title;     // four characters, from the content database
  std::string reading;   // the text about the two together, from the content database

  bool operator==(const PairReading&) const = default;
};

// The captions of the values, in the order shown; a reading without a
// relation has no relation caption.
struct PairCaptions {
  std::string_view pair;
  std::string_view relation;
  std::string_view rating;
  std::string_view title;
  std::string_view reading;
};

inline constexpr PairCaptions kSignPairCaptions = {"配对星座：", "", "配对指数：", "配对名称：", "配对解析："};
inline constexpr PairCaptions kAnimalPairCaptions = {"配对生肖：", "相合关系：", "配对等级：", "配对名称：",
                                                     "配对解析："};
inline constexpr PairCaptions kBloodPairCaptions = {"配对血型：", "", "配对指数：", "配对名称：", "配对解析："};

// "caption" + value, one line per value in the order above (no relation line
// where the captions have none).
std::vector<std::string> PairReadingLines(const PairCaptions& captions, const PairReading& reading);

// A rating of 1-5 stars as five characters: ★ for each star, ☆ for the rest.
std::string StarText(int stars);

// The readings of two signs (indices of kSignNames), two animals (of
// kAnimalNames) or two blood types (of kBloodTypes), in the order chosen.
// The rating is computed by the pair's rule; the title and the reading come
// from the pair's row in BrelmFile.dll at `connectionString`, both empty when
// it has none. A failing query throws SilentAbort.
PairReading ReadSignPair(std::size_t first, std::size_t second, const std::string& connectionString);
PairReading ReadAnimalPair(std::size_t first, std::size_t second, const std::string& connectionString);
PairReading ReadBloodPair(std::size_t first, std::size_t second, const std::string& connectionString);

// One of the three readings above.
using PairReader = PairReading (*)(std::size_t first, std::size_t second, const std::string& connectionString);

// A blood type as the readings write it: "A型" … "AB型".
std::string BloodTypeText(std::size_t bloodType);

}  // namespace qorvane
