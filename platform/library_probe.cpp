#include "platform/library_probe.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <map>
#include <utility>

#include "platform/code_page.h"
#include "platform/unique_fd.h"

extern char** environ;

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

// Long enough for a large library on a busy machine, short enough that a start-up that never
// ends does not look like a program that hangs.
constexpr int kProbeSeconds = 5;

struct Probe {
  std::string program;
  std::vector<std::string> functionNames;
};

Probe& ConfiguredProbe() {
  static Probe probe;
  return probe;
}

// What a verdict was given for: the file as it was then.
struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{};

  bool operator==(const FileIdentity& other) const {
    return device == other.device && inode == other.inode && size == other.size &&
           modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec;
  }
};

struct Verdict {
  FileIdentity file;
  std::optional<std::string> refusal;
};

std::map<std::string, Verdict>& Verdicts() {
  static std::map<std::string, Verdict> verdicts;
  return verdicts;
}

std::string Said(const std::string& utf8) { return NativeToAnsi(utf8); }

// The write end of the verdict pipe above the standard descriptors, so that moving it to the
// verdict's place never leaves it where it already is (which would keep its close-on-exec).
bool OpenVerdictPipe(UniqueFd& readEnd, UniqueFd& writeEnd) {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) return false;
  readEnd = UniqueFd(ends[0]);
  const UniqueFd low(ends[1]);
  writeEnd = UniqueFd(::fcntl(low.Get(), F_DUPFD_CLOEXEC, kLibraryProbeVerdictFd + 1));
  return writeEnd.Valid();
}

// The trying program with its own process group, default signals, nothing to read and nowhere
// to write but the verdict; 0 and an errno value when it cannot be started.
std::pair<pid_t, int> StartProbe(const std::string& nativePath, int verdictFd) {
  const Probe& probe = ConfiguredProbe();
  std::vector<std::string> arguments{probe.program, nativePath};
  arguments.insert(arguments.end(), probe.functionNames.begin(), probe.functionNames.end());
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  posix_spawn_file_actions_adddup2(&actions, verdictFd, kLibraryProbeVerdictFd);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t all;
  sigfillset(&all);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigdefault(&attributes, &all);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setpgroup(&attributes, 0);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETPGROUP);
  pid_t pid = 0;
  const int error = ::posix_spawn(&pid, probe.program.c_str(), &actions, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  return {error == 0 ? pid : 0, error};
}

// The child's wait status once it has ended, or nothing when it still runs at the deadline.
// Someone else reaping it counts as an end with status 0: its verdict then speaks alone.
std::optional<int> WaitForEnd(pid_t pid, Clock::time_point deadline) {
  const UniqueFd ended(static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)));
  for (;;) {
    int status = 0;
    const pid_t reaped = ::waitpid(pid, &status, WNOHANG);
    if (reaped == pid) return status;
    if (reaped < 0 && errno != EINTR) return 0;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return std::nullopt;
    // Without a descriptor for the child's end (an old kernel), look again every few milliseconds.
    pollfd end{ended.Get(), POLLIN, 0};
    ::poll(&end, ended.Valid() ? 1 : 0, static_cast<int>(ended.Valid() ? left.count() : std::min<long>(left.count(), 5)));
  }
}

void EndProbe(pid_t pid) {
  ::kill(-pid, SIGKILL);
  while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
  }
}

char ReadVerdict(int readEnd) {
  char verdict = 0;
  while (::read(readEnd, &verdict, 1) < 0 && errno == EINTR) {
  }
  return verdict;
}

// A trial ended normally when the program said its verdict and ended with the matching code.
std::optional<std::string> RefusalFor(int status, char verdict) {
  if (WIFSIGNALED(status)) return Said("载入时异常结束（信号 " + std::to_string(WTERMSIG(status)) + "）");
  const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if ((code == 0 && verdict == kLibraryProbeLoaded) || (code == 1 && verdict == kLibraryProbeRefused)) return std::nullopt;
  return Said("载入时异常结束（退出码 " + std::to_string(code) + "）");
}

std::optional<std::string> Try(const std::string& nativePath) {
  UniqueFd readEnd;
  UniqueFd writeEnd;
  if (!OpenVerdictPipe(readEnd, writeEnd)) return Said("无法试载：") + NativeToAnsi(std::strerror(errno));
  const auto [pid, error] = StartProbe(nativePath, writeEnd.Get());
  writeEnd = UniqueFd();  // the child holds the only write end now, so a read ends with it
  if (pid == 0) {
    return Said("无法启动试载程序“") + NativeToAnsi(ConfiguredProbe().program) + Said("”：") + NativeToAnsi(std::strerror(error));
  }
  const std::optional<int> status = WaitForEnd(pid, Clock::now() + std::chrono::seconds(kProbeSeconds));
  if (!status) {
    EndProbe(pid);
    return Said("载入时超过 " + std::to_string(kProbeSeconds) + " 秒没有结束，已终止");
  }
  ::fcntl(readEnd.Get(), F_SETFL, O_NONBLOCK);  // a child it started may still hold the write end
  return RefusalFor(*status, ReadVerdict(readEnd.Get()));
}

}  // namespace

void SetLibraryProbe(std::string nativeProgram, std::vector<std::string> functionNames) {
  ConfiguredProbe() = Probe{std::move(nativeProgram), std::move(functionNames)};
  Verdicts().clear();
}

std::optional<std::string> LibraryProbeRefusal(const std::string& nativePath) {
  if (ConfiguredProbe().program.empty()) return std::nullopt;
  struct stat status {};
  if (::stat(nativePath.c_str(), &status) != 0) return std::nullopt;  // the load says why
  const FileIdentity file{status.st_dev, status.st_ino, status.st_size, status.st_mtim};
  const auto known = Verdicts().find(nativePath);
  if (known != Verdicts().end() && known->second.file == file) return known->second.refusal;
  std::optional<std::string> refusal = Try(nativePath);
  Verdicts()[nativePath] = Verdict{file, refusal};
  return refusal;
}

}  // namespace platform
