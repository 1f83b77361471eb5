/*
 * Builds the two result lines of a net-name reading from typed text, refusing a name that
 * TypedName leaves empty.
 */
#include "netname/NetNameLines.h"

#include "netname/NetNameReading.h"
#include "text/GbkCodec.h"
#include "text/Trim.h"
#include "text/TypedText.h"

namespace qorvane {

std::variant<NetNameLines, Refusal> ReadNetName(std::string_view typed) {
  const std::string name = TypedName(typed);
  if (name.empty()) return Refusal{kEnterNetName};
  std::string reading;
  try {
    reading = Trim(NetNameReading(name));
  } catch (const EncodingError&) {
    return NetNameLines{"你的网名：" + name, std::string(kNetNameUnreadable), true};
  }
  return NetNameLines{"你的网名：" + name, "你的性格：" + reading, false};
}

}  // namespace qorvane
