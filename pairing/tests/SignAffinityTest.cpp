// The affinity section of a sign: its best and hardest partners.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ContentDb.h"
#include "content/tests/TestDatabase.h"
#include "pairing/SignAffinity.h"
#include "pairing/SignPairRule.h"
#include "pairing/tests/PairFixture.h"
#include "signs/SignNames.h"
#include "text/SilentAbort.h"

using namespace qorvane;

namespace {

std::vector<std::string> Lines(std::size_t sign, const std::filesystem::path& directory) {
  std::vector<std::string> lines;
  WriteSignAffinity(sign, ContentConnectionString(directory),
                    [&](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

}  // namespace

// On the circle: the best are the two trines, then the sextile that comes
// first in the usual order; the hardest are the two squares. The sign itself
// is no partner.
TEST(SignAffinityPartners, TrinesAndTheFirstSextileBestSquaresHardest) {
  for (std::size_t sign = 0; sign < 12; ++sign) {
    SCOPED_TRACE(std::string(kSignNames[sign]));
    const SignPartners partners = SignAffinityPartners(sign);
    const std::size_t trine1 = (sign + 4) % 12, trine2 = (sign + 8) % 12;
    const std::size_t sextile = std::min((sign + 2) % 12, (sign + 10) % 12);
    const std::size_t square1 = (sign + 3) % 12, square2 = (sign + 9) % 12;
    EXPECT_EQ(partners.best[0], (SignPartner{std::min(trine1, trine2), 5}));
    EXPECT_EQ(partners.best[1], (SignPartner{std::max(trine1, trine2), 5}));
    EXPECT_EQ(partners.best[2], (SignPartner{sextile, 4}));
    EXPECT_EQ(partners.hardest[0], (SignPartner{std::min(square1, square2), 2}));
    EXPECT_EQ(partners.hardest[1], (SignPartner{std::max(square1, square2), 2}));
  }
}

// 白羊座 comes first in the order, 双鱼座 last: the names of each pair go to
// the table in the usual order whichever sign asks.
TEST(SignAffinity, TheSectionNamesEachPartnerWithItsTitleAndStars) {
  qorvane::testing::TempDir directory;
  qorvane::testing::MakePairFixture(directory.path());
  EXPECT_EQ(Lines(0, directory.path()), (std::vector<std::string>{
                                            "您的星座为白羊座...",
                                            "",
                                            "星座缘分:",
                                            "最佳拍档:",
                                            "    狮子座  白羊狮子  ★★★★★",
                                            "    射手座  白羊射手  ★★★★★",
                                            "    双子座  白羊双子  ★★★★☆",
                                            "最难相处:",
                                            "    巨蟹座  白羊巨蟹  ★★☆☆☆",
                                            "    摩羯座  白羊摩羯  ★★☆☆☆",
                                        }));
  EXPECT_EQ(Lines(11, directory.path()), (std::vector<std::string>{
                                             "您的星座为双鱼座...",
                                             "",
                                             "星座缘分:",
                                             "最佳拍档:",
                                             "    巨蟹座  巨蟹双鱼  ★★★★★",
                                             "    天蝎座  天蝎双鱼  ★★★★★",
                                             "    金牛座  金牛双鱼  ★★★★☆",
                                             "最难相处:",
                                             "    双子座  双子双鱼  ★★☆☆☆",
                                             "    射手座  射手双鱼  ★★☆☆☆",
                                         }));
}

// As in the sign report: the lines before the first failing query stay.
TEST(SignAffinity, WithoutTheContentFileTheSectionStopsAtItsFirstPartner) {
  qorvane::testing::TempDir empty;
  std::vector<std::string> lines;
  EXPECT_THROW(WriteSignAffinity(0, ContentConnectionString(empty.path()),
                                 [&](std::string_view line) { lines.emplace_back(line); }),
               SilentAbort);
  EXPECT_EQ(lines, (std::vector<std::string>{"您的星座为白羊座...", "", "星座缘分:", "最佳拍档:"}));
}
