// Start-up of the main window: creating TFrmmain (its banner downloads go to
// 127.0.0.1 on a closed port, so they fail at once), showing it and running
// the event loop until it is first idle; beside the same for a bare
// QMainWindow of the same size. The counter "ratio" is main / bare, both
// within a running program (warm) and for a program started afresh (cold),
// where the peak resident memory of each child is counted too. Offscreen
// unless QT_QPA_PLATFORM says otherwise: under X (QT_QPA_PLATFORM=xcb
// xvfb-run -a ...) the cold start also shows what the OpenGL driver costs.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QMainWindow>
#include <QSize>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "app/ui/ProgramStart.h"
#include "app/ui/TFrmmain.h"
#include "platform/Fonts.h"

extern char** environ;

namespace {

// Port 1 (tcpmux) is closed on any ordinary machine: connecting is refused at once.
constexpr const char* kUnreachableBannerServer = "127.0.0.1:1";

void RunUntilIdle() {
  QEventLoop loop;
  QTimer::singleShot(0, &loop, &QEventLoop::quit);
  loop.exec();
}

std::unique_ptr<qorvane::TFrmmain> NewMainWindow() {
  qorvane::MainWindowServices services;
  services.bannerServer = kUnreachableBannerServer;
  return std::make_unique<qorvane::TFrmmain>(std::move(services));
}

template <class MakeWindow>
double SecondsToFirstIdle(MakeWindow makeWindow) {
  const auto start = std::chrono::steady_clock::now();
  auto window = makeWindow();
  window->show();
  RunUntilIdle();
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  window.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return elapsed.count();
}

void BM_StartUp(benchmark::State& state) {
  const QSize size = NewMainWindow()->size();
  double mainSeconds = 0;
  double bareSeconds = 0;
  for (auto _ : state) {
    const double main = SecondsToFirstIdle(NewMainWindow);
    bareSeconds += SecondsToFirstIdle([&] {
      auto bare = std::make_unique<QMainWindow>();
      bare->resize(size);
      return bare;
    });
    mainSeconds += main;
    state.SetIterationTime(main);
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["main_ms"] = 1000 * mainSeconds / n;
  state.counters["bare_ms"] = 1000 * bareSeconds / n;
  state.counters["ratio"] = mainSeconds / bareSeconds;
}
BENCHMARK(BM_StartUp)->UseManualTime()->Unit(benchmark::kMillisecond);

// Where the main window's start-up goes: construction (with or without the
// banner downloads) and the first show until idle.
void BM_StartUpParts(benchmark::State& state) {
  const bool downloads = state.range(0) != 0;
  double constructSeconds = 0;
  double showSeconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    qorvane::MainWindowServices services;
    services.bannerServer = downloads ? kUnreachableBannerServer : "";
    auto window = std::make_unique<qorvane::TFrmmain>(std::move(services));
    const auto constructed = std::chrono::steady_clock::now();
    window->show();
    RunUntilIdle();
    const auto idle = std::chrono::steady_clock::now();
    constructSeconds += std::chrono::duration<double>(constructed - start).count();
    showSeconds += std::chrono::duration<double>(idle - constructed).count();
    state.SetIterationTime(std::chrono::duration<double>(idle - start).count());
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["construct_ms"] = 1000 * constructSeconds / n;
  state.counters["show_idle_ms"] = 1000 * showSeconds / n;
  state.SetLabel(downloads ? "banner downloads refused" : "no banner downloads");
}
BENCHMARK(BM_StartUpParts)->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond);

// A cold start: this program run afresh as a child that makes the
// application object and one window, shows it, waits for the first idle and
// ends at once. The time is the child's whole run, so the first-use costs
// (fonts, pictures, styles, the network stack) are in it, as a user meets them.
struct ColdStart {
  double seconds = 0;
  double peakMiB = 0;  // the child's peak resident memory
};

// The child reports its own peak (VmHWM) on its standard output: the
// rusage of a child started by posix_spawn also counts the memory of this
// process, which it shares until its exec.
ColdStart RunColdChild(const char* which) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  const auto start = std::chrono::steady_clock::now();
  char self[] = "/proc/self/exe";
  char* childArgs[] = {self, const_cast<char*>(which), nullptr};
  pid_t child = 0;
  const int spawned = posix_spawn(&child, self, &actions, nullptr, childArgs, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);
  if (spawned != 0) {
    close(pipeFds[0]);
    return {};
  }
  int status = 0;
  waitpid(child, &status, 0);
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  char report[64] = {};
  const ssize_t count = read(pipeFds[0], report, sizeof report - 1);
  close(pipeFds[0]);
  const double peakKiB = count > 0 ? std::atof(report) : 0;
  return {elapsed.count(), peakKiB / 1024.0};
}

