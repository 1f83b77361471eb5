// The pairing readings: the rule's rating with the pair's texts from a
// BrelmFile.dll made by the test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ContentDb.h"
#include "content/tests/SectionFixture.h"
#include "content/tests/TestDatabase.h"
#include "pairing/AnimalNames.h"
#include "pairing/BloodPairRule.h"
#include "pairing/PairReading.h"
#include "pairing/PairTexts.h"
#include "pairing/SignPairRule.h"
#include "pairing/tests/PairFixture.h"
#include "text/SilentAbort.h"

using namespace qorvane;

namespace {

std::size_t Sign(std::string_view name) { return SignIndex(name).value(); }
std::size_t Animal(std::string_view name) { return AnimalIndex(name).value(); }
std::size_t Blood(std::string_view name) { return BloodTypeIndex(name).value(); }

class PairReadings : public ::testing::Test {
 protected:
  PairReadings() { qorvane::testing::MakePairFixture(directory.path()); }
  std::string Content() const { return ContentConnectionString(directory.path()); }
  qorvane::testing::TempDir directory;
};

}  // namespace

TEST(PairTextQuery, QuotesBothNames) {
  EXPECT_EQ(PairTextQuery("pair_sign", "白羊座", "天秤座"),
            "select title, content from pair_sign where first = '白羊座' and second = '天秤座'");
  EXPECT_EQ(PairTextQuery("pair_blood", "O'", "AB"),
            "select title, content from pair_blood where first = 'O''' and second = 'AB'");
}

TEST(StarText, FilledStarsThenHollowOnesToFive) {
  EXPECT_EQ(StarText(1), "★☆☆☆☆");
  EXPECT_EQ(StarText(3), "★★★☆☆");
  EXPECT_EQ(StarText(5), "★★★★★");
}

// The pair is shown in the order chosen; its text is stored once, under the
// names in the usual order.
TEST_F(PairReadings, SignsEitherWayRound) {
  EXPECT_EQ(ReadSignPair(Sign("白羊座"), Sign("天秤座"), Content()),
            (PairReading{"白羊座 与 天秤座", "", "★★★☆☆", "对镜相望", "白羊座与天秤座的解析。"}));
  EXPECT_EQ(ReadSignPair(Sign("天秤座"), Sign("白羊座"), Content()),
            (PairReading{"天秤座 与 白羊座", "", "★★★☆☆", "对镜相望", "白羊座与天秤座的解析。"}));
}

// The rating is the rule's: the fixture's rows say 0 stars.
TEST_F(PairReadings, TheRatingIsTheRulesWhateverTheRowSays) {
  EXPECT_EQ(ReadSignPair(Sign("狮子座"), Sign("白羊座"), Content()).rating, "★★★★★");
  EXPECT_EQ(ReadSignPair(Sign("双鱼座"), Sign("双子座"), Content()).rating, "★★☆☆☆");
}

TEST_F(PairReadings, AnimalsWithTheirRelationAndVerdict) {
  EXPECT_EQ(ReadAnimalPair(Animal("马"), Animal("鼠"), Content()),
            (PairReading{"马 与 鼠", "六冲", "下等", "子午相冲", "鼠与马的解析。"}));
  EXPECT_EQ(ReadAnimalPair(Animal("猴"), Animal("蛇"), Content()),
            (PairReading{"猴 与 蛇", "六合（合中带刑）", "上等", "巳申合刑", "蛇与猴的解析。"}));
}

// Blood types go A, B, O, AB: the pair of AB and O is stored as O, AB. The
// texts are trimmed.
TEST_F(PairReadings, BloodTypesInTheirOwnOrder) {
  EXPECT_EQ(ReadBloodPair(Blood("A"), Blood("O"), Content()),
            (PairReading{"A型 与 O型", "", "★★★★★", "性情互补", "A与O的解析。"}));
  EXPECT_EQ(ReadBloodPair(Blood("AB"), Blood("O"), Content()),
            (PairReading{"AB型 与 O型", "", "★★★☆☆", "各有天地", "O与AB的解析。"}));
}

TEST_F(PairReadings, APairWithoutARowStillHasItsRating) {
  EXPECT_EQ(ReadAnimalPair(Animal("虎"), Animal("虎"), Content()), (PairReading{"虎 与 虎", "同肖", "中等", "", ""}));
  EXPECT_EQ(ReadBloodPair(Blood("B"), Blood("AB"), Content()), (PairReading{"B型 与 AB型", "", "★★★★★", "", ""}));
}

// A file that is missing, is no database, or lacks the pairing tables fails
// the reading as any content query fails: SilentAbort, nothing read.
TEST(PairReadingFailures, ABrokenContentFileCancelsTheReading) {
  qorvane::testing::TempDir missing;
  qorvane::testing::TempDir notADatabase;
  qorvane::testing::TempDir oldDatabase;
  {
    std::FILE* file = std::fopen((notADatabase.path() / "BrelmFile.dll").c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fputs("MZ this is no database at all", file);
    std::fclose(file);
  }
  qorvane::testing::MakeSectionFixture(oldDatabase.path());  // the sign sections, no pairing tables
  for (const qorvane::testing::TempDir* directory : {&missing, &notADatabase, &oldDatabase}) {
    const std::string content = ContentConnectionString(directory->path());
    EXPECT_THROW(ReadSignPair(0, 6, content), SilentAbort);
    EXPECT_THROW(ReadAnimalPair(0, 1, content), SilentAbort);
    EXPECT_THROW(ReadBloodPair(0, 2, content), SilentAbort);
  }
}

TEST(PairReadingLines, CaptionsInTheOrderTheWindowsShowThem) {
  const PairReading signs{"白羊座 与 天秤座", "", "★★★☆☆", "对镜相望", "解析"};
  EXPECT_EQ(PairReadingLines(kSignPairCaptions, signs),
            (std::vector<std::string>{"配对星座：白羊座 与 天秤座", "配对指数：★★★☆☆", "配对名称：对镜相望",
                                      "配对解析：解析"}));
  const PairReading animals{"鼠 与 马", "六冲", "下等", "子午相冲", "解析"};
  EXPECT_EQ(PairReadingLines(kAnimalPairCaptions, animals),
            (std::vector<std::string>{"配对生肖：鼠 与 马", "相合关系：六冲", "配对等级：下等",
                                      "配对名称：子午相冲", "配对解析：解析"}));
  const PairReading blood{"A型 与 O型", "", "★★★★★", "性情互补", "解析"};
  EXPECT_EQ(PairReadingLines(kBloodPairCaptions, blood).front(), "配对血型：A型 与 O型");
}
