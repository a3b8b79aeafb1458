/*
 * Tests the gcc plug-in shared library: its identity exports and its Analysis export, which turns
 * compiler output into one line per error or warning of the form message, "^&/", line number, CR
 * LF. Some cases use hand-written output. Others run the bundled compiler on a temporary source
 * through the linker library's BuildResource, convert the printed text to the ANSI code page and
 * strip the source path, so messages start at ":line:col:". SetUp must load both libraries before
 * any export is called; TearDown frees them in reverse order.
 */
#include <gtest/gtest.h>
#include <stdio.h>

#include <string>

#include "linker/build_resource.h"
#include "platform/ansi_text.h"
#include "platform/code_page.h"
#include "platform/dynamic_library.h"
#include "platform/file_system.h"
#include "platform/shell_quote.h"
#include "tests/support/temp_dir_fixture.h"

namespace {

using platform::FARPROC;

class GccPluginTest : public TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    plugin_ = platform::LoadLibraryA(TAVO_DIST_DIR "/Plugin/gcc.so");
    ASSERT_NE(plugin_, nullptr);
    linker_ = platform::LoadLibraryA(TAVO_DIST_DIR "/liblinker.so");
    ASSERT_NE(linker_, nullptr);
  }
  void TearDown() override {
    platform::FreeLibrary(linker_);
    platform::FreeLibrary(plugin_);
    TempDirTest::TearDown();
  }

  FARPROC Export(const char* name) const { return platform::GetProcAddress(plugin_, name); }
  // Text and Analysis cast the export to the C signature they expect: no argument, or the output
  // text, each returning a C string.
  std::string Text(const char* name) const { return reinterpret_cast<const char* (*)()>(Export(name))(); }
  std::string Analysis(const char* output) const {
    return reinterpret_cast<const char* (*)(const char*)>(Export("Analysis"))(output);
  }

  // What the environment hands the plug-in for that source: the bundled compiler run through
  // the real runner, in the code page, with the source's path removed.
  std::string CompilerOutputFor(const std::string& source, const std::string& compiler = TAVO_DIST_DIR "/Compiler/gcc") {
    const std::string path = PathOf("a.c");
    // The source goes to a.c in the temporary directory, and the build writes a.exe there; every
    // path is shell-quoted for the runner.
    EXPECT_TRUE(platform::WriteWholeFile(path, source));
    const auto buildResource = reinterpret_cast<BuildResourceFunction>(platform::GetProcAddress(linker_, "BuildResource"));
    const char* printed = buildResource(platform::ShellQuoted(path).c_str(), platform::ShellQuoted(compiler).c_str(),
                                        platform::ShellQuoted(PathOf("a.exe")).c_str());
    // A null result counts as empty output, and removing the path leaves messages starting at the
    // colon before the line.
    return platform::AnsiReplaceAll(platform::NativeToAnsi(printed ? printed : ""), path, "");
  }

 private:
  platform::HMODULE plugin_ = nullptr;
  platform::HMODULE linker_ = nullptr;
};

TEST_F(GccPluginTest, TellsWhoItIsWithoutMenuEntries) {
  const std::string info = Text("PluginIn");
  const auto fields = platform::AnsiSplit(info, "/^\\");
  // The identity splits into six fields; the first four are filled and the last two are empty.
  ASSERT_EQ(fields.size(), 6u) << info;
  for (int field = 0; field < 4; ++field) EXPECT_FALSE(fields[field].empty()) << field;
  EXPECT_TRUE(fields[4].empty());
  EXPECT_TRUE(fields[5].empty());
  EXPECT_FALSE(Text("Show").empty());
  // The plug-in exports no Set function.
  EXPECT_EQ(Export("Set"), nullptr);
}

