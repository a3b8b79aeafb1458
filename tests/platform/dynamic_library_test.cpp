#include "platform/dynamic_library.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "platform/file_system.h"
#include "tests/support/temp_dir_fixture.h"

namespace {

using namespace platform;

constexpr char kMathLibrary[] = "libm.so.6";

TEST(DynamicLibrary, BindsAnExportByName) {
  const HMODULE library = LoadLibraryA(kMathLibrary);
  ASSERT_NE(library, nullptr);
  const auto cosine = reinterpret_cast<double (*)(double)>(GetProcAddress(library, "cos"));
  ASSERT_NE(cosine, nullptr);
  EXPECT_EQ(cosine(0.0), 1.0);
  EXPECT_EQ(GetProcAddress(library, "no_such_function"), nullptr);
  // libm uses the C library, whose functions are not libm's exports.
  for (const char* used : {"puts", "system", "malloc"}) EXPECT_EQ(GetProcAddress(library, used), nullptr) << used;
  EXPECT_TRUE(FreeLibrary(library));
}

TEST(DynamicLibrary, OrdinalsBindNothing) {
  const HMODULE library = LoadLibraryA(kMathLibrary);
  EXPECT_EQ(GetProcAddress(library, "#1"), nullptr);
  EXPECT_EQ(GetProcAddress(library, reinterpret_cast<const char*>(1)), nullptr);
  EXPECT_EQ(GetProcAddress(library, nullptr), nullptr);
  FreeLibrary(library);
}

TEST(DynamicLibrary, EachLoadIsUndoneByOneFree) {
  const HMODULE first = LoadLibraryA(kMathLibrary);
  const HMODULE second = LoadLibraryA(kMathLibrary);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(second, first);
  EXPECT_TRUE(FreeLibrary(first));
  EXPECT_NE(GetProcAddress(first, "cos"), nullptr);
  EXPECT_TRUE(FreeLibrary(first));
  EXPECT_FALSE(FreeLibrary(first));
  EXPECT_EQ(GetProcAddress(first, "cos"), nullptr);
}

TEST(DynamicLibrary, MissingLibrariesGiveNoHandle) {
  EXPECT_EQ(LoadLibraryA("/nonexistent/liblinker.so"), nullptr);
  EXPECT_EQ(LoadLibraryA(""), nullptr);
  EXPECT_EQ(LoadLibraryA(nullptr), nullptr);
  EXPECT_EQ(GetProcAddress(nullptr, "cos"), nullptr);
  EXPECT_FALSE(FreeLibrary(nullptr));
}

// The name is in the code page, as every path of the program; the file system spells it in UTF-8.
using DynamicLibraryPaths = TempDirTest;

// Each failure leaves its reason, the loader's own where the loader was asked.
TEST_F(DynamicLibraryPaths, AFailedCallLeavesItsReason) {
  const std::string chinese = PathOf("\xD6\xD0\xCE\xC4");  // "中文", in the code page
  ASSERT_EQ(mkdir(NativePath(chinese)->c_str(), 0755), 0);
  ASSERT_TRUE(WriteWholeFile(chinese + "/text.so", "not a shared object\n"));
  // A library copied only in part: the loader itself would end the process on it.
  ASSERT_TRUE(WriteWholeFile(chinese + "/cut.so", ReadWholeFile(TAVO_DIST_DIR "/liblinker.so")->substr(0, 3000)));
  const HMODULE math = LoadLibraryA(kMathLibrary);
  const struct {
    std::function<bool()> failingCall;
    std::string reasonHolds;
  } cases[] = {
      {[&] { return LoadLibraryA((chinese + "/missing.so").c_str()) == nullptr; },
       chinese + "/missing.so: cannot open shared object file"},
      {[&] { return LoadLibraryA((chinese + "/text.so").c_str()) == nullptr; }, chinese + "/text.so: "},
      {[&] { return LoadLibraryA((chinese + "/cut.so").c_str()) == nullptr; },
       chinese + "/cut.so: 文件不完整：它的 3000 字节在其文件头所指的部分之前就结束了"},
      {[&] { return LoadLibraryA(Dir().c_str()) == nullptr; }, Dir() + ": 不是普通文件，而是文件夹，不能载入"},
      {[] { return LoadLibraryA("") == nullptr; }, "没有给出文件名"},
      {[&] { return GetProcAddress(math, "no_such_function") == nullptr; }, "undefined symbol: no_such_function"},
      {[&] { return GetProcAddress(math, "puts") == nullptr; }, "找不到函数 puts（只有这个库所用的另一个库定义了它）"},
      {[&] { return GetProcAddress(math, "#1") == nullptr; }, "共享库没有序号"},
      {[] { return GetProcAddress(nullptr, "cos") == nullptr; }, "这个句柄没有对应已载入的库"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(c.failingCall()) << c.reasonHolds;
    EXPECT_NE(LastLibraryError().find(c.reasonHolds), std::string::npos) << LastLibraryError();
  }
  // A call that succeeds leaves the reason of the last failure.
  EXPECT_NE(GetProcAddress(math, "cos"), nullptr);
  EXPECT_NE(LastLibraryError().find("这个句柄没有对应已载入的库"), std::string::npos);
  FreeLibrary(math);
}

// A pipe, socket or device would block whoever opens it, the loader included: such a file is
// refused before anything opens it, links followed. Were it opened, this test would hang.
TEST_F(DynamicLibraryPaths, OnlyRegularFilesReachTheLoader) {
  ASSERT_EQ(mkfifo(PathOf("fifo.so").c_str(), 0644), 0);
  ASSERT_EQ(symlink(PathOf("fifo.so").c_str(), PathOf("link-to-fifo.so").c_str()), 0);
  ASSERT_EQ(symlink(PathOf("nowhere.so").c_str(), PathOf("dangling.so").c_str()), 0);
  const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(PathOf("socket.so").size(), sizeof address.sun_path);
  PathOf("socket.so").copy(address.sun_path, sizeof address.sun_path - 1);
  ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  const std::pair<std::string, std::string> cases[] = {
      {PathOf("fifo.so"), "不是普通文件，而是命名管道，不能载入"},
      {PathOf("link-to-fifo.so"), "不是普通文件，而是命名管道，不能载入"},
      {PathOf("socket.so"), "不是普通文件，而是套接字，不能载入"},
      {"/dev/null", "不是普通文件，而是设备文件，不能载入"},
      {PathOf("dangling.so"), "cannot open shared object file: No such file or directory"},  // the loader's words
  };
  for (const auto& [path, reason] : cases) {
    EXPECT_EQ(LoadLibraryA(path.c_str()), nullptr) << path;
    EXPECT_EQ(LastLibraryError(), path + ": " + reason);
  }
  close(listener);
}

TEST_F(DynamicLibraryPaths, LoadsALibraryFromAFolderWithAChineseName) {
  const std::string folder = PathOf("\xD6\xD0\xCE\xC4");  // "中文"
  const std::string native = *NativePath(folder);
  ASSERT_EQ(mkdir(native.c_str(), 0755), 0);
  ASSERT_EQ(symlink(TAVO_DIST_DIR "/liblinker.so", (native + "/liblinker.so").c_str()), 0);
  const HMODULE library = LoadLibraryA((folder + "/liblinker.so").c_str());
  ASSERT_NE(library, nullptr);
  EXPECT_NE(GetProcAddress(library, "BuildResource"), nullptr);
  FreeLibrary(library);
  EXPECT_EQ(LoadLibraryA((native + "/liblinker.so").c_str()), nullptr);  // UTF-8 bytes are no code-page path
}

}  // namespace
