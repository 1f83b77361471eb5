#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "text/SilentAbort.h"

namespace qorvane {

// What the user reads when one of the program's content files cannot be
// read: "内容文件 BrelmFile.dll 无法读取，请重新安装 Qorvane。". The windows show
// it in a box and qorvane-cli on standard error.
inline std::string ContentFileUnreadableMessage(std::string_view fileName) {
  std::string message = "内容文件 ";
  message.append(fileName).append(" 无法读取，请重新安装 Qorvane。");
  return message;
}

// A content file (BrelmFile.dll, dream.dll) that is missing, damaged or not
// the program's: it cannot be opened, or a query of the program's own
// tables fails on it. It cancels the running command like any SilentAbort,
// so that the lines and labels stay as the command left them, and the
// command guard then says once which file it was. what() holds the path and
// the database's own error text, for standard error.
class ContentFileUnreadable : public SilentAbort {
 public:
  ContentFileUnreadable(std::string fileName, const std::string& path, const std::string& detail)
      : SilentAbort(path + ": " + detail), fileName_(std::move(fileName)) {}

  // The file's name alone, as the message names it.
  const std::string& fileName() const { return fileName_; }
  std::string message() const { return ContentFileUnreadableMessage(fileName_); }

 private:
  std::string fileName_;
};

}  // namespace qorvane
