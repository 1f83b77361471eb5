// The three pairing rules as the traditions state them.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "pairing/AnimalNames.h"
#include "pairing/AnimalPairRule.h"
#include "pairing/BloodPairRule.h"
#include "pairing/SignPairRule.h"
#include "signs/SignNames.h"

using namespace qorvane;

namespace {

std::size_t Sign(std::string_view name) {
  const auto index = SignIndex(name);
  EXPECT_TRUE(index) << name;
  return index.value_or(0);
}

std::size_t Animal(std::string_view name) {
  const auto index = AnimalIndex(name);
  EXPECT_TRUE(index) << name;
  return index.value_or(0);
}

// A pair written as two animals, "鼠马".
AnimalPairRating Rate(std::string_view pair) {
  return RateAnimalPair(Animal(pair.substr(0, 3)), Animal(pair.substr(3, 3)));
}

std::size_t Blood(std::string_view name) {
  const auto index = BloodTypeIndex(name);
  EXPECT_TRUE(index) << name;
  return index.value_or(0);
}

}  // namespace

TEST(SignPairRule, OneCaseOfEachAspect) {
  const struct {
    const char* first;
    const char* second;
    int distance;
    int stars;
  } cases[] = {
      {"白羊座", "白羊座", 0, 4},  // the same sign
      {"白羊座", "金牛座", 1, 3},  // semi-sextile
      {"白羊座", "双子座", 2, 4},  // sextile
      {"白羊座", "巨蟹座", 3, 2},  // square
      {"白羊座", "狮子座", 4, 5},  // trine
      {"白羊座", "处女座", 5, 3},  // quincunx
      {"白羊座", "天秤座", 6, 3},  // opposition
      // The circle closes between 双鱼座 and 白羊座.
      {"双鱼座", "白羊座", 1, 3},
      {"水瓶座", "双子座", 4, 5},
      {"摩羯座", "巨蟹座", 6, 3},
      {"射手座", "金牛座", 5, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.first) + c.second);
    EXPECT_EQ(SignDistance(Sign(c.first), Sign(c.second)), c.distance);
    EXPECT_EQ(SignPairStars(Sign(c.first), Sign(c.second)), c.stars);
  }
}

// Five stars exactly for two different signs of one element, and every sign
// has exactly two hard partners (the squares).
TEST(SignPairRule, FiveStarsAreTheSameElementAndEverySignHasTwoSquares) {
  const std::map<std::string_view, char> element = {
      {"白羊座", 'F'}, {"狮子座", 'F'}, {"射手座", 'F'}, {"金牛座", 'E'}, {"处女座", 'E'}, {"摩羯座", 'E'},
      {"双子座", 'A'}, {"天秤座", 'A'}, {"水瓶座", 'A'}, {"巨蟹座", 'W'}, {"天蝎座", 'W'}, {"双鱼座", 'W'}};
  for (std::size_t a = 0; a < kSignNames.size(); ++a) {
    int squares = 0;
    for (std::size_t b = 0; b < kSignNames.size(); ++b) {
      const int stars = SignPairStars(a, b);
      EXPECT_EQ(stars == 5, a != b && element.at(kSignNames[a]) == element.at(kSignNames[b]))
          << kSignNames[a] << kSignNames[b];
      squares += stars == 2;
    }
    EXPECT_EQ(squares, 2) << kSignNames[a];
  }
}

TEST(SignPairRule, OnlyTheTwelveNamesAreSigns) {
  EXPECT_EQ(SignIndex("白羊座"), 0u);
  EXPECT_EQ(SignIndex("双鱼座"), 11u);
  for (std::string_view other : {"白羊", "", "白羊座 ", "Aries"}) EXPECT_FALSE(SignIndex(other)) << other;
}

struct AnimalCase {
  const char* pair;
  const char* relation;
  const char* verdict;
};

TEST(AnimalPairRule, EverySixHarmonyIsUpperClass) {
  for (const char* pair : {"鼠牛", "虎猪", "兔狗", "龙鸡", "马羊"}) {
    EXPECT_EQ(Rate(pair), (AnimalPairRating{"六合", "上等"})) << pair;
  }
  // 巳申 is also a punishment: the harmony binds the pair and wins.
  EXPECT_EQ(Rate("蛇猴"), (AnimalPairRating{"六合（合中带刑）", "上等"}));
}

