#include <gtest/gtest.h>
#include <sys/stat.h>

#include <set>
#include <string>

#include "commands_fixture.h"
#include "framework/message_box.h"
#include "ide/commands.h"
#include "ide/documents.h"
#include "ide/main_menu.h"
#include "ide/plugins.h"
#include "platform/file_system.h"
#include "platform/menu.h"
#include "program_fixture.h"

namespace {

// The entries close the Edit menu, after its own items.
int FirstPluginItem() {
  return platform::GetMenuItemCount(MenuHandles[kEditMenuPosition]) - static_cast<int>(PluginMenuTable.size());
}

// The bar's own command ids that fall in the range plug-in entries draw from.
std::set<int> FixedIdsInPluginRange() {
  std::set<int> ids;
  for (const Command& command : CommandTable()) {
    if (command.menuId && *command.menuId >= kPluginCommandIdFirst && *command.menuId <= kPluginCommandIdLast)
      ids.insert(*command.menuId);
  }
  return ids;
}

class PluginMenuTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    ASSERT_EQ(mkdir(PathOf("Plugin").c_str(), 0755), 0);
    ASSERT_EQ(mkdir(ProgramPath("Plugin").c_str(), 0755), 0);
  }

  void AddSample(const std::string& folder, const std::string& kind, const std::string& name) {
    const std::string sample = std::string(TAVO_SAMPLE_PLUGINS) + "/" + kind + ".so";
    ASSERT_TRUE(platform::WriteWholeFile(folder + "/Plugin/" + name, *platform::ReadWholeFile(sample)));
  }
};

TEST_F(PluginMenuTest, TheBasePluginFolderGivesTheMenuEntries) {
  for (const char* kind : {"no_plugin_in", "five_fields", "empty_menu", "long_info", "null_info", "no_show"}) {
    AddSample(Dir(), kind, std::string(kind) + ".so");
  }
  AddSample(Dir(), "default", "sample.so");
  AddSample(ProgramPath(""), "default", "elsewhere.so");
  WriteBaseFile("Plugin/text.so", "not a shared object\n");
  RunProgram([] {
    const struct {
      const char* caption;
      const char* function;
    } expected[] = {{"Upper", "Upper"}, {"Empty", "Empty"}, {"Nameless", ""},  // no_show.so
                    {"Upper", "Upper"}, {"Empty", "Empty"}, {"Nameless", ""}};  // sample.so
    ASSERT_EQ(PluginMenuTable.size(), std::size(expected));
    for (std::size_t i = 0; i < PluginMenuTable.size(); ++i) {
      EXPECT_EQ(PluginMenuTable[i].Caption, expected[i].caption) << i;
      EXPECT_EQ(PluginMenuTable[i].FunctionName, expected[i].function) << i;
      EXPECT_EQ(PluginMenuTable[i].DllFile, i < 3 ? "no_show.so" : "sample.so") << i;
    }
  });
}

TEST_F(PluginMenuTest, AnEntryAddsItsResultAtTheCaret) {
  AddSample(Dir(), "default", "sample.so");
  RunProgram([this] {
    const struct {
      int item;
      bool selected;
      const char* text;
    } cases[] = {
        {0, true, "ab<ab>c"},  // Upper, with "ab" selected
        {0, false, "ab<>c"},   // Upper, nothing selected
        {1, true, "abc"},      // Empty gives the empty text
        {2, true, "abc"},      // Nameless names no export, and a box says so
    };
    for (const auto& c : cases) {
      Editor->SetText("abc");
      Editor->SetSel(c.selected ? 0 : 2, 2);
      MarkDocumentSaved();
      ChooseFromMenuBar(1, FirstPluginItem() + c.item);
      EXPECT_EQ(EditorText(), c.text) << c.item;
      EXPECT_EQ(IsSaved, std::string(c.text) == "abc" ? 1 : 0) << c.item;
    }
    // An id that no entry has runs nothing.
    RunPluginMenuCommand(-1);
    EXPECT_EQ(EditorText(), "abc");
    EXPECT_EQ(dialogs_.size(), 1u);
  });
}

// The entry of a function that the plug-in lacks, or of a plug-in that is gone, says which
// function of which plug-in it could not find; the program goes on and the entry stays.
TEST_F(PluginMenuTest, AnEntryWhoseFunctionCannotBeFoundSaysSo) {
  AddSample(Dir(), "missing_function", "missing.so");
  RunProgram([this] {
    ASSERT_EQ(PluginMenuTable.size(), 2u);
    Editor->SetText("abc");
    ChooseFromMenuBar(1, FirstPluginItem() + 1);
    ASSERT_EQ(dialogs_.size(), 1u);
    EXPECT_EQ(dialogs_[0].text, "插件“missing.so”中找不到函数“Gone”。\r\n原因：undefined symbol: Gone");
    EXPECT_EQ(dialogs_[0].style, framework::MB_ICONERROR);
    ChooseFromMenuBar(1, FirstPluginItem());  // its other entry still works
    EXPECT_EQ(EditorText(), "<>abc");
    ASSERT_TRUE(platform::DeleteFile(PathOf("Plugin/missing.so")));
    FreeKeptPluginLibraries();
    ChooseFromMenuBar(1, FirstPluginItem());
    ASSERT_EQ(dialogs_.size(), 2u);
    EXPECT_EQ(dialogs_[1].text, "无法载入插件“missing.so”，找不到函数“Upper”。\r\n原因：cannot open shared object file: No "
                                "such file or directory");
    EXPECT_TRUE(endCodes_.empty());
  });
}

// Ids are drawn again until they are neither fixed ones nor taken by an earlier entry, as long
// as free ones remain.
TEST_F(PluginMenuTest, EveryEntryGetsAnIdOfItsOwn) {
  const std::set<int> fixedInRange = FixedIdsInPluginRange();
  ASSERT_FALSE(fixedInRange.empty());
  const std::size_t freeIds = kPluginCommandIdLast - kPluginCommandIdFirst + 1 - fixedInRange.size();
  InitAppGlobals();
  MainWindow = CreateMainWindow();
  ASSERT_NE(MainWindow, nullptr);
  PluginMenuTable.assign(freeIds + 1, {"p", "p.so", "P"});
  BuildMainMenu();
  std::set<int> ids;
  for (std::size_t i = 0; i < freeIds; ++i) {
    const int id = PluginMenuTable[i].CommandId;
    EXPECT_TRUE(ids.insert(id).second) << id;
    EXPECT_FALSE(fixedInRange.contains(id)) << id;
  }
  EXPECT_GE(PluginMenuTable.back().CommandId, kPluginCommandIdFirst);
}

}  // namespace
