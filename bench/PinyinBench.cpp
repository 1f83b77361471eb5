// GbkToPinyin throughput over a large GBK text: every double-byte code of the
// GBK grid (lead 0x81-0xFE, trail 0x40-0xFE without 0x7F) in turn, then ASCII
// letters, digits and punctuation, repeated to about 10 MB. One run per flag
// combination; the rate is in bytes of input per second. Then the random text
// of the command-line measurement, line by line.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <variant>

#include "netname/GbkToPinyin.h"
#include "netname/Utf8ToPinyin.h"
#include "text/GbkCodec.h"

namespace {

const std::string& LargeGbkText() {
  static const std::string text = [] {
    std::string block;
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
      for (int trail = 0x40; trail <= 0xFE; ++trail) {
        if (trail == 0x7F) continue;
        block.push_back(static_cast<char>(lead));
        block.push_back(static_cast<char>(trail));
      }
    }
    for (int c = 0x20; c < 0x7F; ++c) block.push_back(static_cast<char>(c));
    std::string all;
    constexpr std::size_t kTarget = 10u * 1000u * 1000u;
    all.reserve(kTarget + block.size());
    while (all.size() < kTarget) all += block;
    return all;
  }();
  return text;
}

void BM_GbkToPinyin(benchmark::State& state) {
  const std::string& text = LargeGbkText();
  const auto flags = static_cast<std::int32_t>(state.range(0));
  for (auto _ : state) {
    // No cut: the whole text is converted and kept.
    std::string result = qorvane::GbkToPinyin(text, flags, std::numeric_limits<std::int32_t>::max());
    benchmark::DoNotOptimize(result.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(text.size()));
  state.SetLabel("flags " + std::to_string(flags));
}
BENCHMARK(BM_GbkToPinyin)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// 1,000 lines of 1,000 random GB2312 characters (rows 0xB0-0xF7, cells
// 0xA1-0xFE; the empty 0xD7FA-0xD7FE left out), text of the kind that
// bench/cli_process.sh feeds `qorvane-cli pinyin`: what the command's core does
// with it, line by line, against which the whole process is measured.
const std::string& RandomGb2312Lines() {
  static const std::string text = [] {
    std::mt19937 random(1);
    std::uniform_int_distribution<int> row(0xB0, 0xF7);
    std::uniform_int_distribution<int> cell(0xA1, 0xFE);
    std::string all;
    for (int line = 0; line < 1000; ++line) {
      for (int count = 0; count < 1000;) {
        const int lead = row(random);
        const int trail = cell(random);
        if (lead == 0xD7 && trail > 0xF9) continue;
        all.push_back(static_cast<char>(lead));
        all.push_back(static_cast<char>(trail));
        ++count;
      }
      all.push_back('\n');
    }
    return all;
  }();
  return text;
}

// Arg 0: flags; arg 1: the input form: 0 GBK, as `pinyin --gbk` reads it;
// 1 UTF-8 read straight through the Unicode view, as `pinyin` reads it; 2
// UTF-8 converted to GBK line by line on one iconv converter, as `pinyin`
// read it before the view. The rate counts input bytes, which are half as
// many again in UTF-8: compare the times.
void BM_PinyinLines(benchmark::State& state) {
  const auto flags = static_cast<std::int32_t>(state.range(0));
  const auto form = state.range(1);
  const std::string text = form == 0 ? RandomGb2312Lines() : qorvane::GbkToUtf8(RandomGb2312Lines());
  const qorvane::Utf8ToGbkConverter toGbk;
  const qorvane::PinyinOptions options{flags};
  for (auto _ : state) {
    std::size_t produced = 0;
    for (std::size_t start = 0; start < text.size();) {
      const std::size_t end = text.find('\n', start);
      const std::string_view line(text.data() + start, end - start);
      if (form == 1) {
        produced += std::get<std::string>(qorvane::Utf8ToPinyin(line, options)).size();
      } else {
        produced += qorvane::GbkToPinyin(form == 2 ? std::string_view(toGbk(line)) : line, options).size();
      }
      start = end + 1;
    }
    benchmark::DoNotOptimize(produced);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
  const char* const forms[] = {"GBK", "UTF-8", "UTF-8 through iconv"};
  state.SetLabel(std::string(forms[form]) + " lines, flags " + std::to_string(flags));
}
BENCHMARK(BM_PinyinLines)->ArgsProduct({{0, 1}, {0, 1, 2}})->Unit(benchmark::kMillisecond);

}  // namespace
