// Build step: turns SQL sources of content/data/ into one SQLite file.
// usage: qorvane_build_db <output file> <source.sql>...
// The sources run in the order given, in one transaction. The file is built
// under a temporary name and renamed into place, so an interrupted build or a
// faulty source never leaves a half-filled database behind.
#include <SQLiteCpp/SQLiteCpp.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

std::string ReadWhole(const std::filesystem::path& source) {
  std::ifstream in(source, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + source.string());
  std::stringstream sql;
  sql << in.rdbuf();
  return sql.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: qorvane_build_db <output file> <source.sql>...\n";
    return 2;
  }
  const std::filesystem::path output = argv[1];
  const std::filesystem::path temporary = output.string() + ".tmp";
  std::filesystem::path current;
  try {
    std::filesystem::remove(temporary);
    {
      SQLite::Database db(temporary.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
      SQLite::Transaction transaction(db);
      for (int i = 2; i < argc; ++i) {
        current = argv[i];
        db.exec(ReadWhole(current));
      }
      transaction.commit();
    }
    std::filesystem::rename(temporary, output);
  } catch (const std::exception& error) {
    std::cerr << current.string() << ": " << error.what() << "\n";
    std::filesystem::remove(temporary);
    return 1;
  }
  return 0;
}