TEST(AnimalPairRule, EverySixClashIsLowerClass) {
  for (const char* pair : {"鼠马", "兔鸡", "龙狗", "蛇猪"}) {
    EXPECT_EQ(Rate(pair), (AnimalPairRating{"六冲", "下等"})) << pair;
  }
  // 丑未 and 寅申 are also punishments: the clash outweighs them.
  EXPECT_EQ(Rate("牛羊"), (AnimalPairRating{"六冲（冲中带刑）", "下等"}));
  EXPECT_EQ(Rate("虎猴"), (AnimalPairRating{"六冲（冲中带刑）", "下等"}));
}

TEST(AnimalPairRule, EverySixHarmIsLowerClass) {
  for (const char* pair : {"鼠羊", "牛马", "兔龙", "猴猪", "鸡狗"}) {
    EXPECT_EQ(Rate(pair), (AnimalPairRating{"六害", "下等"})) << pair;
  }
  // 寅巳 is also a punishment: the harm outweighs it.
  EXPECT_EQ(Rate("虎蛇"), (AnimalPairRating{"六害（害中带刑）", "下等"}));
}

TEST(AnimalPairRule, AnyTwoOfATriadAreUpperClass) {
  for (const char* triad : {"猴鼠龙", "猪兔羊", "虎马狗", "蛇鸡牛"}) {
    const std::string_view t = triad;
    for (const auto& [a, b] : {std::pair{0, 3}, std::pair{0, 6}, std::pair{3, 6}}) {
      const std::string pair = std::string(t.substr(a, 3)) + std::string(t.substr(b, 3));
      EXPECT_EQ(Rate(pair), (AnimalPairRating{"三合", "上等"})) << pair;
    }
  }
}

TEST(AnimalPairRule, PunishmentsAloneAreMiddleLowAndTheRestMiddle) {
  const AnimalCase cases[] = {
      {"鼠兔", "相刑", "中下"},  // 子卯
      {"牛狗", "相刑", "中下"},  // 丑戌
      {"羊狗", "相刑", "中下"},  // 未戌
      {"鼠虎", "平和", "中等"},
      {"蛇马", "平和", "中等"},
      {"龙龙", "同肖", "中等"},  // no self-punishment counted
      {"鼠鼠", "同肖", "中等"},
  };
  for (const AnimalCase& c : cases) {
    EXPECT_EQ(Rate(c.pair), (AnimalPairRating{c.relation, c.verdict})) << c.pair;
  }
}

// Over the 78 unordered pairs: 6 harmonies and 12 triad pairs are 上等, 6
// clashes and 6 harms 下等, the three punishments alone 中下, the rest 中等.
TEST(AnimalPairRule, TheVerdictsOfAllPairsAddUp) {
  std::map<std::string_view, int> verdicts;
  for (std::size_t a = 0; a < kAnimalNames.size(); ++a) {
    for (std::size_t b = a; b < kAnimalNames.size(); ++b) ++verdicts[RateAnimalPair(a, b).verdict];
  }
  EXPECT_EQ(verdicts, (std::map<std::string_view, int>{{"上等", 18}, {"下等", 12}, {"中下", 3}, {"中等", 45}}));
}

TEST(BloodPairRule, TheStatedTable) {
  const struct {
    const char* first;
    const char* second;
    int stars;
  } cases[] = {
      {"A", "A", 4}, {"A", "B", 2},  {"A", "O", 5},  {"A", "AB", 3}, {"B", "B", 3},
      {"B", "O", 4}, {"B", "AB", 5}, {"O", "O", 4}, {"O", "AB", 3}, {"AB", "AB", 3},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BloodPairStars(Blood(c.first), Blood(c.second)), c.stars) << c.first << "-" << c.second;
  }
  for (std::string_view other : {"a", "ab", "C", "", "A型", "BA"}) EXPECT_FALSE(BloodTypeIndex(other)) << other;
}

// Every rule answers the same for A with B as for B with A.
TEST(PairRules, EveryPairRatesTheSameEitherWayRound) {
  for (std::size_t a = 0; a < 12; ++a) {
    for (std::size_t b = 0; b < 12; ++b) {
      EXPECT_EQ(SignPairStars(a, b), SignPairStars(b, a)) << a << " " << b;
      EXPECT_EQ(RateAnimalPair(a, b), RateAnimalPair(b, a)) << kAnimalNames[a] << kAnimalNames[b];
      if (a < kBloodTypes.size() && b < kBloodTypes.size()) {
        EXPECT_EQ(BloodPairStars(a, b), BloodPairStars(b, a)) << kBloodTypes[a] << kBloodTypes[b];
      }
    }
  }
}
