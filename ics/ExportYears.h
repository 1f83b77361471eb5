#pragma once

namespace qorvane {

// A run of Gregorian years, both ends included; empty when first > last.
struct YearSpan {
  int first = 0;
  int last = -1;

  bool Contains(int year) const { return year >= first && year <= last; }
  bool Empty() const { return first > last; }
  bool operator==(const YearSpan&) const = default;
};

// The years an export can cover: those of the engine's tables, so that the
// exports follow when the tables grow. Lunar dates and festivals need the
// lunar table, solar terms the solar-term table; both need both.
YearSpan LunarExportYears();
YearSpan SolarTermExportYears();
YearSpan FestivalAndTermExportYears();

// How many years after this one an export covers unless told otherwise.
inline constexpr int kDefaultYearsAhead = 30;

// This year through this year + kDefaultYearsAhead, each end brought inside
// `range`.
YearSpan DefaultExportYears(int thisYear, YearSpan range);

// `years` cut to `range`.
YearSpan Intersection(YearSpan years, YearSpan range);

}  // namespace qorvane
