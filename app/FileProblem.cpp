/*
 * Turns the error of a failed save or open into a short Chinese reason for the message box,
 * wording some cases by whether the user was saving; anything else falls back to the system's own
 * message.
 */
#include "app/FileProblem.h"

#include <cerrno>

namespace qorvane {

std::string FileProblemWords(std::error_code error, FileAction action) {
  const bool saving = action == FileAction::Save;
  // Only system-category codes are read as errno values.
  if (error.category() == std::system_category()) {
    switch (error.value()) {
      case ENOSPC:
        return "磁盘已满";
      case EDQUOT:
        return "磁盘配额已用完";
      case EACCES:
      case EPERM:
        return saving ? "没有写入权限" : "没有读取权限";
      case ENOENT:
        return saving ? "文件夹不存在" : "文件不存在";
      case ENOTDIR:
        return "文件夹不存在";
      case EROFS:
        return "文件系统是只读的";
      case EISDIR:
        return saving ? "已有同名的文件夹" : kFolderNotFile;
      case EFBIG:
        return "文件超过了允许的大小";
      case ENAMETOOLONG:
        return "文件名太长";
      case EIO:
        return "磁盘读写出错";
      case ETXTBSY:
      case EBUSY:
        return "文件正被占用";
      default:
        break;
    }
  }
  return "系统错误：" + error.message();
}

}  // namespace qorvane