TEST_F(GccPluginTest, GivesOneAnswerLinePerMessage) {
  const struct {
    const char* name;
    const char* output;
    const char* answer;
  } cases[] = {
      {"an error on its line after the function heading",
       ": In function 'main':\n:4:3: error: expected ';' before 'return'\n", "error: expected ';' before 'return'^&/4\r\n"},
      {"a fatal error and the compiler's closing line",
       ":1:10: fatal error: nothere.h: No such file or directory\ncompilation terminated.\n",
       "fatal error: nothere.h: No such file or directory^&/1\r\n"},
      {"a note is left out after a warning",
       ":1:20: warning: 'return' with no value\n:1:5: note: declared here\n:2:22: error: expected ';' before '}' token\n",
       "warning: 'return' with no value^&/1\r\nerror: expected ';' before '}' token^&/2\r\n"},
      {"a line without a column, CR LF ends",
       ":7: warning: no column\r\n:8:1: error: crlf\r\n", "warning: no column^&/7\r\nerror: crlf^&/8\r\n"},
      {"the linker's missing main, with no line",
       "/usr/bin/ld: /usr/lib/x86_64-linux-gnu/Scrt1.o: in function `_start':\n"
       "(.text+0x17): undefined reference to `main'\ncollect2: error: ld returned 1 exit status\n",
       "error: undefined reference to `main'^&/0\r\n"},
      {"the linker's missing function in a named object",
       "/usr/bin/ld: /tmp/ccnMqN6B.o: in function `q':\n3.c:(.text+0x5): undefined reference to `f'\n",
       "error: undefined reference to `f'^&/0\r\n"},
      {"the linker cannot write the program",
       "/usr/bin/ld: cannot open output file /x/Debug/temp.exe: No such file or directory\n",
       "error: cannot open output file /x/Debug/temp.exe: No such file or directory^&/0\r\n"},
      {"a fatal error with an empty file name",
       "cc1: fatal error: : No such file or directory\ncompilation terminated.\n",
       "fatal error: No such file or directory^&/0\r\n"},
      {"an error in an included header names it",
       "In file included from :1:\n/tmp/h.h:1:9: error: expected expression before ';' token\n",
       "error: expected expression before ';' token (/tmp/h.h:1)^&/0\r\n"},
      {"the note after an undeclared name",
       ":3:5: error: 'x' undeclared (first use in this function)\n:3:5: note: each undeclared identifier is reported only once",
       "error: 'x' undeclared (first use in this function)^&/3\r\n"},
      {"a message that holds the separator", ":6:2: error: #error a ^&/ b\n", "error: #error a ^&/ b^&/6\r\n"},
      {"universal character names turned back into GBK",
       ":6:2: error: #error \\U00004e2d\\u6587 \\U0001f600 \\U00zz0000 \\q\n",
       "error: #error 中文 \\U0001f600 \\U00zz0000 \\q^&/6\r\n"},
      {"the shell cannot find the compiler",
       "sh: 1: /x/Compiler/gcc: not found\n", "sh: 1: /x/Compiler/gcc: not found^&/0\r\n"},
      {"a crash message after blank lines", "\r\n  \nSegmentation fault\nmore\n", "Segmentation fault^&/0\r\n"},
      {"blank output", " \r\n", ""},
      {"empty output", "", ""},
      {"no output", nullptr, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Analysis(c.output), c.answer) << (c.output ? c.output : "null");
  }
}

TEST_F(GccPluginTest, ReadsWhatTheBundledCompilerPrintsThroughTheRunner) {
  // A 2000-character message checks that long lines come back uncut.
  const std::string longText(2000, 'x');
  const struct {
    const char* name;
    std::string source;
    std::string answer;
  } cases[] = {
      {"two errors in an LF source", "int main()\n{\n  int a = 1\n  return a;\n}\nint f(void) { return 1 }\n",
       "error: expected ‘,’ or ‘;’ before ‘return’^&/4\r\nerror: expected ‘;’ before ‘}’ token^&/6\r\n"},
      {"an error in a CR LF source", "int main()\r\n{\r\n  int a = 1\r\n  return a;\r\n}\r\n",
       "error: expected ‘,’ or ‘;’ before ‘return’^&/4\r\n"},
      {"two linker errors", "int f(void);\nint g(void) { return f(); }\n",
       "error: undefined reference to `main'^&/0\r\nerror: undefined reference to `f'^&/0\r\n"},
      {"a full-width semicolon", "int main(void)\n{\n  return 0；\n}\n",
       "error: invalid suffix \"；\" on integer constant^&/3\r\nerror: expected ‘;’ before ‘}’ token^&/3\r\n"},
      {"a Chinese name", "int main(void)\n{\n  return 中文;\n}\n",
       "error: ‘中文’ undeclared (first use in this function)^&/3\r\n"},
      {"a Chinese #error holding the separator", "#error 中文 ^&/ 是\n", "error: #error 中文 ^&/ 是^&/1\r\n"},
      {"a 2000-character message", "#error " + longText + "\n", "error: #error " + longText + "^&/1\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string output = CompilerOutputFor(c.source);
    EXPECT_EQ(Analysis(output.c_str()), c.answer) << output;
  }
}

// Sixty messages come through whole and on their lines, however the runner's reads fall.
TEST_F(GccPluginTest, ManyMessagesStayWholeThroughTheRunner) {
  std::string source;
  std::string expected;
  for (int line = 1; line <= 60; ++line) {
    // Each function misses the semicolon before '}' on its own line, so message n must carry line
    // n.
    source += "int f" + std::to_string(line) + "(void) { return " + std::to_string(line) + " }\n";
    expected += "error: expected ‘;’ before ‘}’ token^&/" + std::to_string(line) + "\r\n";
  }
  // main is added so the link adds no missing-main error.
  source += "int main(void) { return 0; }\n";
  // Three builds, so differently split reads of the runner get exercised.
  for (int build = 0; build < 3; ++build) EXPECT_EQ(Analysis(CompilerOutputFor(source).c_str()), expected);
}

TEST_F(GccPluginTest, CompilerThatCannotBeStartedIsARow) {
  const std::string answer = Analysis(CompilerOutputFor("int main(void) { return 0; }\n", "/nonexistent/gcc").c_str());
  EXPECT_EQ(answer, "/bin/sh: 1: /nonexistent/gcc: not found^&/0\r\n");
}

// Slow: it reads 10 MB.
class GccPluginSlowTest : public GccPluginTest {};

TEST_F(GccPluginSlowTest, ReadsTenMegabytesToTheEnd) {
  std::string output;
  while (output.size() < 10 * 1024 * 1024) output += ": In function 'main':\n";
  output += ":9:1: error: last";
  EXPECT_EQ(Analysis(output.c_str()), "error: last^&/9\r\n");
}

}  // namespace