// This process's peak resident memory in KiB, from /proc/self/status.
long PeakResidentKiB() {
  std::FILE* status = std::fopen("/proc/self/status", "r");
  if (status == nullptr) return 0;
  char line[256];
  long kib = 0;
  while (std::fgets(line, sizeof line, status) != nullptr) {
    if (std::sscanf(line, "VmHWM: %ld kB", &kib) == 1) break;
  }
  std::fclose(status);
  return kib;
}

// The children, as --cold-NAME:
//   main         the program's own start (ProgramStart) and its main window
//   main-shared  the same with Qt::AA_ShareOpenGLContexts set first, as the
//                program started before the browser's context was made late
//   bare         a bare window of the main window's size
//   text         that bare window with one line of Chinese text
//   text-shared  the same with Qt::AA_ShareOpenGLContexts set first
constexpr const char* kColdChildren[] = {"--cold-main", "--cold-main-shared", "--cold-bare", "--cold-text",
                                         "--cold-text-shared"};

void BM_ColdStartUp(benchmark::State& state) {
  constexpr std::size_t kCount = std::size(kColdChildren);
  double seconds[kCount] = {};
  double peakMiB[kCount] = {};
  for (auto _ : state) {
    double mainSeconds = 0;
    for (std::size_t i = 0; i < kCount; ++i) {
      const ColdStart run = RunColdChild(kColdChildren[i]);
      seconds[i] += run.seconds;
      peakMiB[i] += run.peakMiB;
      if (i == 0) mainSeconds = run.seconds;
    }
    state.SetIterationTime(mainSeconds);
  }
  const auto n = static_cast<double>(state.iterations());
  for (std::size_t i = 0; i < kCount; ++i) {
    const std::string name = std::string(kColdChildren[i]).substr(7);
    state.counters[name + "_ms"] = 1000 * seconds[i] / n;
    state.counters[name + "_MiB"] = peakMiB[i] / n;
  }
  // The program against a bare window with one line of Chinese text: the
  // least a window that shows the program's font can cost.
  state.counters["ratio_ms"] = seconds[0] / seconds[3];
  state.counters["ratio_MiB"] = peakMiB[0] / peakMiB[3];
}
BENCHMARK(BM_ColdStartUp)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(5);

int ColdChild(int argc, char** argv, std::string_view which) {
  if (which.ends_with("-shared")) QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  const std::unique_ptr<QApplication> app = which.starts_with("--cold-main")
                                                ? qorvane::MakeApplication(argc, argv)
                                                : std::make_unique<QApplication>(argc, argv);
  std::unique_ptr<QMainWindow> window;
  if (which.starts_with("--cold-main")) {
    window = NewMainWindow();
  } else {
    window = std::make_unique<QMainWindow>();
    window->resize(792, 566);  // as the main window sizes itself
    if (which.starts_with("--cold-text")) {
      auto* label = new QLabel(QStringLiteral("您的星座为白羊座,经系统分析如下:"), window.get());
      label->setFont(qorvane::SongFont(12));
      window->setCentralWidget(label);
    }
  }
  window->show();
  RunUntilIdle();
  std::printf("%ld\n", PeakResidentKiB());
  std::fflush(stdout);
  std::_Exit(0);  // the start is measured, not the tear-down
}

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  if (argc == 2 && std::string_view(argv[1]).starts_with("--cold-")) return ColdChild(argc, argv, argv[1]);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
