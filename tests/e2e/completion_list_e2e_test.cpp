// The completion list in the real tavo on a real X display, keys typed one by one: once the
// learner has left the editor for the console of a build, a box or another window, the Enter
// typed back in the editor is a line break, not a choice from a list that stayed open.
#include "xvfb_fixture.h"

namespace {

using namespace e2e;
using namespace std::chrono_literals;

constexpr char kProgram[] = "int main()\r\n{\r\n  return 0;\r\n}\r\n";

// Where the learner goes between typing "//u" and pressing Enter; "" stays in the editor.
struct Leaving {
  const char* name;
  const char8_t* title;   // the window that comes in front
  const char* keyToOpen;   // pressed in the main window; none stays
  const char* keyToClose;  // pressed in that window; none: its close request
  const char* expected;    // the editor's last line and what follows it, as the clipboard gives it
};

void PrintTo(const Leaving& leaving, std::ostream* out) { *out << leaving.name; }

class CompletionListOnXvfbTest : public XvfbTest, public ::testing::WithParamInterface<Leaving> {};

void PressOneByOne(Window window, std::initializer_list<const char*> keys) {
  for (const char* key : keys) PressKeysIn(window, key);
}

// The editor's text with the line ends as the clipboard gives them.
std::string EditorText(Window window) {
  const std::string id = std::to_string(window);
  std::system(("xdotool windowfocus --sync " + id + " key ctrl+a ctrl+c").c_str());
  return WithoutCarriageReturns(CommandOutput("xclip -o -selection clipboard 2>/dev/null"));
}

TEST_P(CompletionListOnXvfbTest, EnterAfterComingBackTypesALineBreak) {
  const Leaving& leaving = GetParam();
  const std::string tree = CopyInstallationTree();
  const std::string file = tree + "/a.c";
  std::ofstream(file, std::ios::binary) << kProgram;
  Child tavo;
  ASSERT_TRUE(StartTavo(tavo, tree, {"a.c"}));
  Window window = 0;
  ASSERT_TRUE(WaitFor([&] { return (window = FindWindowByTitle(display_, Utf8(u8"Tavo 编辑器"))) != 0; }, 30s));
  std::string copied;
  ASSERT_TRUE(EditorCopies(window, WithoutCarriageReturns(kProgram), copied)) << "clipboard: " << copied;
  PressOneByOne(window, {"ctrl+End", "slash", "slash", "u"});

  if (leaving.keyToOpen != nullptr) {
    // The question before a save that would replace a file another program has changed.
    if (std::string(leaving.keyToOpen) == "F3") std::ofstream(file, std::ios::app) << "// changed elsewhere\r\n";
    PressKeysIn(window, leaving.keyToOpen);
    const Window opened = WaitForShownWindow(display_, Utf8(leaving.title), 60s);
    ASSERT_NE(opened, 0u) << "no window " << Utf8(leaving.title);
    if (leaving.keyToClose != nullptr) {
      PressKeysIn(opened, leaving.keyToClose);
    } else {
      SendCloseRequest(display_, opened);
    }
    ASSERT_TRUE(WaitFor([&] { return !IsShown(display_, opened); }, 20s)) << Utf8(leaving.title) << " stayed";
  }
  PressKeysIn(window, "Return");
  std::string text;
  EXPECT_TRUE(WaitFor([&] { return (text = EditorText(window)) == std::string("int main()\n{\n  return 0;\n}\n") + leaving.expected; }, 20s))
      << "the editor holds: " << text;
}

INSTANTIATE_TEST_SUITE_P(
    Leavings, CompletionListOnXvfbTest,
    ::testing::Values(
        // Staying in the editor, Enter takes the list's first word: the list was there to close.
        Leaving{"stays", u8"", nullptr, nullptr, "//uint64_t"},
        Leaving{"build", u8"Tavo调试", "F5", "space", "//u\n"},
        Leaving{"box", u8"Tavo询问", "F3", "Tab space", "//u\n"},
        Leaving{"window", u8"搜寻", "F4", nullptr, "//u\n"}),
    [](const ::testing::TestParamInfo<Leaving>& info) { return std::string(info.param.name); });

}  // namespace
