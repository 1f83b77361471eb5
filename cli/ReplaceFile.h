#pragma once
#include <string>
#include <string_view>

namespace qorvane::cli {

// Writes `bytes` to a new file beside `path` and then renames it to `path`,
// so that `path` holds either its old contents or all of the new ones, never
// a part: a full disk or an interrupted run leaves the old file as it was.
// The new file gets the old one's permissions, or the usual ones (0666 less
// the umask) for a new name. Throws std::runtime_error saying "cannot write
// 'PATH': REASON" in the user's language; the temporary file is gone by then.
void ReplaceFile(const std::string& path, std::string_view bytes);

}  // namespace qorvane::cli
