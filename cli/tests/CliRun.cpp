/*
 * Runs the command-line program as a child process for tests and collects its exit status,
 * standard output and standard error. RunCli writes the test's input to a file in a temporary
 * directory and points the child's streams at files there. Standard output can instead go to a
 * pseudo-terminal slave or to a file the test names. It then builds argv and an environment with
 * the locale and NO_COLOR variables replaced, spawns the child, waits for it, and only then reads
 * the outputs back. TerminalsAvailable lets a test check for pseudo-terminals before asking for
 * one, and Lines splits collected text into lines.
 */
#include "cli/tests/CliRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string_view>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "content/tests/TestDatabase.h"

extern char** environ;

namespace qorvane::cli::testing {

namespace {

// Reads the whole file as raw bytes; a stream that failed to open yields an empty range, so a
// missing file gives an empty string rather than an error.
std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// Takes a posix_spawn-style result, which is zero or an error number rather than -1 with errno,
// and turns a nonzero one into an exception naming the step.
void Check(int result, const char* what) {
  if (result != 0) throw std::runtime_error(std::string(what) + ": " + std::strerror(result));
}

// A pseudo-terminal pair: the child writes to the slave, the test reads the master.
struct Terminal {
  int master = -1;
  std::string slaveName;
};

// Grants and unlocks the slave so the child can open it by name later; any failed step throws.
Terminal OpenTerminal() {
  Terminal terminal;
  terminal.master = posix_openpt(O_RDWR | O_NOCTTY);
  if (terminal.master < 0 || grantpt(terminal.master) != 0 || unlockpt(terminal.master) != 0) {
    throw std::runtime_error("no pseudo-terminal");
  }
  // The slave's path is copied into a std::string because ptsname returns a buffer that a later
  // call may overwrite.
  terminal.slaveName = ptsname(terminal.master);
  return terminal;
}

std::string DrainTerminal(int master) {
  // Once the child has gone, the master reads what is left and then fails with EIO.
  std::string text;
  char buffer[4096];
  for (;;) {
    const ssize_t count = read(master, buffer, sizeof buffer);
    // Zero or a negative count, including the EIO once the slave side is gone, ends the read with
    // whatever was gathered.
    if (count <= 0) break;
    text.append(buffer, static_cast<std::size_t>(count));
  }
  return text;
}

}  // namespace

CliResult RunCli(const std::vector<std::string>& args, const CliRunOptions& options) {
  // Files rather than pipes carry the three streams, so that no stream can
  // fill up and stall the child while the test waits on another.
  qorvane::testing::TempDir streams;
  const std::filesystem::path in = streams.path() / "in";
  const std::filesystem::path out = streams.path() / "out";
  const std::filesystem::path err = streams.path() / "err";
  // The temporary stream is destroyed at the end of this statement, so the input is flushed and
  // closed before the child opens the file.
  std::ofstream(in, std::ios::binary) << options.input;

  Terminal terminal;
  if (options.outputToTerminal) terminal = OpenTerminal();
  // An empty outputFile means the directory's own out file, and only that default is read back
  // below, so output sent to a named file never reaches result.out.
  const std::string outputFile = options.outputFile.empty() ? out.string() : options.outputFile;

  posix_spawn_file_actions_t actions;
  Check(posix_spawn_file_actions_init(&actions), "file actions");
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, in.c_str(), O_RDONLY, 0);
  if (options.outputToTerminal) {
    // O_NOCTTY keeps the slave from becoming the child's controlling terminal; the master stays
    // open in the test, so what the child writes waits there until it is drained.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, terminal.slaveName.c_str(), O_WRONLY | O_NOCTTY, 0);
  } else {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  }
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);

  std::vector<std::string> argStrings{options.executable};
  argStrings.insert(argStrings.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // argv points into argStrings, which must stay alive and unchanged until the spawn; data() gives
  // the mutable char* that posix_spawn takes.
  for (std::string& arg : argStrings) argv.push_back(arg.data());
  argv.push_back(nullptr);

  // The test's environment without any NO_COLOR or locale, plus what the
  // test adds, and an English UTF-8 locale unless the test gives one.
  std::vector<std::string> envStrings;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view variable(*entry);
    const bool locale = variable.starts_with("LANG=") || variable.starts_with("LANGUAGE=") ||
                        variable.starts_with("LC_");
    if (!locale && !variable.starts_with("NO_COLOR=")) envStrings.emplace_back(*entry);
  }
  envStrings.insert(envStrings.end(), options.environment.begin(), options.environment.end());
  const bool givesLang = std::any_of(options.environment.begin(), options.environment.end(),
                                     [](const std::string& entry) { return entry.starts_with("LANG="); });
  // Only a LANG entry in options.environment suppresses the default, so a test that passes just an
  // LC_ variable still gets LANG=C.UTF-8 appended.
  if (!givesLang) envStrings.emplace_back("LANG=C.UTF-8");
  std::vector<char*> envp;
  for (std::string& entry : envStrings) envp.push_back(entry.data());
  envp.push_back(nullptr);

  pid_t child = 0;
  const int spawned = posix_spawn(&child, options.executable.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  Check(spawned, "posix_spawn");

  int waitStatus = 0;
  // Output is read only after the child ends: files hold any amount, while the terminal holds only
  // what fits in its buffer, as the header notes.
  waitpid(child, &waitStatus, 0);
  CliResult result;
  // A child ended by a signal, or one that never exited normally, reports -1.
  result.status = WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -1;
  if (options.outputToTerminal) {
    result.out = DrainTerminal(terminal.master);
    close(terminal.master);
  } else {
    result.out = ReadFile(out);
  }
  result.err = ReadFile(err);
  return result;
}

// Opens and closes a master only; it does not try grantpt, unlockpt or the slave.
bool TerminalsAvailable() {
  const int master = posix_openpt(O_RDWR | O_NOCTTY);
  if (master < 0) return false;
  close(master);
  return true;
}

// getline drops each newline and yields no piece after a final one: "a\n\nb\n" gives {"a", "",
// "b"}, and "" gives an empty vector.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

}  // namespace qorvane::cli::testing
