#pragma once
#include <filesystem>

namespace qorvane::testing {

// Writes BrelmFile.dll into `directory` with texts that a test can write out
// line for line (the shipped texts change with the content):
// - 白羊座: a short text in every section, each naming its table; 情商分析
//   wrapped in paragraph marks and blanks, 星座名人 two lines joined by CR LF,
//   and no 身体保健 row at all;
// - 天蝎座: every section sixty lines long, "<table> 1" to "<table> 60", so
//   that any section alone fills more than the result area.
void MakeSectionFixture(const std::filesystem::path& directory);

}  // namespace qorvane::testing
