/*
 * Builds the sign, animal and blood-type pair readings. Each reading joins a stored title and
 * text, looked up once per unordered pair, with a rating from its own rule. ReadSignPair and
 * ReadBloodPair rate in stars and leave the relation empty, while ReadAnimalPair fills the
 * relation and uses the verdict word as the rating. PairReadingLines turns any reading into
 * captioned lines for display.
 */
#include "pairing/PairReading.h"

#include <algorithm>
#include <span>

#include "pairing/AnimalNames.h"
#include "pairing/AnimalPairRule.h"
#include "pairing/BloodPairRule.h"
#include "pairing/PairTexts.h"
#include "pairing/SignPairRule.h"
#include "signs/SignNames.h"

namespace qorvane {

namespace {

std::string Joined(std::string_view first, std::string_view second) {
  std::string text(first);
  text += " 与 ";
  text += second;
  return text;
}

// The texts of an unordered pair are stored once, under the names in the
// order of `names`.
PairText StoredText(const std::string& connectionString, std::string_view table,
                    std::span<const std::string_view> names, std::size_t first, std::size_t second) {
  // Ordering by index makes (5, 2) and (2, 5) fetch the same row, stored under names[2] and then
  // names[5].
  return QueryPairText(connectionString, table, names[std::min(first, second)], names[std::max(first, second)]);
}

std::string Caption(std::string_view caption, const std::string& value) {
  std::string line(caption);
  line += value;
  return line;
}

}  // namespace

std::vector<std::string> PairReadingLines(const PairCaptions& captions, const PairReading& reading) {
  std::vector<std::string> lines = {Caption(captions.pair, reading.pair)};
  // An empty relation caption drops that line and leaves four lines instead of five; the other
  // captions are always used, even when empty.
  if (!captions.relation.empty()) lines.push_back(Caption(captions.relation, reading.relation));
  lines.push_back(Caption(captions.rating, reading.rating));
  lines.push_back(Caption(captions.title, reading.title));
  lines.push_back(Caption(captions.reading, reading.reading));
  return lines;
}

std::string StarText(int stars) {
  std::string text;
  // Filled stars come first, then hollow ones, always five in all: 3 gives ★★★☆☆, and a value
  // above 5 or below 0 still gives five characters.
  for (int i = 0; i < 5; ++i) text += i < stars ? "★" : "☆";
  return text;
}

// Index 3 gives "AB型".
std::string BloodTypeText(std::size_t bloodType) { return std::string(kBloodTypes[bloodType]) + "型"; }

PairReading ReadSignPair(std::size_t first, std::size_t second, const std::string& connectionString) {
  PairText text = StoredText(connectionString, kSignPairTable, kSignNames, first, second);
  return {.pair = Joined(kSignNames[first], kSignNames[second]),
          .relation = {},
          .rating = StarText(SignPairStars(first, second)),
          .title = std::move(text.title),
          .reading = std::move(text.reading)};
}

PairReading ReadAnimalPair(std::size_t first, std::size_t second, const std::string& connectionString) {
  PairText text = StoredText(connectionString, kAnimalPairTable, kAnimalNames, first, second);
  AnimalPairRating rating = RateAnimalPair(first, second);
  // The pair line keeps the order given, even though the stored text is the same for either order.
  return {.pair = Joined(kAnimalNames[first], kAnimalNames[second]),
          .relation = std::move(rating.relation),
          .rating = std::string(rating.verdict),
          .title = std::move(text.title),
          .reading = std::move(text.reading)};
}

PairReading ReadBloodPair(std::size_t first, std::size_t second, const std::string& connectionString) {
  PairText text = StoredText(connectionString, kBloodPairTable, kBloodTypes, first, second);
  return {.pair = Joined(BloodTypeText(first), BloodTypeText(second)),
          .relation = {},
          .rating = StarText(BloodPairStars(first, second)),
          .title = std::move(text.title),
          .reading = std::move(text.reading)};
}

}  // namespace qorvane
