/*
 * Checks the phone reading lookup. ShoujiQueryText builds the select with the key quoted as text.
 * QueryPhoneReading opens dream.dll through the given connection string and returns the title, jx
 * and content of the row whose num equals the key, trimmed. It returns no reading when no row
 * matches, and throws ContentFileUnreadable naming dream.dll when the file cannot be read. The
 * last test runs every possible key against the dream.dll in the build directory.
 */
#include "numbers/PhoneReading.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "content/ContentDb.h"
#include "content/tests/TestDatabase.h"
#include "text/ContentFileUnreadable.h"

namespace qorvane {
namespace {

// The key goes into the query as a quoted string, so num is matched as text.
TEST(ShoujiQueryText, QuotesTheKey) {
  EXPECT_EQ(ShoujiQueryText("78"), "select title,jx,content from shouji where num = '78'");
  EXPECT_EQ(ShoujiQueryText("0"), "select title,jx,content from shouji where num = '0'");
}

class PhoneReadingDatabase : public ::testing::Test {
 protected:
  // Each test builds its own dream.dll in a fresh temporary directory from the given SQL.
  void MakeDream(const std::string& sql) {
    testing::MakeDatabase(directory_.path() / std::string(kDreamFileName), sql);
  }
  std::string Connection() const { return DreamConnectionString(directory_.path()); }

  testing::TempDir directory_;
};

// Trimming removes blanks, \r\n and \n at both ends: " 小有收获 " becomes "小有收获", and "\n平平稳稳。\r\n"
// becomes "平平稳稳。".
TEST_F(PhoneReadingDatabase, ReadsTheRowOfTheKeyTrimmed) {
  MakeDream(
      "create table shouji(num text, title text, jx text, content text);"
      "insert into shouji values('7', ' 小有收获 ', '吉 ', '\n平平稳稳。\r\n');"
      "insert into shouji values('78', '一帆风顺', '吉带凶', '顺中有小波折。');");
  std::optional<PhoneReading> reading = QueryPhoneReading(Connection(), "7");
  ASSERT_TRUE(reading);
  EXPECT_EQ(reading->title, "小有收获");
  EXPECT_EQ(reading->verdict, "吉");
  EXPECT_EQ(reading->content, "平平稳稳。");
  ASSERT_TRUE(QueryPhoneReading(Connection(), "78"));
  EXPECT_EQ(QueryPhoneReading(Connection(), "78")->verdict, "吉带凶");
}

// A row stored as '07' does not match key "7", because the comparison is on text.
TEST_F(PhoneReadingDatabase, KeyIsComparedAsTextSoNoRowIsNoReading) {
  MakeDream(
      "create table shouji(num text, title text, jx text, content text);"
      "insert into shouji values('07', 't', '吉', 'c');");
  EXPECT_FALSE(QueryPhoneReading(Connection(), "7"));
}

// NULL title and content come back as empty strings, and the row still counts as found.
TEST_F(PhoneReadingDatabase, NullColumnsReadAsEmpty) {
  MakeDream(
      "create table shouji(num text, title text, jx text, content text);"
      "insert into shouji values('5', null, '凶', null);");
  std::optional<PhoneReading> reading = QueryPhoneReading(Connection(), "5");
  ASSERT_TRUE(reading);
  EXPECT_EQ(reading->title, "");
  EXPECT_EQ(reading->verdict, "凶");
}

// The first call runs before any file exists, and the check after it shows that the failed open
// left no file behind. A database without a shouji table must fail with the same exception.
TEST_F(PhoneReadingDatabase, FailuresNameDreamDll) {
  // No file at all: the read-only open must not create one.
  EXPECT_THROW(QueryPhoneReading(Connection(), "1"), ContentFileUnreadable);
  EXPECT_FALSE(std::filesystem::exists(directory_.path() / std::string(kDreamFileName)));
  MakeDream("create table other(x);");
  try {
    QueryPhoneReading(Connection(), "1");
    ADD_FAILURE() << "no exception";
  } catch (const ContentFileUnreadable& error) {
    EXPECT_EQ(error.fileName(), "dream.dll");
  }
}

// shoujiinfostr reduces mod 80, so keys 0 to 79 are every key it can produce, and each one needs a
// row with one of the four verdicts.
TEST(ShippedDream, EveryKeyFrom0To79HasACompleteReading) {
  const std::string connection = DreamConnectionString(QORVANE_BINARY_DIR);
  const std::set<std::string> verdicts = {"吉", "凶", "吉带凶", "凶带吉"};
  for (int key = 0; key < 80; ++key) {
    SCOPED_TRACE("key " + std::to_string(key));
    std::optional<PhoneReading> reading = QueryPhoneReading(connection, std::to_string(key));
    ASSERT_TRUE(reading);
    EXPECT_FALSE(reading->title.empty());
    EXPECT_TRUE(verdicts.contains(reading->verdict)) << reading->verdict;
    EXPECT_FALSE(reading->content.empty());
  }
}

}  // namespace
}  // namespace qorvane
