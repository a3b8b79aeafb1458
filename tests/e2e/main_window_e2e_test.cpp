// The real tavo program on a real X display: started with a file argument inside a copy of the
// installation tree, its main window must appear with its title and the file's text, and close.
// The test starts its own Xvfb and stops it; xdotool clicks and types, xclip reads the clipboard.
#include <filesystem>

#include "xvfb_fixture.h"

namespace {

using namespace e2e;
using namespace std::chrono_literals;

// The file is in the code page; the clipboard gives the text back in UTF-8.
constexpr char kFileBytes[] = "int main() { /* \xC4\xE3\xBA\xC3 */ }\r\nreturn;\r\n";
const std::string kFileText = Utf8(u8"int main() { /* 你好 */ }\nreturn;\n");

class MainWindowOnXvfbTest : public XvfbTest {
 protected:
  // Starts tavo in a copy of the tree with the file open and waits until its editor, clicked
  // into, copies the file's text (everything stays selected); its main window, 0 when none came
  // or the editor never copied the text.
  Window StartWithTheFile(Child& tavo) {
    tree_ = CopyInstallationTree();
    std::ofstream(tree_ + "/hello world.c", std::ios::binary) << kFileBytes;
    if (!StartTavo(tavo, tree_, {"hello world.c"})) return 0;
    Window window = 0;
    WaitFor([&] { return (window = FindWindowByTitle(display_, Utf8(u8"Tavo 编辑器"))) != 0; }, 30s);
    std::string copied;
    if (window != 0 && !EditorCopies(window, kFileText, copied)) {
      ADD_FAILURE() << "the editor copied: " << copied;
      return 0;
    }
    return window;
  }

  std::string FileBytes() const {
    std::ifstream file(tree_ + "/hello world.c", std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
  }

  // The numbered sources that F5 writes.
  bool DebugHoldsASource() const {
    for (const auto& entry : std::filesystem::directory_iterator(tree_ + "/Debug")) {
      if (entry.path().extension() == ".c") return true;
    }
    return false;
  }

  std::string tree_;
};

const std::string kQuestion = Utf8(u8"Tavo询问");

// Moving about, selecting and copying change no text: closing asks nothing, and the file stays.
TEST_F(MainWindowOnXvfbTest, ShowsTheFileItWasStartedWithAndClosesWithoutAskingWhenOnlyReadAndCopied) {
  Child tavo;
  const Window window = StartWithTheFile(tavo);
  ASSERT_NE(window, 0u) << "no main window";
  PressKeysIn(window, "Down Down Up Right Left End Home Next Prior shift+Right ctrl+Home ctrl+End Escape ctrl+c");

  // Without a window manager, the close request goes straight to the window.
  SendCloseRequest(display_, window);
  const std::optional<int> status = tavo.WaitForExit(20s);
  ASSERT_TRUE(status.has_value()) << "tavo did not end: "
                                  << (FindWindowByTitle(display_, kQuestion) != 0 ? "it asked to save" : "");
  EXPECT_TRUE(WIFEXITED(*status));
  EXPECT_EQ(WEXITSTATUS(*status), 0);
  EXPECT_EQ(FileBytes(), kFileBytes);
}

// Behind the question whether to save, F3 would write the text the user is about to decline and
// F5 build it: both wait, and No leaves the file as it was.
TEST_F(MainWindowOnXvfbTest, HotKeysWaitWhileTheQuestionIsOpen) {
  Child tavo;
  const Window window = StartWithTheFile(tavo);
  ASSERT_NE(window, 0u) << "no main window";
  PressKeysIn(window, "ctrl+Home slash slash");

  SendCloseRequest(display_, window);
  const Window box = WaitForShownWindow(display_, kQuestion, 20s);
  ASSERT_NE(box, 0u) << "closing did not ask to save";
  PressKeysIn(box, "F3 F5 Escape");
  ASSERT_TRUE(HandledWhatCameBefore(display_, box, 20s)) << "tavo did not answer after the keys";
  ASSERT_TRUE(IsShown(display_, box)) << "Escape or a hot key answered the question";
  EXPECT_EQ(FileBytes(), kFileBytes) << "F3 saved behind the question";
  EXPECT_FALSE(DebugHoldsASource()) << "F5 built behind the question";
  PressKeysIn(box, "Tab space");  // No is the button after the default Yes
  const std::optional<int> status = tavo.WaitForExit(20s);
  ASSERT_TRUE(status.has_value()) << "tavo did not end after No";
  EXPECT_TRUE(WIFEXITED(*status));
  EXPECT_EQ(WEXITSTATUS(*status), 0);
  EXPECT_EQ(FileBytes(), kFileBytes);
  EXPECT_FALSE(DebugHoldsASource());
}

// Tab on lines selected with Shift+Down indents them, keeping their text; F3 writes that, and one
// undo and F3 write the file back as it was.
TEST_F(MainWindowOnXvfbTest, TabIndentsTheSelectedLinesAndOneUndoTakesItBack) {
  Child tavo;
  const Window window = StartWithTheFile(tavo);
  ASSERT_NE(window, 0u) << "no main window";
  PressKeysIn(window, "ctrl+Home shift+Down shift+Down Tab F3");
  const std::string indented = "\tint main() { /* \xC4\xE3\xBA\xC3 */ }\r\n\treturn;\r\n";
  EXPECT_TRUE(WaitFor([&] { return FileBytes() == indented; }, 20s)) << FileBytes();
  PressKeysIn(window, "ctrl+z F3");
  EXPECT_TRUE(WaitFor([&] { return FileBytes() == kFileBytes; }, 20s)) << FileBytes();

  SendCloseRequest(display_, window);
  ASSERT_TRUE(tavo.WaitForExit(20s).has_value()) << "tavo did not end after saving";
}

}  // namespace
