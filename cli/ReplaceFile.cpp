#include "cli/ReplaceFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "cli/Translate.h"

namespace qorvane::cli {

namespace {

[[noreturn]] void Fail(const std::string& path, int error) {
  throw std::runtime_error(Format(Translate("cannot write '%s': %s"), path.c_str(), std::strerror(error)));
}

mode_t PermissionsFor(const std::string& path) {
  struct stat existing {};
  if (::stat(path.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) return existing.st_mode & 07777;
  // The umask can only be read by setting it; put it back at once.
  const mode_t mask = ::umask(022);
  ::umask(mask);
  return 0666 & ~mask;
}

bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

void ReplaceFile(const std::string& path, std::string_view bytes) {
  if (path.empty()) Fail(path, ENOENT);
  // The temporary file lies in the same directory, so that the rename cannot
  // cross file systems; a leading dot keeps it out of sight meanwhile.
  const std::size_t slash = path.rfind('/');
  const std::string directory = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  std::string temporary = directory + "." + name + ".XXXXXX";

  const mode_t permissions = PermissionsFor(path);
  const int descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (descriptor < 0) Fail(path, errno);
  int error = 0;
  if (::fchmod(descriptor, permissions) != 0 || !WriteAll(descriptor, bytes) || ::fsync(descriptor) != 0) {
    error = errno;
  }
  if (::close(descriptor) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temporary.c_str());
    Fail(path, error);
  }
}

}  // namespace qorvane::cli
