/*
 * Keeps the command-line program running as a child so a test can feed it input a piece at a time
 * and read its output line by line. The constructor makes standard output a pipe and standard
 * input either a pipe or a pseudo-terminal slave, then spawns the child with the test's own
 * environment and discards standard error. Send writes to input_, and ReadLine reads from output_
 * through the pending_ buffer under a deadline. Finish ends the input and reaps the child. The
 * destructor kills and reaps any child Finish did not reap, then closes both descriptors.
 */
#include "cli/tests/CliSession.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

extern char** environ;

namespace qorvane::cli::testing {

CliSession::CliSession(const std::vector<std::string>& args, Input input) : inputKind_(input) {
  int out[2];
  if (pipe(out) != 0) throw std::runtime_error("no pipe");
  output_ = out[0];
  std::string terminalName;
  int inPipe[2] = {-1, -1};
  if (input == Input::Terminal) {
    input_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (input_ < 0 || grantpt(input_) != 0 || unlockpt(input_) != 0) throw std::runtime_error("no pseudo-terminal");
    terminalName = ptsname(input_);
  } else {
    if (pipe(inPipe) != 0) throw std::runtime_error("no pipe");
    input_ = inPipe[1];
  }

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (input == Input::Terminal) {
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, terminalName.c_str(), O_RDONLY | O_NOCTTY, 0);
    // The child must not inherit the master; it reaches the terminal only through the slave it
    // opens as standard input.
    posix_spawn_file_actions_addclose(&actions, input_);
  } else {
    posix_spawn_file_actions_adddup2(&actions, inPipe[0], STDIN_FILENO);
    posix_spawn_file_actions_addclose(&actions, inPipe[0]);
    // Both pipe ends are closed in the child after the dup2, so the write end is held by the test
    // alone and closing it gives the child end of file.
    posix_spawn_file_actions_addclose(&actions, inPipe[1]);
  }
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  // With out[1] closed in the child and in the parent below, the child's standard output is the
  // pipe's only writer, so reading output_ returns 0 once the child exits.
  posix_spawn_file_actions_addclose(&actions, out[1]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

  std::vector<std::string> argStrings{QORVANE_CLI};
  argStrings.insert(argStrings.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& arg : argStrings) argv.push_back(arg.data());
  argv.push_back(nullptr);
  // argv[0] is the full program path and is used directly, without a PATH search.
  const int spawned = posix_spawn(&child_, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (inPipe[0] >= 0) close(inPipe[0]);
  if (spawned != 0) throw std::runtime_error(std::string("posix_spawn: ") + std::strerror(spawned));
}

CliSession::~CliSession() {
  if (child_ > 0) {
    // SIGKILL followed by waitpid leaves no zombie when a test ends without calling Finish, for
    // example after a failed assertion or an exception.
    kill(child_, SIGKILL);
    waitpid(child_, nullptr, 0);
  }
  if (input_ >= 0) close(input_);
  if (output_ >= 0) close(output_);
}

// The loop handles writes that accept only part of the text; a zero or failed write throws.
void CliSession::Send(const std::string& text) {
  const char* data = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    const ssize_t written = write(input_, data, left);
    if (written <= 0) throw std::runtime_error("cannot write to qorvane-cli");
    data += written;
    left -= static_cast<std::size_t>(written);
  }
}

std::optional<std::string> CliSession::ReadLine(std::chrono::milliseconds wait) {
  const auto deadline = std::chrono::steady_clock::now() + wait;
  for (;;) {
    // A complete buffered line is returned before anything more is read, so several lines arriving
    // in one read come out one per call.
    const std::size_t end = pending_.find('\n');
    if (end != std::string::npos) {
      std::string line = pending_.substr(0, end);
      pending_.erase(0, end + 1);
      return line;
    }
    // The remaining time is recomputed on each pass, so the total wait across several reads stays
    // within `wait`.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return std::nullopt;
    pollfd ready{output_, POLLIN, 0};
    if (poll(&ready, 1, static_cast<int>(left.count())) <= 0) return std::nullopt;
    char buffer[4096];
    const ssize_t count = read(output_, buffer, sizeof buffer);
    // End of output or a read error also yields nothing; a last piece without a newline stays in
    // pending_ and is never returned.
    if (count <= 0) return std::nullopt;
    pending_.append(buffer, static_cast<std::size_t>(count));
  }
}

int CliSession::Finish() {
  if (inputKind_ == Input::Terminal) {
    // At a terminal in canonical mode, ^D at the start of a line makes the reader see end of file;
    // the master stays open until the destructor.
    Send(std::string(1, '\x04'));  // ^D at the start of a line: end of input
  } else {
    close(input_);
    input_ = -1;
  }
  int status = 0;
  waitpid(child_, &status, 0);
  // Clearing child_ stops the destructor from signalling a process id that has already been
  // reaped.
  child_ = 0;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace qorvane::cli::testing
