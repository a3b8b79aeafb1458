/*
 * Tests the platform file layer in a temporary folder: whole-file reads and writes, deletion and
 * existence checks, case-insensitive resolution of data file names, how names are stored on disk,
 * pattern searches and path cleanup. The FileSystem fixture builds folders and files under the
 * test's folder. It lists directory entries with readdir, so tests see the names actually stored
 * on disk, apart from the resolution that the platform functions apply.
 */
#include "platform/file_system.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QString>
#include <algorithm>
#include <memory>

#include "platform/code_page.h"
#include "tests/support/temp_dir_fixture.h"

namespace {

using namespace std::string_literals;
using platform::ReadWholeFile;
using platform::WriteWholeFile;

class FileSystem : public TempDirTest {
 protected:
  void MakeFolder(const std::string& name) {
    ASSERT_EQ(mkdir(PathOf(name).c_str(), 0755), 0);
  }
  void MakeFile(const std::string& name, const std::string& bytes = "x") {
    ASSERT_TRUE(WriteWholeFile(PathOf(name), bytes));
  }
  // The folder's entries as the directory yields them, with their names as stored on disk.
  std::vector<std::string> Entries(const std::string& folder) {
    std::vector<std::string> names;
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(PathOf(folder).c_str()), closedir);
    // The condition also stops when opendir failed, so a missing folder yields an empty list
    // instead of a null dereference.
    while (const dirent* entry = dir ? readdir(dir.get()) : nullptr) {
      const std::string name = entry->d_name;
      if (name != "." && name != "..") names.push_back(name);
    }
    return names;
  }
};

TEST_F(FileSystem, ReadsBackExactlyTheBytesWritten) {
  EXPECT_FALSE(ReadWholeFile(PathOf("missing.txt")).has_value());
  MakeFile("empty.txt", "");
  ASSERT_TRUE(ReadWholeFile(PathOf("empty.txt")).has_value()) << "empty is not missing";
  EXPECT_EQ(*ReadWholeFile(PathOf("empty.txt")), "");

  // The content mixes CR LF, an embedded NUL (kept only because the s suffix builds a std::string)
  // and non-ASCII bytes, plus 200000 more bytes. Text-mode translation, C-string truncation or a
  // short read would each change what comes back.
  const std::string bytes = "line\r\n\0\xD6\xD0\n"s + std::string(200000, 'z');
  MakeFile("data.bin", bytes);
  EXPECT_EQ(ReadWholeFile(PathOf("data.bin")), bytes);
  MakeFile("data.bin", "short");
  EXPECT_EQ(ReadWholeFile(PathOf("data.bin")), "short") << "overwriting truncates";

  EXPECT_FALSE(ReadWholeFile(Dir()).has_value()) << "a folder is not a file";
  ASSERT_EQ(mkfifo(PathOf("pipe").c_str(), 0644), 0);
  // Opening a FIFO for reading with no writer normally blocks; ReadWholeFile must refuse it and
  // return at once.
  EXPECT_FALSE(ReadWholeFile(PathOf("pipe")).has_value()) << "a pipe without a writer does not block";
  EXPECT_FALSE(WriteWholeFile(PathOf("no-folder/a.txt"), "x")) << "no folder is created";
}

TEST_F(FileSystem, DeletesAndTestsExistence) {
  EXPECT_TRUE(WriteWholeFile(PathOf("recent.txt"), "a\r\n"));
  EXPECT_TRUE(platform::PathExists(PathOf("recent.txt")));
  EXPECT_TRUE(platform::DeleteFile(PathOf("recent.txt")));
  EXPECT_FALSE(platform::PathExists(PathOf("recent.txt")));
  EXPECT_FALSE(platform::DeleteFile(PathOf("recent.txt")));
}

