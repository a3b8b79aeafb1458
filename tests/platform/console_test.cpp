// The console window's interpreter, its start, and the wait that keeps the program's windows
// alive but deaf while it runs.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/console_script.h"
#include "platform/message_pump.h"
#include "platform/process.h"
#include "platform/window.h"
#include "tests/support/go_ahead.h"
#include "tests/support/path_override.h"
#include "tests/support/recording_subclass.h"
#include "tests/support/temp_dir_fixture.h"

namespace {

using namespace platform;

std::string Utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

const std::string kPrompt = Utf8(u8"请按任意键继续. . .");

class ConsoleTest : public TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    savedDir_.reset(getcwd(nullptr, 0));
  }
  void TearDown() override {
    ASSERT_EQ(chdir(savedDir_.get()), 0);
    TempDirTest::TearDown();
  }

  // Runs the console's script for the commands with the input on its standard input and
  // returns what it wrote to its output and error; its record goes to the file "record".
  std::string RunScript(const std::string& commands, const std::string& input) {
    std::ofstream(PathOf("script.sh"), std::ios::binary) << ConsoleScript(commands);
    std::ofstream(PathOf("input"), std::ios::binary) << input;
    const std::string command = "cd " + Dir() + " && /bin/sh script.sh <input >output 2>&1 " +
                                std::to_string(kConsoleRecordFd) + ">record";
    EXPECT_EQ(std::system(command.c_str()), 0);
    return ReadFile(PathOf("output"));
  }

  // Starts the line and waits for it as the environment does; then how its program ended, or
  // nothing when it did not start.
  std::optional<ConsoleProgramEnd> RunConsoleLine(std::string line) {
    STARTUPINFOA startup;
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION info;
    if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, 0, 0, nullptr, nullptr, &startup, &info)) {
      return std::nullopt;
    }
    ConsoleProgramEnd ended;
    EXPECT_FALSE(GetConsoleProgramEnd(info.hProcess, &ended)) << "told before the console ended";
    WaitForProcessEndWithoutInput(info.hProcess);
    EXPECT_TRUE(GetConsoleProgramEnd(info.hProcess, &ended));
    CloseHandle(info.hProcess);
    CloseHandle(info.hThread);
    return ended;
  }

 private:
  std::unique_ptr<char, decltype(&free)> savedDir_{nullptr, &free};
};

