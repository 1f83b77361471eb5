/*
 * Builds read-only SQLite URIs for the content and dream files, turns a sign name and section code
 * into query text, and reads result rows as text. Every query goes through ReadRows, which opens a
 * fresh connection, so each call sees the file as it is now. QueryFirstRow and QueryAllRows differ
 * only in their row limit. QuerySection adds the table lookup, trimming and paragraph-mark removal
 * on top of QueryFirstRow. On any SQLite failure the URI is decoded back to a path by FilePathOf,
 * so ContentFileUnreadable can name the file.
 */
#include "content/ContentDb.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <array>
#include <filesystem>
#include <limits>

#include "content/ExecutableDirectory.h"
#include "text/ContentFileUnreadable.h"
#include "text/SilentAbort.h"
#include "text/Trim.h"

namespace qorvane {

namespace {

// Unreserved URI characters plus '/', so path separators stay literal. Everything else is escaped,
// including space, '#', '?', '%' and every byte of a non-ASCII UTF-8 character.
bool IsUriSafe(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~' || c == '/';
}

std::string PercentEncodePath(std::string_view path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(path.size());
  for (char ch : path) {
    auto c = static_cast<unsigned char>(ch);
    if (IsUriSafe(c)) {
      out += ch;
    } else {
      out += '%';
      // High nibble then low nibble in upper-case hex: space 0x20 becomes "%20" and '#' 0x23
      // becomes "%23". A three-byte Chinese character grows to nine characters.
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  // -1 marks a non-hex digit, so the decoder can copy a malformed escape unchanged.
  return -1;
}

// The path of the file that a connection string of ConnectionStringFor
// names; any other string is taken as a path itself.
std::string FilePathOf(std::string_view connectionString) {
  // Only the "file:" form is decoded; a plain path passes through as it is.
  if (!connectionString.starts_with("file:")) return std::string(connectionString);
  std::string_view encoded = connectionString.substr(5);
  // Everything from the first '?' on is the query part ("mode=ro"). A '?' in the path itself was
  // written as %3F, so it cannot cut the path short.
  encoded = encoded.substr(0, encoded.find('?'));
  std::string path;
  path.reserve(encoded.size());
  for (std::size_t i = 0; i < encoded.size(); ++i) {
    // A '%' without two hex digits after it is copied literally. Example: "%3F" gives 3*16+15 =
    // 63, which is '?'.
    if (encoded[i] == '%' && i + 2 < encoded.size() && HexValue(encoded[i + 1]) >= 0 &&
        HexValue(encoded[i + 2]) >= 0) {
      path += static_cast<char>(HexValue(encoded[i + 1]) * 16 + HexValue(encoded[i + 2]));
      i += 2;
    } else {
      path += encoded[i];
    }
  }
  return path;
}

// The table of each section code; empty where the code has none.
constexpr std::array<std::string_view, 7> kSectionTables = {
    "ndeq", "aiqing", "mingren", "baojian", "qingxv", "", "shiye"};

// After each erase the search resumes at the erase point, so a mark formed by joining text before
// that point with text after it is not removed: "<<p>p>" becomes "<p>". `what` must not be empty,
// since an empty string is found at the same place forever.
void ReplaceAll(std::string& text, std::string_view what) {
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at)) {
    text.erase(at, what.size());
  }
}

}  // namespace

std::string ConnectionStringFor(const std::filesystem::path& directory, std::string_view fileName) {
  // absolute() resolves a relative directory against the current working directory. "mode=ro"
  // makes SQLite fail on a missing file instead of creating one. Example: "/opt/q" and
  // "BrelmFile.dll" give "file:/opt/q/BrelmFile.dll?mode=ro".
  std::filesystem::path file = std::filesystem::absolute(directory) / fileName;
  return "file:" + PercentEncodePath(file.string()) + "?mode=ro";
}

std::string ContentConnectionString() { return ContentConnectionString(ExecutableDirectory()); }
std::string ContentConnectionString(const std::filesystem::path& directory) {
  return ConnectionStringFor(directory, kContentFileName);
}
std::string DreamConnectionString() { return DreamConnectionString(ExecutableDirectory()); }
std::string DreamConnectionString(const std::filesystem::path& directory) {
  return ConnectionStringFor(directory, kDreamFileName);
}

// Bytes are copied as they are; a UTF-8 continuation byte never equals a quote, so Chinese names
// pass unchanged. Example: O'Neil becomes 'O''Neil'.
std::string QuoteSqlText(std::string_view text) {
  std::string out = "'";
  for (char c : text) {
    out += c;
    if (c == '\'') out += '\'';
  }
  out += '\'';
  return out;
}

std::optional<std::string> SectionQueryText(std::string_view signName, SectionCode code) {
  // The range check comes before indexing; a negative code or one of 7 or more gives no text.
  if (code < 0 || code >= static_cast<SectionCode>(kSectionTables.size())) return std::nullopt;
  std::string_view table = kSectionTables[static_cast<size_t>(code)];
  if (table.empty()) return std::nullopt;
  // The table name comes only from the fixed list above; the sign name goes in only as a quoted
  // literal.
  return "select content from " + std::string(table) + " where title = " + QuoteSqlText(signName);
}

std::string StripParagraphMarks(std::string_view text) {
  std::string out(text);
  ReplaceAll(out, "<p>");
  ReplaceAll(out, "</p>");
  return out;
}

namespace {

// Runs `sql` on a fresh read-only connection and returns up to `most` rows,
// every column as text (NULL reads as empty). Every query here reads the
// program's own tables: any failure means the file is missing, damaged or not
// the program's, and says which file it is.
std::vector<std::vector<std::string>> ReadRows(const std::string& connectionString, const std::string& sql,
                                               std::size_t most) {
  try {
    // OPEN_URI is needed so that "file:...?mode=ro" is read as a URI and not as a file name.
    SQLite::Database db(connectionString, SQLite::OPEN_READONLY | SQLite::OPEN_URI);
    SQLite::Statement query(db, sql);
    std::vector<std::vector<std::string>> rows;
    // The limit is checked before executeStep, so with most = 1 the statement is stepped only
    // once.
    while (rows.size() < most && query.executeStep()) {
      std::vector<std::string>& row = rows.emplace_back();
      row.reserve(static_cast<size_t>(query.getColumnCount()));
      for (int i = 0; i < query.getColumnCount(); ++i) {
        SQLite::Column column = query.getColumn(i);
        // The length comes from getBytes, so a value with an embedded zero byte is not cut short.
        row.emplace_back(column.getText(), static_cast<size_t>(column.getBytes()));
      }
    }
    return rows;
  } catch (const std::exception& error) {
    // The decoded path goes into the message, and its last component (e.g. "BrelmFile.dll")
    // becomes the name shown to the user.
    const std::string path = FilePathOf(connectionString);
    throw ContentFileUnreadable(std::filesystem::path(path).filename().string(), path, error.what());
  }
}

}  // namespace

std::optional<std::vector<std::string>> QueryFirstRow(const std::string& connectionString,
                                                      const std::string& sql) {
  std::vector<std::vector<std::string>> rows = ReadRows(connectionString, sql, 1);
  if (rows.empty()) return std::nullopt;
  return std::move(rows.front());
}

std::string QuerySection(const std::string& connectionString, std::string_view signName,
                         SectionCode code) {
  std::optional<std::string> sql = SectionQueryText(signName, code);
  // A code with no table (5, or one outside 0..6) is rejected before any file is opened.
  if (!sql) throw SilentAbort("section " + std::to_string(code) + " has no table");
  std::optional<std::vector<std::string>> row = QueryFirstRow(connectionString, *sql);
  // An empty result means no row matched the name. Any extra rows for the same name are ignored.
  if (!row || row->empty()) return {};
  // Trimming comes first, then stripping: "  <p>abc</p> \r\n" becomes "<p>abc</p>", then "abc".
  // For "<p> x </p>", the blanks exposed by the removal stay.
  return StripParagraphMarks(TrimView((*row)[0]));
}

std::string QuerySection(std::string_view signName, SectionCode code) {
  return QuerySection(ContentConnectionString(), signName, code);
}

std::vector<std::vector<std::string>> QueryAllRows(const std::string& connectionString, const std::string& sql) {
  // The size_t maximum means no row limit.
  return ReadRows(connectionString, sql, std::numeric_limits<std::size_t>::max());
}

}  // namespace qorvane
