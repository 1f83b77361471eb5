#pragma once
#include <string>
#include <system_error>

namespace qorvane {

// What the user was doing with the file when it failed.
enum class FileAction { Save, Open };

// Why a file could not be saved or opened, in plain words for the message
// box: "磁盘已满", "没有写入权限", "文件夹不存在", "文件系统是只读的" and the
// like, by the error the system gave (an errno value). An error without
// words of its own is named by the system's text.
std::string FileProblemWords(std::error_code error, FileAction action);

// The reasons of an open that fails without an error of the system.
inline constexpr const char* kNotARegularFile = "这不是普通的文本文件";
inline constexpr const char* kFolderNotFile = "这是一个文件夹";
// The size limit in words follows kMaxResultFileBytes (app/ResultFile.h).
inline constexpr const char* kFileTooLarge = "文件太大（超过 4 MB），不是测算记录";

}  // namespace qorvane
