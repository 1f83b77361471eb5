#pragma once
#include <string>
#include <string_view>
#include <variant>

#include "text/Refusal.h"

namespace qorvane {

inline constexpr std::string_view kEnterNetName = "请输入你的网名！";
inline constexpr std::string_view kNetNameUnreadable = "请重新输入网名，请不要输入特殊字符！";

// The two result lines of the net-name reading.
struct NetNameLines {
  std::string nameLine;         // "你的网名：" and the name
  std::string personalityLine;  // "你的性格：" and the personality text, or kNetNameUnreadable
  // The name holds what the reading cannot convert (a character that GBK
  // has no code for, or bytes that are not UTF-8); personalityLine is then
  // kNetNameUnreadable.
  bool unreadable = false;

  bool operator==(const NetNameLines&) const = default;
};

// The reading of a net name typed (UTF-8), read by TypedName (the blanks of
// either width around it removed, full-width Latin letters and digits as
// ASCII): a name left empty is refused with kEnterNetName; any other gets
// its name line and the NetNameReading of the name, blanks removed, which
// may be empty ("你的性格：" alone).
std::variant<NetNameLines, Refusal> ReadNetName(std::string_view typed);

}  // namespace qorvane
