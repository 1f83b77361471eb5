#include "app/FileReplacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <random>
#include <string>
#include <utility>

namespace qorvane {

namespace {

struct WriteFault {
  std::error_code error;
  std::size_t afterBytes;
};

std::optional<WriteFault>& NextWriteFault() {
  static std::optional<WriteFault> fault;
  return fault;
}

std::error_code LastError() { return {errno, std::system_category()}; }

// The file that is written in the end: the target of a link, else `path`.
std::filesystem::path FinalPath(const std::filesystem::path& path) {
  std::error_code ignored;
  if (std::filesystem::is_symlink(path, ignored)) {
    std::filesystem::path resolved = std::filesystem::weakly_canonical(path, ignored);
    if (!ignored) return resolved;
  }
  return path;
}

// Makes a new file beside `target`, named after it with a random ending, so
// that the rename that replaces the target stays within one file system.
// Created with mode 0666, which the umask narrows, as any new file.
int CreateBeside(const std::filesystem::path& target, std::string& name, std::error_code& error) {
  static std::mt19937 random{std::random_device{}()};
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = target.string() + ".";
    for (int i = 0; i < 6; ++i) name += "abcdefghijklmnopqrstuvwxyz0123456789"[random() % 36];
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) return fd;
    if (errno != EEXIST) break;
  }
  error = LastError();
  return -1;
}

// Writes everything, or stops at the first error (and at a test's fault).
std::error_code WriteAll(int fd, std::string_view bytes) {
  std::optional<WriteFault> fault = std::exchange(NextWriteFault(), std::nullopt);
  if (fault && fault->afterBytes < bytes.size()) bytes = bytes.substr(0, fault->afterBytes);
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return LastError();
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  if (fault) return fault->error;
  return {};
}

// An existing file that may not be written is not replaced, as a text
// editor would not; a folder of that name cannot be.
std::error_code CheckReplaceable(const std::filesystem::path& target, std::optional<mode_t>& mode) {
  struct stat status {};
  if (::stat(target.c_str(), &status) != 0) return errno == ENOENT ? std::error_code() : LastError();
  if (S_ISDIR(status.st_mode)) return {EISDIR, std::system_category()};
  if (!S_ISREG(status.st_mode)) return {};
  // Opening asks the kernel itself, which knows root's rights and the
  // file system's being read-only; the file is neither truncated nor changed.
  const int fd = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return LastError();
  ::close(fd);
  mode = status.st_mode & 07777;
  return {};
}

}  // namespace

std::error_code ReplaceFileContents(const std::filesystem::path& path, std::string_view bytes) {
  const std::filesystem::path target = FinalPath(path);
  std::optional<mode_t> mode;
  if (std::error_code error = CheckReplaceable(target, mode)) {
    NextWriteFault().reset();
    return error;
  }
  std::string temporary;
  std::error_code error;
  const int fd = CreateBeside(target, temporary, error);
  if (fd < 0) {
    NextWriteFault().reset();
    return error;
  }
  error = WriteAll(fd, bytes);
  if (!error && mode && ::fchmod(fd, *mode) != 0) error = LastError();
  // A disk that fills up may only say so when the data reaches it.
  if (!error && ::fsync(fd) != 0) error = LastError();
  if (::close(fd) != 0 && !error) error = LastError();
  if (!error && ::rename(temporary.c_str(), target.c_str()) != 0) error = LastError();
  if (error) ::unlink(temporary.c_str());
  return error;
}

void FailNextFileWriteForTesting(std::error_code error, std::size_t afterBytes) {
  NextWriteFault() = WriteFault{error, afterBytes};
}

}  // namespace qorvane
