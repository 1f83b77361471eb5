// Reading the dream book from dream.dll, and what a damaged file does.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "content/ContentDb.h"
#include "content/tests/TestDatabase.h"
#include "dreambook/ReadDreamBook.h"
#include "dreambook/tests/DreamFixture.h"
#include "text/SilentAbort.h"

using namespace qorvane;
using qorvane::testing::MakeDatabase;
using qorvane::testing::TempDir;

// Round trip through SQL. The fixture's first entry by pinyin is 梦见被蛇追 (BEI), whatever its
// chapter.
TEST(ReadDreamBook, ReadsEveryEntryOfTheShippedTableLayout) {
  TempDir dir;
  qorvane::testing::MakeDreamFixture(dir.path());
  const DreamBook book = ReadDreamBook(DreamConnectionString(dir.path()));
  ASSERT_EQ(book.Entries().size(), qorvane::testing::FixtureDreams().size());
  const DreamEntry& first = book.Entries().front();
  EXPECT_EQ(first.category, "动物");
  EXPECT_EQ(first.title, "梦见被蛇追");
  EXPECT_EQ(first.keywords, "被追 蛇 追赶");
  // The newline inside the content passes through the insert and the read unchanged.
  EXPECT_EQ(first.content, "梦见被蛇追的解说。\n被蛇追在梦里出现。");
}

TEST(ReadDreamBook, TrimsEachFieldReadsNullAsEmptyAndFilesAnEntryWithoutCategoryUnderTheLast) {
  TempDir dir;
  // char(13) || char(10) and char(9) put a CR LF and a tab around the fields, so trimming is
  // tested on control characters as well as spaces; the NULL fields read as empty.
  MakeDatabase(dir.path() / "dream.dll",
               "create table dreambook(id integer primary key, category text, title text, keywords text, "
               "content text);"
               "insert into dreambook(category,title,keywords,content) values"
               "(' 动物 ', '  梦见蛇' || char(13) || char(10), ' 蛇 ', char(9) || '蛇的解说。 '),"
               "('其他', NULL, '空', '没有标题的一行。'),"
               "(NULL, '梦见空白', NULL, NULL);");
  const DreamBook book = ReadDreamBook(DreamConnectionString(dir.path()));
  // The NULL title reads as empty, so DreamBook drops that row.
  ASSERT_EQ(book.Entries().size(), 2u);  // the row without a title cannot be listed
  const DreamEntry& snake = book.Entries().at(1);
  EXPECT_EQ(snake.category, "动物");
  EXPECT_EQ(snake.title, "梦见蛇");
  EXPECT_EQ(snake.keywords, "蛇");
  EXPECT_EQ(snake.content, "蛇的解说。");
  // 梦见空白 (KONG) sorts before 梦见蛇 (SHE), so it stands at 0; its NULL category has become 其他.
  const DreamEntry& blank = book.Entries().at(0);
  EXPECT_EQ(blank.title, "梦见空白");
  EXPECT_EQ(blank.category, "其他");
  EXPECT_EQ(blank.content, "");
}

// Missing, not a database, without the table or a column: the command that
// reads the book ends as every failing content query ends it.
TEST(ReadDreamBook, AFileThatCannotBeReadAbortsSilently) {
  TempDir dir;
  const std::string connection = DreamConnectionString(dir.path());
  EXPECT_THROW(ReadDreamBook(connection), SilentAbort);
  // A failed read must not create the missing file.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "dream.dll"));

  // The database exists, but the dreambook table does not.
  MakeDatabase(dir.path() / "dream.dll", "create table shouji(num text, title text, jx text, content text);");
  EXPECT_THROW(ReadDreamBook(connection), SilentAbort);

  std::filesystem::remove(dir.path() / "dream.dll");
  // The dreambook table exists but lacks the keywords column.
  MakeDatabase(dir.path() / "dream.dll", "create table dreambook(category text, title text, content text);");
  EXPECT_THROW(ReadDreamBook(connection), SilentAbort);

  // The file is overwritten with bytes that are no database at all.
  std::ofstream(dir.path() / "dream.dll", std::ios::trunc | std::ios::binary) << "not a database, just bytes";
  EXPECT_THROW(ReadDreamBook(connection), SilentAbort);
}
