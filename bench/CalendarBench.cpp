// The lunar engine over its whole range, the same with every annotation of a
// day, and one month as the calendar dialog fills its grid. The day-by-day
// benchmarks run over 1900-2200 and over 1901-2050, the years of the older
// tables, and count days as items, so that the cost per day compares across
// ranges and across versions of the tables.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "calendar/CalendarAnnotations.h"
#include "calendar/LunarCalendar.h"
#include "calendar/ui/LunarLine.h"
#include "calendar/ui/MonthGrid.h"

namespace {

using namespace std::chrono;

sys_days FirstDay(const benchmark::State& state) {
  return sys_days{year{static_cast<int>(state.range(0))} / January / 1};
}
sys_days LastDay(const benchmark::State& state) {
  return sys_days{year{static_cast<int>(state.range(1))} / December / 31};
}
void CountDays(benchmark::State& state) {
  const auto days = (LastDay(state) - FirstDay(state)).count() + 1;
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * days);
}

// Every day of the range: the lunar code and both names.
void BM_LunarFullRange(benchmark::State& state) {
  const sys_days kFirstDay = FirstDay(state);
  const sys_days kLastDay = LastDay(state);
  for (auto _ : state) {
    long long sum = 0;
    std::size_t nameBytes = 0;
    for (sys_days day = kFirstDay; day <= kLastDay; day += days{1}) {
      const year_month_day date{day};
      sum += qorvane::GregorianToLunar(date);
      nameBytes += qorvane::LunarMonthName(date).size() + qorvane::LunarDayName(date).size();
    }
    benchmark::DoNotOptimize(sum);
    benchmark::DoNotOptimize(nameBytes);
  }
  CountDays(state);
}
BENCHMARK(BM_LunarFullRange)->Args({1900, 2200})->Args({1901, 2050})->Unit(benchmark::kMillisecond);

// Every day of the range with everything `qorvane-cli lunar --tsv` prints of
// it: the lunar code and names, solar term, both festivals, animal and sign.
// The command's core, against which bench/cli_process.sh measures the whole
// process.
void BM_DayFactsFullRange(benchmark::State& state) {
  const sys_days kFirstDay = FirstDay(state);
  const sys_days kLastDay = LastDay(state);
  for (auto _ : state) {
    std::size_t bytes = 0;
    for (sys_days day = kFirstDay; day <= kLastDay; day += days{1}) {
      const year_month_day date{day};
      bytes += static_cast<std::size_t>(qorvane::GregorianToLunar(date) != 0);
      bytes += qorvane::LunarMonthName(date).size() + qorvane::LunarDayName(date).size();
      bytes += qorvane::SolarTermName(date).size() + qorvane::LunarFestival(date).size();
      bytes += qorvane::SolarFestival(static_cast<int>(static_cast<unsigned>(date.day())), date).size();
      bytes += qorvane::ZodiacAnimal(date).size() + qorvane::SignByDate(date).size();
    }
    benchmark::DoNotOptimize(bytes);
  }
  CountDays(state);
}
BENCHMARK(BM_DayFactsFullRange)->Args({1900, 2200})->Args({1901, 2050})->Unit(benchmark::kMillisecond);

// Everything the dialog computes to draw one month: the animal of the year,
// the grid position, the line under each day and the sign of the selected day.
void BM_MonthAnnotations(benchmark::State& state) {
  const year_month_day shown = year{2024} / February / 10;  // holds 春节, 除夕 and a solar term
  const int y = static_cast<int>(shown.year());
  const unsigned m = static_cast<unsigned>(shown.month());
  for (auto _ : state) {
    std::size_t bytes = qorvane::ZodiacAnimal(shown).size();
    bytes += static_cast<std::size_t>(qorvane::FirstCellOfMonth(y, m));
    const int length = qorvane::MonthLength(y, m);
    for (int d = 1; d <= length; ++d) {
      const year_month_day cell = year{y} / month{m} / day{static_cast<unsigned>(d)};
      bytes += qorvane::LunarLineOf(cell).text.size();
    }
    bytes += qorvane::SignOfDay(static_cast<int>(static_cast<unsigned>(shown.day())), shown).size();
    benchmark::DoNotOptimize(bytes);
  }
}
BENCHMARK(BM_MonthAnnotations)->Unit(benchmark::kMicrosecond);

}  // namespace
