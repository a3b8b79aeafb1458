/*
 * Tests SciEditor, which puts an editing window inside a container window in a parent and keeps
 * the editing window filling the container's client area. Create defaults to 400 by 350 at 0,0,
 * and only arguments left out take defaults. Move, the placement properties, Visible and Border
 * act on the container and return 0 or the last value given. SendWindowMessage goes to the
 * container, while DirectCall reaches the component behind the editing window. The tests also
 * check that every call is harmless when Create failed, that two editors keep their windows apart,
 * and that destroying or copying a SciEditor leaves the windows working but the original's
 * handlers alone.
 */
#include "editor/sci_editor.h"

#include <Qsci/qsciscintillabase.h>
#include <gtest/gtest.h>

#include <QTest>
#include <memory>
#include <optional>

#include "editor_fixture.h"
#include "platform/window.h"
#include "tests/support/recording_subclass.h"

namespace {

using namespace platform;
using test::EditorFixture;
using test::RecordingHandler;

constexpr UINT SCI_GETREADONLY = QsciScintillaBase::SCI_GETREADONLY;
constexpr UINT SCI_SETREADONLY = QsciScintillaBase::SCI_SETREADONLY;
constexpr UINT SCI_GETMODEVENTMASK = QsciScintillaBase::SCI_GETMODEVENTMASK;

// Fields follow the order of the Left, Top, Width and Height properties, so a whole placement is
// checked at once.
struct Placement {
  int left, top, width, height;
  bool operator==(const Placement&) const = default;
};

Placement PlacementOf(SciEditor& editor) {
  return {editor.Left(), editor.Top(), editor.Width(), editor.Height()};
}

// The client rectangle always starts at 0,0, so right and bottom are the client width and height.
RECT ClientOf(HWND window) {
  RECT client;
  GetClientRect(window, &client);
  return client;
}

// Turns the editing window's screen corner into container client coordinates: it must be 0,0 and
// its size the client size, so any frame on the container lies outside it.
void ExpectEditingWindowFillsContainer(SciEditor& editor) {
  const RECT container = ClientOf(editor.GetContainerHandle());
  RECT editing;
  GetWindowRect(editor.GetEditorHandle(), &editing);
  POINT origin{editing.left, editing.top};
  ScreenToClient(editor.GetContainerHandle(), &origin);
  EXPECT_EQ(origin.x, 0);
  EXPECT_EQ(origin.y, 0);
  EXPECT_EQ(editing.right - editing.left, container.right);
  EXPECT_EQ(editing.bottom - editing.top, container.bottom);
}

using SciEditorTest = EditorFixture;

TEST_F(SciEditorTest, CreateWithOnlyAParentMakesAVisible400By350ContainerFilledByTheEditingWindow) {
  EXPECT_FALSE(editor.IsCreated());
  ASSERT_TRUE(editor.Create(parentWindow));
  EXPECT_TRUE(editor.IsCreated());
  const HWND container = editor.GetContainerHandle();
  EXPECT_EQ(GetParent(container), parentWindow);
  EXPECT_EQ(GetParent(editor.GetEditorHandle()), container);
  EXPECT_EQ(PlacementOf(editor), (Placement{0, 0, 400, 350}));
  EXPECT_TRUE(IsWindowVisible(container));
  EXPECT_TRUE(IsWindowVisible(editor.GetEditorHandle()));
  ExpectEditingWindowFillsContainer(editor);
  EXPECT_EQ(editor.DirectCall(SCI_GETMODEVENTMASK), 0x7FFFF);

  RECT screen;
  GetWindowRect(container, &screen);
  int left = -1, top = -1, right = -1, bottom = -1;
  // The container's rectangle in screen coordinates, frame included.
  editor.GetScreenRect(&left, &top, &right, &bottom);
  EXPECT_EQ(left, screen.left);
  EXPECT_EQ(right, screen.right);
  EXPECT_EQ(top, screen.top);
  EXPECT_EQ(bottom, screen.bottom);
  editor.GetScreenRect(nullptr, &top);  // only the values asked for are written
  EXPECT_EQ(top, screen.top);
}

TEST_F(SciEditorTest, OnlyMissingArgumentsTakeTheDefaults) {
  struct Case {
    const char* name;
    std::optional<int> x, y, width, height;
    Placement expected;
  };
  // A nullopt is a missing argument and takes its default (0 for x and y, 400 and 350 for the
  // size); a given 0 is kept, as in "the height missing", which becomes 10, 20, 0, 350.
  const Case cases[] = {
      {"the height missing", 10, 20, 0, std::nullopt, {10, 20, 0, 350}},
      {"the place missing", std::nullopt, std::nullopt, 300, 0, {0, 0, 300, 0}},
      {"zeros given are kept", 0, 0, 0, 0, {0, 0, 0, 0}},
      {"x and the width missing", std::nullopt, 5, std::nullopt, 200, {0, 5, 400, 200}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case makes its own editor, so earlier placements do not carry over.
    SciEditor other;
    ASSERT_TRUE(other.Create(parentWindow, c.x, c.y, c.width, c.height));
    EXPECT_EQ(PlacementOf(other), c.expected);
  }
}

TEST_F(SciEditorTest, VisibleReadsTheLastFlagGiven) {
  ASSERT_TRUE(editor.Create(parentWindow));
  // Visible reports the flag last given, not whether the window is shown: 0 before any call, and
  // the setter itself returns 0.
  EXPECT_EQ(editor.Visible(), 0) << "not yet set, although the windows are shown";
  EXPECT_EQ(editor.Visible(0), 0);
  EXPECT_FALSE(IsWindowVisible(editor.GetContainerHandle()));
  EXPECT_EQ(editor.Visible(), 0);
  EXPECT_EQ(editor.Visible(1), 0);
  EXPECT_TRUE(IsWindowVisible(editor.GetContainerHandle()));
  EXPECT_EQ(editor.Visible(), 1);
}

TEST_F(SciEditorTest, MoveAndThePositionPropertiesKeepTheValuesNotGiven) {
  ASSERT_TRUE(editor.Create(parentWindow, 5, 6, 300, 200));
  // A nullopt keeps that value: only the width changes, from 300 to 250.
  editor.Move(std::nullopt, std::nullopt, 250);
  EXPECT_EQ(PlacementOf(editor), (Placement{5, 6, 250, 200}));
  EXPECT_EQ(editor.Left(10), 0);
  EXPECT_EQ(PlacementOf(editor), (Placement{10, 6, 250, 200}));
  EXPECT_EQ(editor.Top(7), 0);
  EXPECT_EQ(editor.Height(120), 0);
  EXPECT_EQ(editor.Width(90), 0);
  EXPECT_EQ(PlacementOf(editor), (Placement{10, 7, 90, 120}));
  editor.Move(1, 2, 3, 4);
  EXPECT_EQ(PlacementOf(editor), (Placement{1, 2, 3, 4}));
  editor.Move(50, 60, 320, 240);
  ExpectEditingWindowFillsContainer(editor);
}

TEST_F(SciEditorTest, BorderTypesSetTheContainerFrame) {
  ASSERT_TRUE(editor.Create(parentWindow));
  const HWND container = editor.GetContainerHandle();
  const auto hasBorder = [&] { return (GetWindowLongA(container, GWL_STYLE) & WS_BORDER) != 0; };
  const auto edge = [&] { return GetWindowLongA(container, GWL_EXSTYLE); };

  // Border 5 sets WS_BORDER with no extended edge, and Border(5) returns nonzero.
  EXPECT_NE(editor.Border(5), 0) << "the refit's result";
  EXPECT_TRUE(hasBorder());
  EXPECT_EQ(edge(), 0);
  editor.Border(1);
  EXPECT_TRUE(hasBorder());
  EXPECT_EQ(edge(), WS_EX_CLIENTEDGE);
  // The client edge narrows the client area below 400, and the editing window must shrink with it.
  EXPECT_LT(ClientOf(container).right, 400) << "the frame takes room";
  ExpectEditingWindowFillsContainer(editor);
  EXPECT_EQ(editor.Border(), 1);

  editor.Border(0);
  EXPECT_FALSE(hasBorder());
  EXPECT_EQ(edge(), 0);
  EXPECT_EQ(editor.Border(), 0);
  ExpectEditingWindowFillsContainer(editor);

  // 4 and 9 both give the client edge with the modal frame; 9 also clears WS_BORDER, and Border()
  // returns 9 as given.
  editor.Border(4);
  EXPECT_EQ(edge(), WS_EX_CLIENTEDGE | WS_EX_DLGMODALFRAME);
  editor.Border(9);
  EXPECT_EQ(edge(), WS_EX_CLIENTEDGE | WS_EX_DLGMODALFRAME);
  EXPECT_FALSE(hasBorder());
  EXPECT_EQ(editor.Border(), 9);
}

TEST_F(SciEditorTest, SendWindowMessageGoesToTheContainerAndDirectCallToTheComponent) {
  ASSERT_TRUE(editor.Create(parentWindow));
  test::RecordingSubclass container(editor.GetContainerHandle());
  // The container records the message, but read-only stays 0, so it does not reach the component.
  editor.SendWindowMessage(SCI_SETREADONLY, 1);
  EXPECT_EQ(container.Received(SCI_SETREADONLY).size(), 1u);
  EXPECT_EQ(editor.DirectCall(SCI_GETREADONLY), 0);
  editor.DirectCall(SCI_SETREADONLY, 1);
  EXPECT_EQ(editor.DirectCall(SCI_GETREADONLY), 1);
}

TEST_F(SciEditorTest, CreateOnAParentWithoutWindowFailsAndLeavesEverythingAlone) {
  HWND gone;
  {
    // The widget is destroyed at the end of this block, so its handle no longer names a window.
    QWidget vanished;
    gone = WindowFromWidget(&vanished);
  }
  ASSERT_FALSE(IsWindow(gone));
  EXPECT_FALSE(editor.Create(gone));
  EXPECT_FALSE(editor.IsCreated());
  EXPECT_EQ(editor.GetContainerHandle(), nullptr);
  EXPECT_EQ(editor.GetEditorHandle(), nullptr);

  // After the failed Create every accessor and setter returns 0 or null and changes nothing.
  EXPECT_EQ(PlacementOf(editor), (Placement{0, 0, 0, 0}));
  EXPECT_EQ(editor.Left(10), 0);
  editor.Move(1, 2, 3, 4);
  EXPECT_EQ(editor.Border(5), 0);
  EXPECT_EQ(editor.Visible(1), 0);
  EXPECT_EQ(editor.SetZOrder(nullptr), 0);
  EXPECT_EQ(editor.SetParentWindow(parentWindow), nullptr);
  EXPECT_EQ(editor.SendWindowMessage(WM_SIZE), 0);
  EXPECT_EQ(editor.DirectCall(QsciScintillaBase::SCI_GETLENGTH), 0);
  EXPECT_EQ(editor.GetLength(), 0);
  EXPECT_TRUE(parent.findChildren<QWidget*>().isEmpty()) << "nothing was made in the parent";
}

TEST_F(SciEditorTest, TwoEditorsEachGetOnlyTheirOwnWindowsMessages) {
  CreateFocused();
  SciEditor second;
  // Placed at x=400 so the two containers do not overlap.
  ASSERT_TRUE(second.Create(parentWindow, 400, 0));
  RecordingHandler first, other;
  editor.SetEventHandler(EditorEventLeftButtonUp, first.Handler());
  second.SetEventHandler(EditorEventLeftButtonUp, other.Handler());

  SendMessageA(second.GetEditorHandle(), WM_LBUTTONUP, 0, 0);
  EXPECT_TRUE(first.calls.empty());
  EXPECT_EQ(other.calls.size(), 1u);

  SetText("one");
  // SetText acts on the fixture's editor only; the second keeps its own empty text.
  EXPECT_EQ(second.GetLength(), 0) << "each has its own component";
  second.Move(std::nullopt, std::nullopt, 200, 100);
  ExpectEditingWindowFillsContainer(second);
  EXPECT_EQ(PlacementOf(editor), (Placement{0, 0, 400, 350}));
}

TEST_F(SciEditorTest, DestroyedEditorsWindowsStillWork) {
  auto doomed = std::make_unique<SciEditor>();
  ASSERT_TRUE(doomed->Create(parentWindow));
  const HWND container = doomed->GetContainerHandle();
  const HWND editing = doomed->GetEditorHandle();
  RecordingHandler recorder;
  // A handler for every event id, each returning 1, so any call that still reached one would show
  // up.
  for (int id : EditorEventOrder) doomed->SetEventHandler(id, recorder.Handler(1));
  doomed.reset();

  MoveWindow(container, 0, 0, 200, 100, true);
  SetFocus(editing);
  QTest::keyClick(WidgetFromWindow(editing), Qt::Key_A);
  SendMessageA(editing, WM_CONTEXTMENU, 0, 0);
  SendMessageA(editing, WM_COMMAND, 107, 0);
  EXPECT_TRUE(recorder.calls.empty());
  EXPECT_EQ(SendMessageA(editing, QsciScintillaBase::SCI_GETLENGTH, 0, 0), 1)
      << "the key reached the component";
  // Destroying the editor leaves its windows, but clears the container's user data and stops every
  // handler call; keys still reach the component.
  EXPECT_EQ(GetWindowLongA(container, GWL_USERDATA), 0);
}

TEST_F(SciEditorTest, ACopysWindowsStayWithTheOriginal) {
  CreateFocused();
  RecordingHandler original, copied;
  editor.SetEventHandler(EditorEventLeftButtonUp, original.Handler());
  {
    // The copy shares the original's handles; a handler set on the copy is never called, and
    // destroying the copy leaves the original's handler in place.
    SciEditor copy(editor);
    EXPECT_EQ(copy.GetEditorHandle(), editor.GetEditorHandle());
    copy.SetEventHandler(EditorEventLeftButtonUp, copied.Handler());
    SendMessageA(editor.GetEditorHandle(), WM_LBUTTONUP, 0, 0);
  }
  SendMessageA(editor.GetEditorHandle(), WM_LBUTTONUP, 0, 0);
  EXPECT_TRUE(copied.calls.empty());
  EXPECT_EQ(original.calls.size(), 2u) << "destroying the copy left the original bound";
}

}  // namespace
