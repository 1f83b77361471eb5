// The net-name reading that both the dialog and qorvane-cli show: the typed
// name in, the two lines or the dialog's refusal out.
#include "netname/NetNameLines.h"

#include <gtest/gtest.h>

#include <variant>

using namespace qorvane;

namespace {

using Outcome = std::variant<NetNameLines, Refusal>;

TEST(ReadNetName, ShowsTheNameAndThePersonalityOfItsLastLetter) {
  const struct {
    const char* typed;
    const char* nameLine;
    const char* personalityLine;
  } cases[] = {
      {"ABC", "你的网名：ABC", "你的性格：可爱，较明显的自恋"},
      {" 小明\t", "你的网名：小明", "你的性格：反复无常，喜欢模仿神秘人物举动的小孩子性格，但是常常被宠爱"},
      {"TOM2", "你的网名：TOM2", "你的性格：老实，沉默"},
      // the table's blanks around a text (" 自立，自强，可依靠 ") never show
      {"TOM8", "你的网名：TOM8", "你的性格：自立，自强，可依靠"},
      {"ABC!", "你的网名：ABC!", "你的性格：可爱，较明显的自恋"},
      // nothing answers a last "?" or a name of punctuation: the caption alone
      {"丽丽佛", "你的网名：丽丽佛", "你的性格："},
      {"!!!", "你的网名：!!!", "你的性格："},
      {"小明。", "你的网名：小明。", "你的性格："},
      // full-width letters and digits, as an input method types them, read
      // as their ASCII twins; blanks of either width around the name go
      {"ＡＢＣ", "你的网名：ABC", "你的性格：可爱，较明显的自恋"},
      {"ｔｏｍ８", "你的网名：tom8", "你的性格：自立，自强，可依靠"},
      {"ＴＯＭ２", "你的网名：TOM2", "你的性格：老实，沉默"},
      {"　小明\u3000", "你的网名：小明", "你的性格：反复无常，喜欢模仿神秘人物举动的小孩子性格，但是常常被宠爱"},
      {"小ＸＩＡＯ", "你的网名：小XIAO", "你的性格：勤劳肯干，活跃"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadNetName(c.typed), Outcome(NetNameLines{c.nameLine, c.personalityLine, false})) << c.typed;
  }
}

TEST(ReadNetName, RefusesANameOfBlanksOnly) {
  for (const char* typed : {"", " ", " \t\r\n ", "\u3000", " \u3000\u00A0 "}) {
    EXPECT_EQ(ReadNetName(typed), Outcome(Refusal{"请输入你的网名！"})) << "'" << typed << "'";
  }
}

// The name line stays; the personality line asks for another name.
TEST(ReadNetName, AnswersWhatCannotBeConvertedInThePersonalityLine) {
  const struct {
    const char* typed;
    const char* nameLine;
  } cases[] = {
      {"小明\xF0\x9F\x98\x80", "你的网名：小明\xF0\x9F\x98\x80"},  // an emoji
      {"\xFF\xFE", "你的网名：\xFF\xFE"},                        // not UTF-8
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadNetName(c.typed), Outcome(NetNameLines{c.nameLine, "请重新输入网名，请不要输入特殊字符！", true}))
        << c.typed;
  }
}

}  // namespace
