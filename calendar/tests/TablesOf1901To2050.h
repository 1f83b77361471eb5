#pragma once
#include <array>
#include <cstdint>

namespace qorvane {

// The calendar tables of 1901-2050 as the program carried them before they
// were generated for 1900-2200: the lunar years copied from the printed
// calendar (with the first days of 七月 1989 and 五月 2013 set from their new
// moons), and the solar-term days computed from the Sun alone. Kept to show
// that the generator gives the same calendar where both exist.
extern const std::array<std::uint32_t, 150> LunarYearsOf1901To2050;
extern const std::array<std::uint8_t, 1800> SolarTermDaysOf1901To2050;

}  // namespace qorvane
