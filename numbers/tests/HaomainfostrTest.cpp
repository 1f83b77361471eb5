/*
 * Checks that haomainfostr maps the text of a whole number to its entry of the numerology table,
 * written as verse, verdict and details joined by '|'. The entry is chosen by the number's
 * remainder mod 81. A negative number with a nonzero remainder gets the fallback text alone. Any
 * text that is not a plain signed decimal within the 64-bit range throws NumberConversionError.
 * Unlike ReadFortuneNumber, it neither trims blanks nor reads full-width digits, so " 12" and
 * "１２３" are refused here.
 */
#include "numbers/Haomainfostr.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "numbers/NumberConversionError.h"

namespace qorvane {
namespace {

// The entries that the cases reach, written out: verse, verdict and the
// personality type that the traditional grid gives them.
const std::string kEntry0 =
    "大展鸿图，信用得固，名利双收，可获成功|吉|主人性格类型：[做事喜好凭直觉型]，其具体表现为："
    "有特强的第六灵感，性格率直无机心，深得朋辈爱戴。感情路上多采多姿。做事喜好凭个人直觉及预感做决定。";
const std::string kEntry1 =
    "根基未稳，风雨飘摇，独木难支，徒劳无功|凶|主人性格类型：[独断独行/吸引人型]，其具体表现为："
    "天生有一股独特的魅力，走到哪里都容易成为众人的焦点。做事有主见，认定的方向很少回头，"
    "不喜欢被人指手画脚。感情上主动大方，只是偶尔忽略了对方的想法。";
const std::string kEntry25 =
    "心浮气躁，朝三暮四，见异思迁，一事无成|凶|主人性格类型：[好奇心旺求知欲强型]，其具体表现为："
    "对世间万物充满好奇，凡事都想问个究竟。学习能力强，涉猎广泛，谈吐风趣。"
    "感情上喜欢新鲜感，需要一位能与自己一起探索世界的伴侣。";
const std::string kEntry33 =
    "家门不宁，内忧外患，心神不定，难得安稳|凶|主人性格类型：[不善表达/疑心大型]，其具体表现为："
    "内心细腻敏感，心里有千言万语却不善于说出口。对人对事多有保留，容易胡思乱想、"
    "疑神疑鬼。感情上需要对方多一分耐心与信任。";
const std::string kEntry80 =
    "最极之数，还本归元，吉星高照，万事亨通|吉|主人性格类型：[做事喜好凭直觉型]，其具体表现为："
    "有特强的第六灵感，性格率直无机心，深得朋辈爱戴。感情路上多采多姿。做事喜好凭个人直觉及预感做决定。";
// Contains no '|', so it comes back as the whole result instead of as three fields.
const std::string kFallback = "对不起,此号不在分解之类。";

// entry points at one of the constants above. Those are namespace-level, so they outlive every
// parameter that refers to them.
struct LookupCase {
  const char* number;
  const std::string* entry;
};

// gtest names each failing parameter by its number instead of dumping the struct's bytes.
void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.number; }

class HaomainfostrLookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(HaomainfostrLookup, SelectsTheRemainderMod81) {
  const LookupCase& c = GetParam();
  EXPECT_EQ(haomainfostr(c.number), *c.entry);
}

// Worked examples: 82 = 81 + 1 gives entry 1, −162 = −2 × 81 gives entry 0, and
// 9223372036854775807 gives 25. −5, −80 and the 64-bit minimum give the fallback. −0 and +1 show
// that a single sign is accepted.
INSTANTIATE_TEST_SUITE_P(
    Numbers, HaomainfostrLookup,
    ::testing::Values(LookupCase{"0", &kEntry0}, LookupCase{"81", &kEntry0}, LookupCase{"1", &kEntry1},
                      LookupCase{"82", &kEntry1}, LookupCase{"80", &kEntry80}, LookupCase{"12345", &kEntry33},
                      LookupCase{"999999999999999999", &kEntry0},  // the longest the dialogs take
                      LookupCase{"00081", &kEntry0}, LookupCase{"0000", &kEntry0}, LookupCase{"+1", &kEntry1},
                      LookupCase{"-0", &kEntry0}, LookupCase{"-81", &kEntry0}, LookupCase{"-162", &kEntry0},
                      LookupCase{"-5", &kFallback}, LookupCase{"-80", &kFallback},
                      LookupCase{"9223372036854775807", &kEntry25},
                      LookupCase{"-9223372036854775808", &kFallback}));

// The comma must be the ASCII one, and the text must carry no '|' that a caller splitting at bars
// would cut.
TEST(Haomainfostr, FallbackHasAsciiCommaAndNoSeparator) {
  EXPECT_EQ(std::string(kNumerologyFallback), "对不起,此号不在分解之类。");
  EXPECT_EQ(kNumerologyFallback.find('|'), std::string_view::npos);
}

class HaomainfostrRefuses : public ::testing::TestWithParam<const char*> {};

TEST_P(HaomainfostrRefuses, TextThatIsNotAWholeNumber) {
  EXPECT_THROW(haomainfostr(GetParam()), NumberConversionError);
}

// Each case is refused as a whole: leading or trailing blanks, two signs, decimals, exponents,
// hex, full-width digits, and one past either end of the 64-bit range.
INSTANTIATE_TEST_SUITE_P(
    NotNumbers, HaomainfostrRefuses,
    ::testing::Values("", " ", "+", "-", "abc", "12a", "a12", " 12", "12 ", "1 2", "+-5", "--5",
                      "-+5", "1.0", "1e3", "0x10", "１２３",  // full-width digits
                      "9223372036854775808", "-9223372036854775809",
                      "99999999999999999999999999"));

}  // namespace
}  // namespace qorvane
