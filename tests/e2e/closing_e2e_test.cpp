// Closing the main window of the real tavo ends the process, whichever of its other windows is
// open beside it: none is left running alone, without an editor for its keys and buttons.
#include "xvfb_fixture.h"

namespace {

using namespace e2e;
using namespace std::chrono_literals;

struct Beside {
  const char* name;
  const char8_t* title;  // as the window shows it; one without a caption of its own shows the program's name
  const char* key;       // pressed in the main window to open it; none: the toolbar button below
  int toolbarX;          // the button's centre from the main window's left, as the default style draws the
                         // toolbar; 0: the window opens at a start without a file
};

void PrintTo(const Beside& beside, std::ostream* out) { *out << beside.name; }

class ClosingOnXvfbTest : public XvfbTest, public ::testing::WithParamInterface<Beside> {};

constexpr int kToolbarY = 34;

// Whether a shown top-level window has that title: the program keeps hidden windows of its own
// name, which the settings window, having no caption, shares.
bool ShownWindowTitled(Display* display, const std::string& title) {
  Window root = 0, parent = 0, *children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return false;
  bool found = false;
  for (unsigned int i = 0; i < count && !found; ++i) {
    found = IsShown(display, children[i]) && WindowTitle(display, children[i]) == title;
  }
  if (children != nullptr) XFree(children);
  return found;
}

TEST_P(ClosingOnXvfbTest, ClosingTheMainWindowEndsTavo) {
  const Beside& beside = GetParam();
  const std::string tree = CopyInstallationTree();
  const std::string text = "int main() { return 0; }\n";
  std::ofstream(tree + "/a.c", std::ios::binary) << "int main() { return 0; }\r\n";
  const bool withFile = beside.key != nullptr || beside.toolbarX != 0;
  Child tavo;
  ASSERT_TRUE(StartTavo(tavo, tree, withFile ? std::vector<std::string>{"a.c"} : std::vector<std::string>{}));
  const Window window = WaitForShownWindow(display_, Utf8(u8"Tavo 编辑器"), 30s);
  ASSERT_NE(window, 0u) << "no main window";
  std::string copied;
  if (withFile) {
    ASSERT_TRUE(EditorCopies(window, text, copied)) << "clipboard: " << copied;
  }
  if (beside.key != nullptr) {
    PressKeysIn(window, beside.key);
  } else if (beside.toolbarX != 0) {
    std::system(("xdotool mousemove --window " + std::to_string(window) + " " + std::to_string(beside.toolbarX) + " " +
                 std::to_string(kToolbarY) + " click 1")
                    .c_str());
  }
  ASSERT_TRUE(WaitFor([&] { return ShownWindowTitled(display_, Utf8(beside.title)); }, 20s)) << "it did not open";

  SendCloseRequest(display_, window);
  const std::optional<int> status = tavo.WaitForExit(20s);
  ASSERT_TRUE(status.has_value()) << "tavo went on running after its main window had closed";
  EXPECT_TRUE(WIFEXITED(*status));
  EXPECT_EQ(WEXITSTATUS(*status), 0);
}

// The start window comes only at a start without a file, whose empty untitled document closes by
// the road of unsaved text; the others stand beside a saved file.
INSTANTIATE_TEST_SUITE_P(Windows, ClosingOnXvfbTest,
                         ::testing::Values(Beside{"start", u8"开始", nullptr, 0},
                                           Beside{"search", u8"搜寻", "F4", 0},
                                           Beside{"signIn", u8"登录", nullptr, 16},
                                           Beside{"pluginManager", u8"插件管理", nullptr, 212},
                                           Beside{"settings", u8"tavo", nullptr, 237},
                                           Beside{"about", u8"关于", nullptr, 262}),
                         [](const ::testing::TestParamInfo<Beside>& info) { return std::string(info.param.name); });

}  // namespace
