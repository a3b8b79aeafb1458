// Whatever Plugin/ holds, the program starts, the manager lists each file it cannot load with the
// reason, and the analysis box says why: a file that would block, crash or hang the loader is
// refused before this process opens or loads it. The damaged plug-ins are copies of one that
// the build makes, each with one value of its headers changed as a bad download or disk would.
#include <elf.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <functional>
#include <string>

#include "framework/list_view.h"
#include "ide/build_run.h"
#include "ide/config_ini.h"
#include "ide/plugin_manager_window.h"
#include "ide/plugin_manager_window_definition.h"
#include "platform/ini_file.h"
#include "program_fixture.h"

namespace {

std::string Sample(const std::string& kind) {
  return *platform::ReadWholeFile(std::string(TAVO_SAMPLE_PLUGINS) + "/" + kind + ".so");
}

template <class Record>
Record RecordAt(const std::string& bytes, std::size_t offset) {
  Record record{};
  std::memcpy(&record, bytes.data() + offset, sizeof record);
  return record;
}

// Where the program header of that type lies in the file.
std::size_t ProgramHeaderOffset(const std::string& elf, Elf64_Word type) {
  const auto header = RecordAt<Elf64_Ehdr>(elf, 0);
  for (std::size_t i = 0; i < header.e_phnum; ++i) {
    const std::size_t offset = header.e_phoff + i * sizeof(Elf64_Phdr);
    if (RecordAt<Elf64_Phdr>(elf, offset).p_type == type) return offset;
  }
  ADD_FAILURE() << "no program header of type " << type;
  return 0;
}

// Where the dynamic section's entry with that tag lies in the file.
std::size_t DynamicEntryOffset(const std::string& elf, Elf64_Sxword tag) {
  const auto dynamic = RecordAt<Elf64_Phdr>(elf, ProgramHeaderOffset(elf, PT_DYNAMIC));
  for (std::size_t offset = dynamic.p_offset; offset < dynamic.p_offset + dynamic.p_filesz; offset += sizeof(Elf64_Dyn)) {
    if (RecordAt<Elf64_Dyn>(elf, offset).d_tag == tag) return offset;
  }
  ADD_FAILURE() << "no dynamic entry with tag " << tag;
  return 0;
}

// One byte of the copy flipped: the fourth of an address, which moves it far past the mapping.
std::string Flipped(std::string elf, std::size_t addressOffset) {
  elf[addressOffset + 3] = static_cast<char>(elf[addressOffset + 3] ^ 0xff);
  return elf;
}

std::string WithDynamicAddressFlipped(Elf64_Sxword tag) {
  const std::string elf = Sample("default");
  return Flipped(elf, DynamicEntryOffset(elf, tag) + offsetof(Elf64_Dyn, d_un));
}

std::string WithDynamicHeaderFlipped() {
  const std::string elf = Sample("default");
  return Flipped(elf, ProgramHeaderOffset(elf, PT_DYNAMIC) + offsetof(Elf64_Phdr, p_vaddr));
}

void MakeSocket(const std::string& path) {
  const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(path.size(), sizeof address.sun_path);
  path.copy(address.sun_path, sizeof address.sun_path - 1);
  ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  close(listener);  // the socket file stays
}

struct BadFile {
  const char* name;
  std::function<void(const std::string& path)> make;
  const char* reason;  // how the manager's row and the analysis box begin their reason
};

void Write(const std::string& path, const std::string& bytes) { ASSERT_TRUE(platform::WriteWholeFile(path, bytes)); }

const BadFile kBadFiles[] = {
    {"fifo", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }, "不是普通文件，而是命名管道"},
    {"socket", MakeSocket, "不是普通文件，而是套接字"},
    {"dangling", [](const std::string& path) { ASSERT_EQ(symlink((path + ".gone").c_str(), path.c_str()), 0); },
     "cannot open shared object file: No such file or directory"},
    {"truncated", [](const std::string& path) { Write(path, Sample("default").substr(0, 2000)); }, "文件不完整"},
    {"string_table", [](const std::string& path) { Write(path, WithDynamicAddressFlipped(DT_STRTAB)); },
     "载入时异常结束（信号 11）"},
    {"init_array", [](const std::string& path) { Write(path, WithDynamicAddressFlipped(DT_INIT_ARRAY)); },
     "载入时异常结束（信号 11）"},
    {"dynamic_header", [](const std::string& path) { Write(path, WithDynamicHeaderFlipped()); }, "载入时异常结束（信号 11）"},
    {"crashing_end", [](const std::string& path) { Write(path, Sample("crashing_end")); }, "载入时异常结束（信号 11）"},
};

