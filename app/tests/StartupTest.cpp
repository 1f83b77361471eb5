// With both banner panes off, the program's start loads no OpenGL driver: the
// browser engine's shared OpenGL context is made only when a pane is switched
// on. startup_probe starts as the program does, shows the main window and
// lists the files mapped into it; a control run with Qt::AA_ShareOpenGLContexts
// set shows that the same check catches the driver where the platform loads one.
//
// The offscreen platform loads an OpenGL driver only through an X server
// (GLX), so each case runs against a private Xvfb when one can be started;
// without it the offscreen case runs alone, and is skipped when its control
// shows that nothing could have been caught.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace {

// Parts of the path of an OpenGL driver: Mesa's DRI drivers and the LLVM they
// compile shaders with, the vendor libraries behind glvnd (libGLX_mesa,
// libEGL_nvidia, ...), Mesa's gallium, NVIDIA's own, and the old libGL. The
// glvnd dispatch libraries (libGLX.so.0, libEGL.so.1, libOpenGL.so.0,
// libGLdispatch.so.0) are linked by Qt GUI itself and load no driver.
constexpr std::array<std::string_view, 8> kDriverMarks = {"/dri/",      "_dri.so",       "libLLVM",    "libGLX_",
                                                           "libEGL_",    "libgallium",    "libnvidia-", "/libGL.so"};

std::vector<std::string> DriverFiles(const std::string& mappedFiles) {
  std::vector<std::string> drivers;
  std::istringstream lines(mappedFiles);
  for (std::string line; std::getline(lines, line);) {
    const bool driver = std::ranges::any_of(kDriverMarks, [&](std::string_view mark) {
      return line.find(mark) != std::string::npos;
    });
    if (driver) drivers.push_back(line);
  }
  return drivers;
}

std::optional<std::string> FindProgram(const char* name) {
  for (const char* dir : {"/usr/bin", "/usr/local/bin", "/bin"}) {
    const std::filesystem::path path = std::filesystem::path(dir) / name;
    if (access(path.c_str(), X_OK) == 0) return path.string();
  }
  return std::nullopt;
}

// A private X server for the test, on a display number it picks itself.
class PrivateXvfb {
 public:
  // Nothing when Xvfb is missing or does not start within ten seconds.
  static std::optional<std::string> Start() {
    const std::optional<std::string> xvfb = FindProgram("Xvfb");
    if (!xvfb) return std::nullopt;
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return std::nullopt;
    const std::string fd = std::to_string(pipeFds[1]);
    std::vector<std::string> args = {*xvfb, "-displayfd", fd, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int spawned = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0) {
      close(pipeFds[0]);
      pid_ = 0;
      return std::nullopt;
    }
    // Xvfb writes its display number, then a newline, once it accepts clients.
    std::string number;
    pollfd wait{pipeFds[0], POLLIN, 0};
    while (number.find('\n') == std::string::npos && poll(&wait, 1, 10000) > 0) {
      char buffer[16];
      const ssize_t count = read(pipeFds[0], buffer, sizeof buffer);
      if (count <= 0) break;
      number.append(buffer, static_cast<std::size_t>(count));
    }
    close(pipeFds[0]);
    if (number.find('\n') == std::string::npos) {
      Stop();
      return std::nullopt;
    }
    number.erase(number.find('\n'));
    return ":" + number;
  }

  static void Stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    pid_ = 0;
  }

 private:
  static inline pid_t pid_ = 0;
};

struct ProbeRun {
  int status = -1;
  std::string mappedFiles;
};

// Runs startup_probe on `platform` with DISPLAY set to `display` (or unset).
ProbeRun RunProbe(const std::string& platform, const std::optional<std::string>& display, bool shareContexts) {
  std::vector<std::string> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view variable = *entry;
    if (variable.starts_with("DISPLAY=") || variable.starts_with("QT_QPA_PLATFORM=") ||
        variable.starts_with("WAYLAND_DISPLAY=")) {
      continue;
    }
    environment.emplace_back(variable);
  }
  environment.push_back("QT_QPA_PLATFORM=" + platform);
  if (display) environment.push_back("DISPLAY=" + *display);
  std::vector<char*> envp;
  for (std::string& variable : environment) envp.push_back(variable.data());
  envp.push_back(nullptr);

  std::string program = QORVANE_STARTUP_PROBE;
  std::string share = "--share-opengl-contexts";
  std::vector<char*> argv = {program.data()};
  if (shareContexts) argv.push_back(share.data());
  argv.push_back(nullptr);

  int out[2];
  if (pipe(out) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  ProbeRun run;
  if (spawned != 0) {
    close(out[0]);
    return run;
  }
  char buffer[4096];
  for (ssize_t count; (count = read(out[0], buffer, sizeof buffer)) > 0;) {
    run.mappedFiles.append(buffer, static_cast<std::size_t>(count));
  }
  close(out[0]);
  int status = 0;
  waitpid(child, &status, 0);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

class StartupTest : public ::testing::TestWithParam<const char*> {
 protected:
  static void SetUpTestSuite() { display_ = PrivateXvfb::Start(); }
  static void TearDownTestSuite() { PrivateXvfb::Stop(); }
  static inline std::optional<std::string> display_;
};

TEST_P(StartupTest, BannersOffLoadNoOpenGlDriver) {
  const std::string platform = GetParam();
  if (platform == "xcb" && !display_) GTEST_SKIP() << "no X server: Xvfb is not installed or did not start";

  const ProbeRun program = RunProbe(platform, display_, false);
  ASSERT_EQ(program.status, 0) << "startup_probe failed on " << platform;
  ASSERT_NE(program.mappedFiles.find("libQt6Widgets"), std::string::npos) << "the probe listed no mapped files";
  EXPECT_EQ(DriverFiles(program.mappedFiles), std::vector<std::string>{})
      << "the main window loaded an OpenGL driver with both banner panes off";

  const ProbeRun control = RunProbe(platform, display_, true);
  ASSERT_EQ(control.status, 0) << "startup_probe --share-opengl-contexts failed on " << platform;
  if (DriverFiles(control.mappedFiles).empty()) {
    GTEST_SKIP() << "on " << platform << (display_ ? " with Xvfb" : " without an X server")
                 << " even Qt::AA_ShareOpenGLContexts loads no OpenGL driver: this run could not have caught one";
  }
}

INSTANTIATE_TEST_SUITE_P(Platforms, StartupTest, ::testing::Values("offscreen", "xcb"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
