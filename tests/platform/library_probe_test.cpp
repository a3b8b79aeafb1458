#include "platform/library_probe.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/time.h>

#include <cstdio>
#include <optional>
#include <string>

#include "platform/file_system.h"
#include "tests/support/temp_dir_fixture.h"

namespace {

using platform::LibraryProbeRefusal;

// Each trying program is a small shell script that behaves as one case of a trial's end: what
// the verdict rules make of an end does not depend on what is tried.
class LibraryProbeTest : public TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    ASSERT_TRUE(platform::WriteWholeFile(PathOf("lib.so"), "tried by scripts only"));
  }
  void TearDown() override {
    platform::SetLibraryProbe("", {});
    TempDirTest::TearDown();
  }

  // A trying program that runs the shell commands, after noting its arguments in runs.txt.
  void UseProbe(const std::string& commands) {
    const std::string script = PathOf("probe.sh");
    ASSERT_TRUE(platform::WriteWholeFile(script, "#!/bin/sh\necho \"$@\" >> '" + PathOf("runs.txt") + "'\n" + commands + "\n"));
    ASSERT_EQ(chmod(script.c_str(), 0755), 0);
    platform::SetLibraryProbe(script, {"PluginIn", "Show"});
  }

  std::string Runs() { return platform::ReadWholeFile(PathOf("runs.txt")).value_or(""); }
};

TEST_F(LibraryProbeTest, OnlyATrialThatEndsNormallyLetsTheLibraryLoad) {
  const struct {
    const char* commands;
    std::optional<std::string> refusal;
  } cases[] = {
      {"printf L >&3; exit 0", std::nullopt},
      {"printf R >&3; exit 1", std::nullopt},  // the loader refused it calmly: the load says why
      {"kill -SEGV $$", "载入时异常结束（信号 11）"},
      {"printf L >&3; kill -ABRT $$", "载入时异常结束（信号 6）"},  // crashed at its end
      {"exit 0", "载入时异常结束（退出码 0）"},                     // ended by the library's own code
      {"printf R >&3; exit 0", "载入时异常结束（退出码 0）"},
      {"printf L >&3; exit 3", "载入时异常结束（退出码 3）"},
  };
  for (const auto& c : cases) {
    UseProbe(c.commands);
    EXPECT_EQ(LibraryProbeRefusal(PathOf("lib.so")), c.refusal) << c.commands;
  }
  EXPECT_EQ(Runs().substr(0, Runs().find('\n')), PathOf("lib.so") + " PluginIn Show");
  platform::SetLibraryProbe(PathOf("missing-probe"), {});
  const std::optional<std::string> refusal = LibraryProbeRefusal(PathOf("lib.so"));
  ASSERT_TRUE(refusal);
  EXPECT_EQ(*refusal, "无法启动试载程序“" + PathOf("missing-probe") + "”：No such file or directory");
}

// A verdict holds while the file is as it was; a file that changes in any of path, size, time
// or inode is tried again.
TEST_F(LibraryProbeTest, EachFileIsTriedOnceWhileItStaysAsItWas) {
  UseProbe("kill -SEGV $$");
  const std::string library = PathOf("lib.so");
  const auto tries = [&] {
    EXPECT_TRUE(LibraryProbeRefusal(library));
    std::size_t lines = 0;
    for (char c : Runs()) lines += c == '\n';
    return lines;
  };
  EXPECT_EQ(tries(), 1u);
  EXPECT_EQ(tries(), 1u);
  const timeval past[2] = {{1000000000, 0}, {1000000000, 0}};
  ASSERT_EQ(utimes(library.c_str(), past), 0);
  EXPECT_EQ(tries(), 2u);
  ASSERT_TRUE(platform::WriteWholeFile(PathOf("other.so"), "tried by scripts only"));
  ASSERT_EQ(utimes(PathOf("other.so").c_str(), past), 0);
  ASSERT_EQ(rename(PathOf("other.so").c_str(), library.c_str()), 0);  // same bytes and time, new inode
  EXPECT_EQ(tries(), 3u);
  ASSERT_TRUE(platform::WriteWholeFile(library, "tried by scripts only, longer"));
  ASSERT_EQ(utimes(library.c_str(), past), 0);
  EXPECT_EQ(tries(), 4u);
  ASSERT_EQ(symlink(library.c_str(), PathOf("link.so").c_str()), 0);
  EXPECT_TRUE(LibraryProbeRefusal(PathOf("link.so")));  // another path
  EXPECT_EQ(tries(), 5u);
}

using LibraryProbeSlowTest = LibraryProbeTest;

// A start-up that never ends must not hang the program: the trial is ended after a few seconds.
TEST_F(LibraryProbeSlowTest, ATrialThatNeverEndsIsEndedAndSaysSo) {
  UseProbe("sleep 600");
  EXPECT_EQ(LibraryProbeRefusal(PathOf("lib.so")), "载入时超过 5 秒没有结束，已终止");
}

}  // namespace