TEST_F(FileSystem, DataFileNamesIgnoreLetterCase) {
  MakeFolder("Syntax");
  MakeFile("Syntax/Key.txt", "int ");
  EXPECT_EQ(ReadWholeFile(PathOf("syntax/key.txt")), "int ");
  EXPECT_EQ(platform::ResolveFileName(PathOf("SYNTAX/KEY.TXT")), PathOf("Syntax/Key.txt"));

  // Written in another case, the name resolves to the existing Key.txt, so the folder keeps one
  // entry instead of two names differing only by case.
  MakeFile("syntax/key.TXT", "char ");
  EXPECT_EQ(Entries("Syntax"), std::vector<std::string>{"Key.txt"}) << "one file, overwritten";
  EXPECT_EQ(ReadWholeFile(PathOf("Syntax/Key.txt")), "char ");

  MakeFile("syntax/New.txt", "");
  EXPECT_EQ(Entries("Syntax").size(), 2u) << "a new file goes into the existing folder";
  EXPECT_EQ(platform::ResolveFileName(PathOf("nothing/here.txt")), PathOf("nothing/here.txt"));

  // The exact path creates key.txt beside Key.txt. From then on, resolution prefers an exact
  // spelling when one exists.
  FILE* exact = fopen(PathOf("Syntax/key.txt").c_str(), "w");  // bypasses the resolution
  ASSERT_NE(exact, nullptr);
  fclose(exact);
  EXPECT_EQ(ReadWholeFile(PathOf("Syntax/key.txt")), "") << "the exact spelling wins";
  EXPECT_EQ(ReadWholeFile(PathOf("Syntax/Key.txt")), "char ");
}

TEST_F(FileSystem, ChineseNamesAreStoredInTheFileSystemEncoding) {
  // On disk the name must appear as UTF-8 bytes, and FindFiles must hand it back in the code page.
  MakeFile("中文.c", "x");  // a GBK literal
  EXPECT_EQ(Entries(""), std::vector<std::string>{"\xE4\xB8\xAD\xE6\x96\x87.c"});
  EXPECT_EQ(platform::FindFiles(PathOf("*.c")), std::vector<std::string>{"中文.c"});
}

TEST_F(FileSystem, FindsFilesByPatternInDirectoryOrder) {
  MakeFolder("Example");
  for (const char* name : {"b.c", "A.C", "a.cpp", "readme", "中.c", "x.c.bak", "ab.c"})
    MakeFile("Example/"s + name);
  MakeFolder("Example/folder.c");

  struct Case {
    const char* pattern;
    // The folder folder.c never appears, since folders do not match. "?.c" matches 中.c, so ? takes
    // one character even when it spans several bytes. "A.C" precedes "ab.c" because, folded, '.'
    // sorts before 'b'.
    std::vector<std::string> expected;  // in the search's order: by name, case folded
  } cases[] = {
      {"*.c", {"A.C", "ab.c", "b.c", "中.c"}},
      {"?.c", {"A.C", "b.c", "中.c"}},
      {"a*", {"A.C", "a.cpp", "ab.c"}},
      {"*", {"A.C", "a.cpp", "ab.c", "b.c", "readme", "x.c.bak", "中.c"}},
      {"*.C*", {"A.C", "a.cpp", "ab.c", "b.c", "x.c.bak", "中.c"}},
      {"README", {"readme"}},
      {"*.h", {}},
  };
  for (const auto& c : cases) {
    // The lower-case "example" resolves to the folder "Example".
    EXPECT_EQ(platform::FindFiles(PathOf("example/"s + c.pattern)), c.expected) << c.pattern;
  }
  EXPECT_TRUE(platform::FindFiles(PathOf("missing/*.c")).empty());
}

TEST(FullPath, MakesPathsAbsoluteAndClean) {
  const std::string cwd = platform::WorkingDirectory();
  const struct {
    std::string path, expected;
  } cases[] = {
      {"/a/b/../c/./d.c", "/a/c/d.c"}, {"/a//b/", "/a/b"}, {"/..", "/"},
      {"x.c", cwd + "/x.c"},           {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::FullPath(c.path), c.expected) << c.path;
}

TEST(Directories, AreTheWorkingAndTheProgramDirectory) {
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  // The raw getcwd result can be compared only because an ASCII path is spelled the same in the
  // code page and in UTF-8.
  EXPECT_EQ(platform::WorkingDirectory(), cwd);  // the build tree's path is ASCII
  EXPECT_TRUE(platform::PathExists(platform::ProgramDirectory() + "/test_platform"));
}

}  // namespace
