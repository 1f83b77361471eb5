#pragma once
#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace qorvane::cli::testing {

// qorvane-cli running while the test talks to it, as a person at a terminal
// or a slow program at the other end of a pipe would: input is sent a piece
// at a time and the answers are read as they come.
class CliSession {
 public:
  enum class Input { Pipe, Terminal };

  // Starts qorvane-cli with `args`; standard input is a pipe or the slave of
  // a pseudo-terminal, standard output a pipe. Throws when it cannot start.
  CliSession(const std::vector<std::string>& args, Input input);
  ~CliSession();
  CliSession(const CliSession&) = delete;
  CliSession& operator=(const CliSession&) = delete;

  void Send(const std::string& text);
  // The next output line without its "\n", or nothing when none came within `wait`.
  std::optional<std::string> ReadLine(std::chrono::milliseconds wait);
  // Ends the input (end of file, or ^D at a terminal) and returns the exit status.
  int Finish();

 private:
  pid_t child_ = 0;
  int input_ = -1;   // the pipe's write end, or the terminal's master
  int output_ = -1;  // the read end of standard output
  Input inputKind_;
  std::string pending_;
};

}  // namespace qorvane::cli::testing
