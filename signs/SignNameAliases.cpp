#include "signs/SignNameAliases.h"

namespace qorvane {

// The older names are those of earlier translations that are still read
// (牡羊 for the ram, 室女 for the virgin, 天平 for the scales, 人马 for the
// archer, 山羊 for the goat, 宝瓶 for the water bearer); a sign whose name
// never changed has none.
constexpr std::array<SignNameAliases, 12> kSignNameAliases = {{
    {"白羊", {"牡羊座", "牡羊"}, "Aries"},
    {"金牛", {}, "Taurus"},
    {"双子", {}, "Gemini"},
    {"巨蟹", {}, "Cancer"},
    {"狮子", {}, "Leo"},
    {"处女", {"室女座", "室女"}, "Virgo"},
    {"天秤", {"天平座", "天平"}, "Libra"},
    {"天蝎", {}, "Scorpio"},
    {"射手", {"人马座", "人马"}, "Sagittarius"},
    {"摩羯", {"山羊座", "山羊"}, "Capricorn"},
    {"水瓶", {"宝瓶座", "宝瓶"}, "Aquarius"},
    {"双鱼", {}, "Pisces"},
}};

}  // namespace qorvane
