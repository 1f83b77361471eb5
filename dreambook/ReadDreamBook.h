#pragma once
#include <string>

#include "dreambook/DreamBook.h"

namespace qorvane {

// The query that reads the whole book.
inline constexpr const char* kDreamBookQuery = "select category, title, keywords, content from dreambook";

// Reads every entry of the dreambook table in one query, each field trimmed,
// and builds the book. A database that cannot be read (missing or damaged
// file, no such table or column) throws SilentAbort, as every content query
// does.
DreamBook ReadDreamBook(const std::string& connectionString);

}  // namespace qorvane
