/*
 * Picks a sign's three best and two hardest partners by SignPairStars and writes the affinity
 * section. Each partner line carries that pair's title from the pair_sign table.
 * SignAffinityPartners ranks all eleven other signs without touching the database.
 * WriteSignAffinity then runs one query per partner line, in order, so a failing query leaves the
 * earlier lines written.
 */
#include "pairing/SignAffinity.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "pairing/PairReading.h"
#include "pairing/PairTexts.h"
#include "pairing/SignPairRule.h"
#include "signs/SignNames.h"

namespace qorvane {

namespace {

constexpr std::string_view kIndent = "    ";

std::string PartnerLine(std::size_t sign, const SignPartner& partner, const std::string& connectionString) {
  // Each pair is stored once with the earlier sign first, so the indices are ordered for the query
  // while the line still names the partner. For example, sign 11 with partner 4 queries (4, 11).
  const std::size_t first = std::min(sign, partner.sign);
  const std::size_t second = std::max(sign, partner.sign);
  const PairText text = QueryPairText(connectionString, kSignPairTable, kSignNames[first], kSignNames[second]);
  std::string line(kIndent);
  line += kSignNames[partner.sign];
  line += "  ";
  line += text.title;
  line += "  ";
  line += StarText(partner.stars);
  return line;
}

}  // namespace

SignPartners SignAffinityPartners(std::size_t sign) {
  std::vector<SignPartner> partners;
  for (std::size_t other = 0; other < kSignNames.size(); ++other) {
    if (other != sign) partners.push_back({other, SignPairStars(sign, other)});
  }
  // Stable sorts keep the usual order of the signs among equal stars.
  std::vector<SignPartner> best = partners;
  std::ranges::stable_sort(best, std::greater<>(), &SignPartner::stars);
  std::vector<SignPartner> hardest = partners;
  std::ranges::stable_sort(hardest, std::less<>(), &SignPartner::stars);
  // There are always eleven partners, so indices 0-2 are in range. For 白羊座 the best are 狮子座 and
  // 射手座 (5 stars), then 双子座 (4, earlier than 水瓶座); the hardest are 巨蟹座 and 摩羯座 (2).
  return {{best[0], best[1], best[2]}, {hardest[0], hardest[1]}};
}

void WriteSignAffinity(std::size_t sign, const std::string& connectionString, const LineSink& addLine) {
  const SignPartners partners = SignAffinityPartners(sign);
  addLine(ShortReportHeader(kSignNames[sign]));
  addLine("");
  addLine("星座缘分:");
  addLine("最佳拍档:");
  for (const SignPartner& partner : partners.best) addLine(PartnerLine(sign, partner, connectionString));
  addLine("最难相处:");
  for (const SignPartner& partner : partners.hardest) addLine(PartnerLine(sign, partner, connectionString));
}

}  // namespace qorvane
