#pragma once
#include <cstddef>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace qorvane {

// Writes `bytes` to `path` through a new file beside it that takes the place
// of any file of that name only once it is complete and on disk: when any
// step fails (the disk full, no permission, the folder gone, a read-only file
// system), the old file stays as it was and nothing new is left behind. A
// symbolic link is followed and its target replaced; the replacement keeps
// the permissions of the file it replaces. An existing file that may not be
// written is not replaced. Returns the error of the step that failed (an
// errno value in the system category), or no error.
std::error_code ReplaceFileContents(const std::filesystem::path& path, std::string_view bytes);

// Tests make the next ReplaceFileContents meet a failing file system: its
// writing stops after `afterBytes` bytes with `error` (ENOSPC, EIO, ...), as a
// full disk or a failing device stops it. Used once, then forgotten.
void FailNextFileWriteForTesting(std::error_code error, std::size_t afterBytes);

}  // namespace qorvane