class BadPluginFileTest : public ProgramTest, public ::testing::WithParamInterface<BadFile> {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    // In both plug-in folders: the start's scan reads one, the manager and the analysis the other.
    for (const std::string& folder : {PathOf("Plugin"), ProgramPath("Plugin")}) {
      ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
      GetParam().make(folder + "/bad.so");
      Write(folder + "/sample.so", Sample("default"));
    }
    platform::WritePrivateProfileStringA(kOutputSection, kAnalysisPluginKey, "bad.so", PathOf("config.ini"));
  }

  static framework::ListView* List() { return PluginManagerWindow->Find<framework::ListView>(kPluginList); }
};

TEST_P(BadPluginFileTest, TheProgramStartsAndSaysWhyItDoesNotLoadTheFile) {
  EXPECT_EQ(RunProgram([this] {
              // The start went on to the good plug-in's entries.
              ASSERT_EQ(PluginMenuTable.size(), 3u);
              EXPECT_EQ(PluginMenuTable[0].DllFile, "sample.so");
              LoadPluginManagerWindow();
              ASSERT_EQ(List()->RowCount(), 2);
              EXPECT_EQ(List()->Cell(0, PluginColumnDll), "bad.so");
              EXPECT_EQ(List()->Cell(0, PluginColumnName), "无法载入");
              EXPECT_TRUE(List()->Cell(0, PluginColumnDescription).starts_with(GetParam().reason))
                  << List()->Cell(0, PluginColumnDescription);
              EXPECT_EQ(List()->Cell(1, PluginColumnName), "sample");
              AnalyseBuildOutput("\r\nerror", "");
              ASSERT_EQ(dialogs_.size(), 1u);
              EXPECT_NE(dialogs_[0].text.find(std::string("\r\n原因：") + GetParam().reason), std::string::npos)
                  << dialogs_[0].text;
            }),
            0);
}

INSTANTIATE_TEST_SUITE_P(Files, BadPluginFileTest, ::testing::ValuesIn(kBadFiles),
                         [](const ::testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

using PluginFolderTest = ProgramTest;

// A folder named like a plug-in is no file: the scans pass it by, as they always have.
TEST_F(PluginFolderTest, AFolderNamedLikeAPluginIsPassedBy) {
  for (const std::string& folder : {PathOf("Plugin"), ProgramPath("Plugin"), ProgramPath("Plugin/folder.so")}) {
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
  }
  RunProgram([] {
    EXPECT_TRUE(PluginMenuTable.empty());
    LoadPluginManagerWindow();
    EXPECT_EQ(PluginManagerWindow->Find<framework::ListView>(kPluginList)->RowCount(), 0);
  });
}

class HangingPluginSlowTest : public ProgramTest {};

// A plug-in whose start-up never ends holds the program a few seconds at most.
TEST_F(HangingPluginSlowTest, IsEndedAndListedWithTheReason) {
  ASSERT_EQ(mkdir(ProgramPath("Plugin").c_str(), 0755), 0);
  Write(ProgramPath("Plugin/hangs.so"), Sample("hanging_start"));
  RunProgram([] {
    LoadPluginManagerWindow();
    framework::ListView* list = PluginManagerWindow->Find<framework::ListView>(kPluginList);
    ASSERT_EQ(list->RowCount(), 1);
    EXPECT_EQ(list->Cell(0, PluginColumnDescription), "载入时超过 5 秒没有结束，已终止");
  });
}

}  // namespace
