// The console window on a real display: xterm runs the program, and how the program ended comes
// back however the window went: a key after the prompt, or the window killed or closed while
// the program still runs. xterm's own exit status tells none of it.
#include "platform/process.h"
#include "xvfb_fixture.h"

namespace {

using namespace e2e;
using namespace std::chrono_literals;
using Kind = platform::ConsoleProgramEnd::Kind;

constexpr char kTitle[] = "TavoConsoleTest";

class ConsoleOnXvfbTest : public XvfbTest {};

// Each program first makes the file "started", so the window goes only once it runs.
TEST_F(ConsoleOnXvfbTest, TheProgramsEndComesBackHoweverTheWindowWent) {
  const std::function<void(Window)> pressAKey = [](Window console) { PressKeysIn(console, "space"); };
  const std::function<void(Window)> killTheWindow = [](Window console) {
    std::system(("xdotool windowkill " + std::to_string(console)).c_str());
  };
  const std::function<void(Window)> askToClose = [this](Window console) { SendCloseRequest(display_, console); };
  const struct {
    const char* program;
    std::function<void(Window)> then;  // done until the console has ended
    std::pair<Kind, int> ended;
  } cases[] = {
      {"exit 0", pressAKey, {Kind::Returned, 0}},
      {"exit 3", pressAKey, {Kind::Returned, 3}},
      {"kill -SEGV $$", pressAKey, {Kind::Signalled, 11}},
      {"kill -FPE $$", pressAKey, {Kind::Signalled, 8}},
      {"sleep 1000", killTheWindow, {Kind::ConsoleClosed, 0}},
      {"sleep 1000", askToClose, {Kind::ConsoleClosed, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.program);
    std::filesystem::remove(PathOf("started"));
    std::string line = std::string(platform::kConsolePrefix) + "sh -c ': >started; " + c.program + "' &Title " + kTitle +
                       " & PAUSE & EXIT";
    platform::STARTUPINFOA startup;
    startup.cb = sizeof(startup);
    platform::PROCESS_INFORMATION info;
    ASSERT_TRUE(
        platform::CreateProcessA(nullptr, line.data(), nullptr, nullptr, 0, 0, nullptr, Dir().c_str(), &startup, &info));
    const Window console = WaitForShownWindow(display_, kTitle, 30s);
    ASSERT_NE(console, 0u) << "no console";
    ASSERT_TRUE(WaitFor([&] { return std::filesystem::exists(PathOf("started")); }, 30s)) << "the program did not start";
    platform::DWORD status = platform::STILL_ACTIVE;
    const auto ended = [&] {
      return platform::GetExitCodeProcess(info.hProcess, &status) && status != platform::STILL_ACTIVE;
    };
    EXPECT_TRUE(WaitFor(
        [&] {
          if (!ended()) c.then(console);
          return ended();
        },
        30s))
        << "the console stayed";
    platform::ConsoleProgramEnd end;
    EXPECT_TRUE(platform::GetConsoleProgramEnd(info.hProcess, &end));
    EXPECT_EQ(std::pair(end.kind, end.number), c.ended);
    platform::TerminateProcess(info.hProcess, 1);
    platform::CloseHandle(info.hProcess);
    platform::CloseHandle(info.hThread);
  }
}

}  // namespace
