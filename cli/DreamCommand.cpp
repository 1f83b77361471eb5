#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "cli/ArgumentChecks.h"
#include "cli/Commands.h"
#include "cli/NothingFound.h"
#include "cli/Translate.h"
#include "cli/UsageError.h"
#include "content/ContentDb.h"
#include "dreambook/DreamSearch.h"
#include "dreambook/ReadDreamBook.h"

namespace qorvane::cli {

namespace {

// An unreadable dream.dll ends the command with the words the window uses
// and the file's path (cli/Cli.cpp).
DreamBook ReadBook() { return ReadDreamBook(DreamConnectionString()); }

std::string CategoryList(const DreamBook& book) {
  std::string list;
  for (const std::string& category : book.Categories()) {
    if (!list.empty()) list += ' ';
    list += category;
  }
  return list;
}

// --list: the book's categories, or the titles of one of them.
int ListDreams(const Arguments& arguments, CliContext& context) {
  ExpectPositionals(arguments, 0, 1, "[CATEGORY]");
  const DreamBook book = ReadBook();
  if (arguments.Positionals().empty()) {
    for (const std::string& category : book.Categories()) context.out << category << '\n';
    return 0;
  }
  const std::string& category = arguments.Positionals()[0];
  if (std::ranges::find(book.Categories(), category) == book.Categories().end()) {
    throw UsageError(Format(Translate("unknown category '%s': use one of %s"), category.c_str(),
                            CategoryList(book).c_str()));
  }
  for (std::size_t entry : book.EntriesIn(category)) context.out << book.Entries()[entry].title << '\n';
  return 0;
}

}  // namespace

// The dreams the 周公解析 window finds for WORD, best first, each as its
// title and its reading, with an empty line between two dreams.
int RunDream(const Arguments& arguments, CliContext& context) {
  if (arguments.Has("list")) return ListDreams(arguments, context);
  ExpectPositionals(arguments, 1, 1, "WORD");
  const std::string& word = arguments.Positionals()[0];
  if (NormalisedDreamQuery(word).empty()) {
    throw UsageError(Translate("WORD is empty: give a word of the dream, or use --list"));
  }
  const DreamBook book = ReadBook();
  const std::vector<std::size_t> found = SearchDreams(book, word);
  if (found.empty()) throw NothingFound(Format(Translate("no dream found for '%s'"), word.c_str()));
  for (std::size_t i = 0; i < found.size(); ++i) {
    const DreamEntry& dream = book.Entries()[found[i]];
    if (i > 0) context.out << '\n';
    context.out << dream.title << '\n' << dream.content << '\n';
  }
  return 0;
}

}  // namespace qorvane::cli
