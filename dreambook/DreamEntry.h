#pragma once
#include <string>

namespace qorvane {

// One dream of the book, as the dreambook table of dream.dll holds it (UTF-8).
struct DreamEntry {
  std::string category;  // 人物, 动物 … 其他
  std::string title;     // "梦见蛇"
  std::string keywords;  // search words separated by blanks: "蛇 大蛇 毒蛇"
  std::string content;   // the interpretation
};

}  // namespace qorvane