TEST_F(ConsoleTest, InterpreterRunsTheCommandsAsTheConsoleWould) {
  const std::string title = "\x1B]2;T\x07";
  struct Case {
    const char* commands;
    const char* input;
    std::string output;
  };
  const std::vector<Case> cases = {
      // The program reads the keyboard; PAUSE then takes one key and ends the line.
      {"read n; echo got $n &Title T & PAUSE & EXIT", "21\nk", "got 21\n" + title + kPrompt + "\n"},
      // An '&' inside quotes belongs to the word; the words of the interpreter ignore case.
      {"printf '%s\\n' 'a&b' & title T & pause & exit", "k", "a&b\n" + title + kPrompt + "\n"},
      // PAUSE takes exactly one key: the next command reads the rest.
      {"PAUSE & cat & EXIT", "kxy", kPrompt + "\nxy"},
      // Output stays before the prompt whatever the program's end.
      {"sh -c 'echo out; exit 3' & PAUSE & EXIT", "k", "out\n" + kPrompt + "\n"},
      {"EXIT & echo never", "", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(RunScript(c.commands, c.input), c.output) << c.commands;
}

TEST_F(ConsoleTest, ProgramKilledBySignalIsReportedBeforeThePrompt) {
  const std::string output = RunScript("sh -c 'kill -SEGV $$' & PAUSE & EXIT", "k");
  EXPECT_NE(output.find("Segmentation fault"), std::string::npos) << output;
  EXPECT_TRUE(output.ends_with(kPrompt + "\n")) << output;
}

using Kind = ConsoleProgramEnd::Kind;

std::pair<Kind, int> Pair(const ConsoleProgramEnd& ended) { return {ended.kind, ended.number}; }

// The shell's status of the program, recorded once it has ended; the status of a program whose
// console hung up, or of none, says that the console was closed first.
TEST_F(ConsoleTest, InterpreterRecordsHowItsProgramEnded) {
  const struct {
    const char* program;
    std::pair<Kind, int> ended;
  } cases[] = {
      {"sh -c 'exit 0'", {Kind::Returned, 0}},
      {"sh -c 'exit 3'", {Kind::Returned, 3}},
      {"sh -c 'exit 255'", {Kind::Returned, 255}},
      {"sh -c 'kill -SEGV $$'", {Kind::Signalled, 11}},
      {"sh -c 'kill -FPE $$'", {Kind::Signalled, 8}},
      {"sh -c 'kill -USR1 $$'", {Kind::Signalled, 10}},
      {"sh -c 'kill -HUP $$'", {Kind::ConsoleClosed, 0}},
      // The program cannot write the record: the shell fails the redirection.
      {"sh -c 'echo 0 >&9'", {Kind::Returned, 2}},
  };
  for (const auto& c : cases) {
    RunScript(std::string(c.program) + " & PAUSE & EXIT", "k");
    EXPECT_EQ(Pair(ConsoleProgramEndOf(ReadFile(PathOf("record")))), c.ended) << c.program;
  }
}

TEST(ConsoleRecord, TheLastWholeLineTellsTheEnd) {
  const struct {
    const char* record;
    std::pair<Kind, int> ended;
  } cases[] = {
      {"", {Kind::ConsoleFailed, 0}},        // the console never ran its commands
      {"-", {Kind::ConsoleFailed, 0}},       // not a whole line
      {"-\n", {Kind::ConsoleClosed, 0}},     // open, no program ended
      {"-\n-\n", {Kind::ConsoleClosed, 0}},  // a program started
      {"-\n-\n0\n-\n", {Kind::ConsoleClosed, 0}},  // a later program started
      {"-\n-\n3\n", {Kind::Returned, 3}},
      {"-\n-\n139\n-", {Kind::Signalled, 11}},
      {"-\n-\n128\n", {Kind::Returned, 128}},
      {"-\n-\n129\n", {Kind::ConsoleClosed, 0}},  // hung up
  };
  for (const auto& c : cases) EXPECT_EQ(Pair(ConsoleProgramEndOf(c.record)), c.ended) << c.record;
}

TEST_F(ConsoleTest, WithoutExitTheConsoleKeepsAShell) {
  const std::string output = RunScript("echo one", "echo two\n");
  EXPECT_TRUE(output.starts_with("one\n")) << output;
  EXPECT_NE(output.find("two\n"), std::string::npos) << output;
}

TEST_F(ConsoleTest, ConsoleLineRunsInTheConsoleProgramWithItsTitleInUtf8) {
  const PathOverride path;
  ASSERT_EQ(chdir(Dir().c_str()), 0);  // the test console keeps its files in the working directory
  std::ofstream(PathOf("console-input")) << "k";
  // The line is in the code page: "Tavo调试".
  const auto ended =
      RunConsoleLine(std::string(kConsolePrefix) + "echo ran &Title Tavo\xB5\xF7\xCA\xD4 & PAUSE & EXIT");
  ASSERT_TRUE(ended.has_value());
  EXPECT_EQ(Pair(*ended), std::pair(Kind::Returned, 0));
  const std::string arguments = ReadFile(PathOf("console-arguments"));
  EXPECT_NE(arguments.find("\n-T\n" + Utf8(u8"Tavo调试") + "\n-e\n/bin/sh\n-c\n"), std::string::npos) << arguments;
  EXPECT_EQ(ReadFile(PathOf("console-output")), "ran\n\x1B]2;" + Utf8(u8"Tavo调试") + "\x07" + kPrompt + "\n");
}

TEST_F(ConsoleTest, ConsoleLineFailsWhenTheConsoleProgramIsMissing) {
  const PathOverride path(Dir());
  EXPECT_FALSE(RunConsoleLine(std::string(kConsolePrefix) + "echo ran & PAUSE & EXIT"));
}

// The console ends while its program runs: the program ends it. Its exit status is then not 0,
// yet the console ran its commands.
TEST_F(ConsoleTest, ConsoleEndedWhileItsProgramRunsWasClosedFirst) {
  const PathOverride path;
  ASSERT_EQ(chdir(Dir().c_str()), 0);
  std::ofstream(PathOf("console-input")) << "k";
  const auto ended = RunConsoleLine(std::string(kConsolePrefix) + "sh -c 'kill -KILL $PPID' & PAUSE & EXIT");
  ASSERT_TRUE(ended.has_value());
  EXPECT_EQ(Pair(*ended), std::pair(Kind::ConsoleClosed, 0));
}

class PaintRecorder final : public QWidget {
 public:
  int paints = 0;
  int keys = 0;

 protected:
  void paintEvent(QPaintEvent*) override { ++paints; }
  void keyPressEvent(QKeyEvent*) override { ++keys; }
};

TEST(WaitWithoutInput, WindowsRepaintButTakeNoInputAndPostedMessagesWait) {
  PaintRecorder widget;
  widget.resize(50, 50);
  widget.show();
  QCoreApplication::processEvents();
  const HWND window = WindowFromWidget(&widget);
  constexpr UINT kPosted = WM_USER + 9;
  test::RecordingSubclass recorder(window);
  // Once the child runs, a key, a message and a repaint are asked for; the child ends only once
  // the repaint has been seen.
  const GoAhead repainted;
  std::optional<int> paintsBefore;
  QTimer step;
  QObject::connect(&step, &QTimer::timeout, [&] {
    if (!paintsBefore) {
      paintsBefore = widget.paints;
      QCoreApplication::postEvent(&widget, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
      PostMessageA(window, kPosted, 0, 0);
      widget.update();
    } else if (widget.paints > *paintsBefore) {
      step.stop();
      repainted.Give();
    }
  });
  step.start(10);
  STARTUPINFOA startup;
  startup.cb = sizeof(startup);
  std::string line = std::string(kInterpreterPrefix) + repainted.AwaitCommand();
  PROCESS_INFORMATION info;
  ASSERT_TRUE(CreateProcessA(nullptr, line.data(), nullptr, nullptr, 0, 0, nullptr, nullptr, &startup, &info));
  WaitForProcessEndWithoutInput(info.hProcess);
  DWORD code = STILL_ACTIVE;
  EXPECT_TRUE(GetExitCodeProcess(info.hProcess, &code));
  EXPECT_EQ(code, 0u);
  ASSERT_TRUE(paintsBefore.has_value()) << "no timer fired during the wait";
  EXPECT_GT(widget.paints, *paintsBefore);
  EXPECT_EQ(widget.keys, 0);
  EXPECT_TRUE(recorder.Received(kPosted).empty());
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(recorder.Received(kPosted).size(), 1u);
  CloseHandle(info.hProcess);
  CloseHandle(info.hThread);
}

}  // namespace
