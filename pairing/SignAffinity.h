#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "signs/SignReport.h"

namespace qorvane {

// A sign's partner in the affinity section: its index in kSignNames and the
// stars of the pair.
struct SignPartner {
  std::size_t sign;
  int stars;

  bool operator==(const SignPartner&) const = default;
};

// The three best and the two hardest partners of a sign among the eleven
// other signs, by the stars of SignPairStars; where stars are equal, the sign
// that comes first in the usual order (白羊座 … 双鱼座) comes first.
struct SignPartners {
  std::array<SignPartner, 3> best;
  std::array<SignPartner, 2> hardest;
};
SignPartners SignAffinityPartners(std::size_t sign);

// The affinity section of a sign (星座缘分), one line per call of `addLine`:
//   您的星座为白羊座...
//   (empty)
//   星座缘分:
//   最佳拍档:
//       狮子座  <title>  ★★★★★          (three lines)
//   最难相处:
//       巨蟹座  <title>  ★★☆☆☆          (two lines)
// Each partner's title is read from the pair_sign table of BrelmFile.dll at
// `connectionString` just before its line; a failing query throws SilentAbort
// and the lines written so far stay.
void WriteSignAffinity(std::size_t sign, const std::string& connectionString, const LineSink& addLine);

}  // namespace qorvane
