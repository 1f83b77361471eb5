/*
 * Tests ContentDb's helpers against databases built in a temporary directory. It covers the exact
 * query text for each section code, paragraph-mark stripping, the URI form of awkward paths,
 * trimming of stored texts, and which exception each kind of failure throws. MakeDatabase and
 * TempDir come from TestDatabase.h.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "content/ContentDb.h"
#include "content/tests/TestDatabase.h"
#include "text/ContentFileUnreadable.h"
#include "text/SilentAbort.h"

using namespace qorvane;
using qorvane::testing::MakeDatabase;
using qorvane::testing::TempDir;

TEST(SectionQueryText, IsTheTableLiteralFollowedByTheQuotedName) {
  // Code 5 is left out because it has no table.
  const std::pair<SectionCode, std::string> cases[] = {
      {0, "select content from ndeq where title = '白羊座'"},
      {1, "select content from aiqing where title = '白羊座'"},
      {2, "select content from mingren where title = '白羊座'"},
      {3, "select content from baojian where title = '白羊座'"},
      {4, "select content from qingxv where title = '白羊座'"},
      {6, "select content from shiye where title = '白羊座'"},
  };
  for (const auto& [code, sql] : cases) EXPECT_EQ(SectionQueryText("白羊座", code), sql) << code;
  EXPECT_EQ(SectionQueryText("O'Neil's", 0), "select content from ndeq where title = 'O''Neil''s'");
  // Code 5, a negative code and codes above 6 all give no query text.
  for (SectionCode code : {5, -1, 7, 100}) EXPECT_FALSE(SectionQueryText("白羊座", code)) << code;
}

TEST(StripParagraphMarks, RemovesOnlyExactLowerCaseMarks) {
  EXPECT_EQ(StripParagraphMarks("<p>abc</p>"), "abc");
  EXPECT_EQ(StripParagraphMarks("<P>abc</P>"), "<P>abc</P>");
  // Only the exact "<p>" is removed; an opening tag with attributes stays.
  EXPECT_EQ(StripParagraphMarks("<p class=x>a</p><br>"), "<p class=x>a<br>");
  EXPECT_EQ(StripParagraphMarks("<<p>p>"), "<p>");  // one pass per mark, no rescan
}

TEST(ConnectionString, IsAReadOnlyUriThatSurvivesAwkwardPaths) {
  EXPECT_EQ(ConnectionStringFor("/opt/q", "BrelmFile.dll"), "file:/opt/q/BrelmFile.dll?mode=ro");
  // Space becomes %20, '#' %23, '?' %3F and '%' %25, so the directory's '?' cannot be read as the
  // start of the query part.
  EXPECT_EQ(ConnectionStringFor("/a b/#?%", "dream.dll"), "file:/a%20b/%23%3F%25/dream.dll?mode=ro");
}

// Only ndeq (code 0) and baojian (code 3) exist, so any other code with a table hits a missing
// table.
class QuerySectionTest : public ::testing::Test {
 protected:
  TempDir dir;
  std::string Connection() const { return ContentConnectionString(dir.path()); }
  void MakeContent(const std::string& rows) {
    MakeDatabase(dir.path() / "BrelmFile.dll",
                 "create table ndeq(title text, content text);"
                 "create table baojian(title text, content text);" +
                     rows);
  }
};

TEST_F(QuerySectionTest, TrimsThenStripsMarks) {
  // The 白羊座 value is "  <p>abc</p> \r\n", so blanks and CR LF around the marks must go before the
  // marks are stripped.
  MakeContent(
      "insert into ndeq values('白羊座', '  <p>abc</p> ' || char(13) || char(10));"
      "insert into ndeq values('金牛座', '<P>abc</P>');"
      "insert into ndeq values('双子座', '<p> x </p>');"
      "insert into ndeq values('巨蟹座', NULL);"
      "insert into baojian values('白羊座', 'first');"
      "insert into baojian values('白羊座', 'second');");
  EXPECT_EQ(QuerySection(Connection(), "白羊座", 0), "abc");
  EXPECT_EQ(QuerySection(Connection(), "金牛座", 0), "<P>abc</P>");
  EXPECT_EQ(QuerySection(Connection(), "双子座", 0), " x ");  // blanks exposed by the removal stay
  // A NULL column reads as an empty text.
  EXPECT_EQ(QuerySection(Connection(), "巨蟹座", 0), "");
  // baojian holds two rows for 白羊座; only the first row the query returns is used.
  EXPECT_EQ(QuerySection(Connection(), "白羊座", 3), "first");
  EXPECT_EQ(QuerySection(Connection(), "射手座", 0), "");  // no row: empty, no failure
  EXPECT_EQ(QuerySection(Connection(), "O'Neil", 0), "");  // the quote is doubled, not an error
}

// What a failing query throws: the file it names, or "" for a plain
// SilentAbort, or "(none)" when nothing was thrown.
template <class Query>
std::string FailureOf(Query query) {
  try {
    query();
  } catch (const ContentFileUnreadable& error) {
    return error.fileName();
  } catch (const SilentAbort&) {
    return "";
  }
  return "(none)";
}

TEST_F(QuerySectionTest, FailuresOfTheFileNameItAndCancelTheCommand) {
  const auto query = [this](SectionCode code) { return FailureOf([&] { QuerySection(Connection(), "白羊座", code); }); };
  EXPECT_EQ(query(0), "BrelmFile.dll");  // missing file
  // The file is opened with mode=ro, so the failed open must leave no empty database behind.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "BrelmFile.dll"));  // and none was created

  MakeContent("insert into ndeq values('白羊座', 'x');");
  // Code 1 reads aiqing, which MakeContent never creates.
  EXPECT_EQ(query(1), "BrelmFile.dll");  // missing table
  // A code without a table is no fault of the file: cancelled without a word.
  EXPECT_EQ(query(5), "");
  // Code 9 is out of range and takes the same path as code 5.
  EXPECT_EQ(query(9), "");

  MakeDatabase(dir.path() / "other.db", "create table ndeq(title text, body text);");
  // The file is built under another name and then moved into place, so BrelmFile.dll holds an ndeq
  // table with no content column.
  std::filesystem::rename(dir.path() / "other.db", dir.path() / "BrelmFile.dll");
  EXPECT_EQ(query(0), "BrelmFile.dll");  // missing column

  // The file is overwritten with plain text.
  std::ofstream(dir.path() / "BrelmFile.dll", std::ios::trunc) << "this is not a database at all";
  EXPECT_EQ(query(0), "BrelmFile.dll");  // corrupt file
}

TEST(ContentFileUnreadable, CarriesThePathForStandardErrorAndTheFileNameForTheUser) {
  TempDir dir;
  // Only a directory is made here, with no database inside it. Its name mixes a space, Chinese
  // text, '#', '?' and '%'.
  const std::filesystem::path odd = dir.path() / "我的 文件#1?x%";
  std::filesystem::create_directories(odd);
  try {
    QuerySection(ContentConnectionString(odd), "天秤座", 6);
    ADD_FAILURE() << "no exception";
  } catch (const ContentFileUnreadable& error) {
    EXPECT_EQ(error.fileName(), "BrelmFile.dll");
    EXPECT_EQ(error.message(), "内容文件 BrelmFile.dll 无法读取，请重新安装 Qorvane。");
    // what() must start with the full decoded path, which shows that FilePathOf undoes every
    // escape.
    EXPECT_TRUE(std::string_view(error.what()).starts_with((odd / "BrelmFile.dll").string() + ": ")) << error.what();
  }
}

TEST(QuerySectionPath, WorksInADirectoryWithSpacesChineseAndUriCharacters) {
  TempDir dir;
  const std::filesystem::path odd = dir.path() / "我的 文件#1?x%";
  std::filesystem::create_directories(odd);
  MakeDatabase(odd / "BrelmFile.dll",
               "create table shiye(title text, content text);"
               "insert into shiye values('天秤座', 'ok');");
  // Reading succeeds through a URI in which the whole directory name is escaped.
  EXPECT_EQ(QuerySection(ContentConnectionString(odd), "天秤座", 6), "ok");
}

TEST(QueryAllRows, ReadsEveryRowInTheQuerysOrderAndFailsSilently) {
  TempDir dir;
  const std::string connection = DreamConnectionString(dir.path());
  // This test expects SilentAbort both for a missing file and for a missing table.
  EXPECT_THROW(QueryAllRows(connection, "select 1"), SilentAbort);  // missing file
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "dream.dll"));
  MakeDatabase(dir.path() / "dream.dll",
               "create table t(a text, b text);"
               "insert into t values('甲', 'x'), ('乙', NULL), ('丙', 'z');");
  // The rows come in the query's order, and the NULL in the second row reads as "".
  EXPECT_EQ(QueryAllRows(connection, "select a, b from t order by rowid desc"),
            (std::vector<std::vector<std::string>>{{"丙", "z"}, {"乙", ""}, {"甲", "x"}}));
  // A query with no rows gives an empty vector, not an error.
  EXPECT_TRUE(QueryAllRows(connection, "select a from t where 0").empty());
  EXPECT_THROW(QueryAllRows(connection, "select a from missing"), SilentAbort);
}
