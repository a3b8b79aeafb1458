// How long the program takes from its start (the spawn of its process, so loading its own
// libraries counts) to a running message loop, in a copy of the
// installation with the bundled plug-in in Plugin/, with each plug-in tried in a process of its
// own before it is loaded (as the program does) and without (as it did before). Each start is a
// process of its own, as a user's start is, so nothing remembered in memory carries over; the
// two kinds of start take turns. Prints the median and the fastest of each kind.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "ide/plugins.h"
#include "measure_in_program.h"
#include "platform/connected_state.h"
#include "tests/support/temporary_folder.h"

extern char** environ;

namespace {

constexpr int kStarts = 21;
constexpr char kWithTrial[] = "--one-start-with-trial";
constexpr char kWithoutTrial[] = "--one-start-without-trial";

// The monotonic clock is one for every process of the machine: the child prints its reading and
// the parent, which read it before the spawn, takes the difference.
using Clock = std::chrono::steady_clock;

void PrintClock() {
  std::printf("%lld\n", static_cast<long long>(
                            std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch()).count()));
  std::fflush(stdout);
}

bool CopyInstallationData(const std::string& folder) {
  namespace fs = std::filesystem;
  std::error_code error;
  for (const char* entry : {"Syntax", "Resource", "Plugin", "Example", "default.txt", "config.ini"}) {
    fs::copy(fs::path(TAVO_DIST_DIR) / entry, fs::path(folder) / entry, fs::copy_options::recursive, error);
    if (error) return false;
  }
  return true;
}

// One start in a child process; its time in microseconds, or -1.
long long TimeOneStart(const char* self, const char* kind, const std::string& folder) {
  const std::string output = folder + "/start-time.txt";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<char*> argv{const_cast<char*>(self), const_cast<char*>(kind), const_cast<char*>(folder.c_str()), nullptr};
  pid_t child = -1;
  const long long spawned =
      std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch()).count();
  const int error = posix_spawn(&child, self, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  if (error != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  long long running = -1;
  if (FILE* file = std::fopen(output.c_str(), "r")) {
    if (std::fscanf(file, "%lld", &running) != 1) running = -1;
    std::fclose(file);
  }
  return running < 0 ? -1 : running - spawned;
}

void PrintFigures(const char* kind, std::vector<long long> times) {
  std::sort(times.begin(), times.end());
  std::printf("%s: median %.1f ms, fastest %.1f ms (%zu starts with Plugin/gcc.so)\n", kind,
              static_cast<double>(times[times.size() / 2]) / 1000.0, static_cast<double>(times.front()) / 1000.0,
              times.size());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && (std::string(argv[1]) == kWithTrial || std::string(argv[1]) == kWithoutTrial)) {
    if (std::string(argv[1]) == kWithTrial) TryPluginsWith(std::string(TAVO_DIST_DIR "/") + kPluginProbeProgram);
    platform::SetConnectedStateProbe([] { return false; });  // no usage ping from a benchmark
    return MeasureInProgram(argc, argv, argv[2], PrintClock);
  }
  const std::string folder = MakeTemporaryFolder("tavo-bench");
  if (!CopyInstallationData(folder)) return 1;
  std::vector<long long> withTrial;
  std::vector<long long> withoutTrial;
  for (int start = 0; start < kStarts; ++start) {
    withTrial.push_back(TimeOneStart(argv[0], kWithTrial, folder));
    withoutTrial.push_back(TimeOneStart(argv[0], kWithoutTrial, folder));
    if (withTrial.back() < 0 || withoutTrial.back() < 0) return 1;
  }
  PrintFigures("spawn to running loop, each plug-in tried first", withTrial);
  PrintFigures("spawn to running loop, plug-ins loaded untried", withoutTrial);
  std::filesystem::remove_all(folder);
  return 0;
}
