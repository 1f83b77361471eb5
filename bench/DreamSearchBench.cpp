// The dream book's search over the shipped book in dream.dll beside this
// program, as the 周公解析 window runs it at every keystroke, and the reading
// of the whole book as the window opens.
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <string_view>

#include "content/ContentDb.h"
#include "dreambook/DreamSearch.h"
#include "dreambook/ReadDreamBook.h"

namespace {

const qorvane::DreamBook& ShippedBook() {
  static const qorvane::DreamBook book = qorvane::ReadDreamBook(qorvane::DreamConnectionString());
  return book;
}

// What people type: a character, a word, a word found only among keywords,
// one and two pinyin initials (a single letter matches the most), the empty
// field (the whole book), and a phrase that matches nothing.
constexpr std::array<std::string_view, 8> kQueries = {"蛇", "掉牙", "去世的亲人", "s", "ys", "", "mj", "飞机场的跑道"};

void BM_DreamSearch(benchmark::State& state) {
  const qorvane::DreamBook& book = ShippedBook();
  const std::string_view query = kQueries[static_cast<std::size_t>(state.range(0))];
  std::size_t found = 0;
  for (auto _ : state) {
    found = qorvane::SearchDreams(book, query).size();
    benchmark::DoNotOptimize(found);
  }
  // Appended piece by piece: GCC 12 at -O3 warns (-Wrestrict, a false
  // positive) on a chain of operator+ that begins with a literal.
  std::string label = "'";
  label.append(query).append("': ").append(std::to_string(found));
  label.append(" of ").append(std::to_string(book.Entries().size()));
  state.SetLabel(label);
}
BENCHMARK(BM_DreamSearch)->DenseRange(0, kQueries.size() - 1)->Unit(benchmark::kMicrosecond);

// The search of each keystroke while "yashi" is typed letter by letter; the
// time is per keystroke.
void BM_DreamKeystrokes(benchmark::State& state) {
  const qorvane::DreamBook& book = ShippedBook();
  constexpr std::string_view kTyped = "yashi";
  for (auto _ : state) {
    for (std::size_t length = 1; length <= kTyped.size(); ++length) {
      benchmark::DoNotOptimize(qorvane::SearchDreams(book, kTyped.substr(0, length)).size());
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kTyped.size()));
}
BENCHMARK(BM_DreamKeystrokes)->Unit(benchmark::kMicrosecond);

// The window's opening: the one query over dream.dll, the pinyin order and
// every entry's search keys.
void BM_ReadDreamBook(benchmark::State& state) {
  const std::string connection = qorvane::DreamConnectionString();
  for (auto _ : state) {
    qorvane::DreamBook book = qorvane::ReadDreamBook(connection);
    benchmark::DoNotOptimize(book.Entries().data());
  }
}
BENCHMARK(BM_ReadDreamBook)->Unit(benchmark::kMillisecond);

}  // namespace
