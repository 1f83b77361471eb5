/*
 * Checks ReadWrittenSignName three ways: each sign by every name it goes by, names with blanks
 * around them or in full-width letters, and near misses that must read as no sign.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "signs/SignNames.h"
#include "signs/WrittenSignName.h"

namespace qorvane {
namespace {

// Every sign by every name it goes by.
TEST(ReadWrittenSignName, ReadsEverySignByEachOfItsNames) {
  const struct {
    const char* sign;
    std::vector<const char*> names;
  } cases[] = {
      {"白羊座", {"白羊座", "白羊", "牡羊座", "牡羊", "Aries", "aries", "ARIES"}},
      {"金牛座", {"金牛座", "金牛", "Taurus", "taurus"}},
      {"双子座", {"双子座", "双子", "Gemini", "GEMINI"}},
      {"巨蟹座", {"巨蟹座", "巨蟹", "Cancer", "cancer"}},
      {"狮子座", {"狮子座", "狮子", "Leo", "lEO"}},
      {"处女座", {"处女座", "处女", "室女座", "室女", "Virgo", "virgo"}},
      {"天秤座", {"天秤座", "天秤", "天平座", "天平", "Libra", "LIBRA"}},
      {"天蝎座", {"天蝎座", "天蝎", "Scorpio", "scorpio"}},
      {"射手座", {"射手座", "射手", "人马座", "人马", "Sagittarius", "sagittarius", "SaGiTtArIuS"}},
      {"摩羯座", {"摩羯座", "摩羯", "山羊座", "山羊", "Capricorn", "capricorn"}},
      {"水瓶座", {"水瓶座", "水瓶", "宝瓶座", "宝瓶", "Aquarius", "AQUARIUS"}},
      {"双鱼座", {"双鱼座", "双鱼", "Pisces", "pisces"}},
  };
  for (const auto& c : cases) {
    // Wrapping the key in an optional makes a nullopt result fail the same way as a wrong sign,
    // and the streamed name shows which spelling failed.
    for (const char* name : c.names) EXPECT_EQ(ReadWrittenSignName(name), std::optional<std::string_view>(c.sign)) << name;
  }
  // What comes back is the sign table's own key.
  EXPECT_EQ(ReadWrittenSignName("人马")->data(), kSignNames[8].data());
}

TEST(ReadWrittenSignName, IgnoresBlanksAndReadsFullWidthLetters) {
  EXPECT_EQ(ReadWrittenSignName("  射手 "), "射手座");
  // The ideographic space U+3000 counts as a blank at both ends, even around an older name with 座.
  EXPECT_EQ(ReadWrittenSignName("\u3000人马座\u3000"), "射手座");
  EXPECT_EQ(ReadWrittenSignName("Ｓａｇｉｔｔａｒｉｕｓ"), "射手座");
}

TEST(ReadWrittenSignName, RefusesWhatNamesNoSign) {
  // Each text falls just short of a real name: a part of one, an extra 座 or s, a Latin variant, a
  // near spelling of 摩羯座, a blank inside, or a byte that is not UTF-8.
  for (const char* text : {"", "  ", "射", "射手座座", "座", "Sagittari", "Sagittariuss", "Scorpius",
                           "魔羯座", "白 羊座", "sign", "\xff"}) {
    EXPECT_EQ(ReadWrittenSignName(text), std::nullopt) << text;
  }
}

}  // namespace
}  // namespace qorvane
