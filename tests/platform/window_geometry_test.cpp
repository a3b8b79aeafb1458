/*
 * Tests how the window layer maps Win32 geometry onto Qt widgets. MoveWindow and SetWindowPos send
 * WM_SIZE only when the size changes, frame styles shrink the client rectangle by a fixed border
 * per side, and screen and client coordinates agree across nested parents. Stacking order and
 * reparenting follow their flags. The fixture owns a Qt top-level widget whose handle is the
 * parent of the Static children it creates, and RecordingSubclass records what a window receives,
 * so message counts can be checked.
 */
#include <gtest/gtest.h>

#include <QWidget>

#include "platform/window.h"
#include "tests/support/recording_subclass.h"

namespace {

using namespace platform;

// The client rectangle's origin is always 0,0, so right and bottom are the width and height.
QSize ClientSize(HWND window) {
  RECT rect;
  EXPECT_TRUE(GetClientRect(window, &rect));
  EXPECT_EQ(rect.left, 0);
  EXPECT_EQ(rect.top, 0);
  return QSize(rect.right, rect.bottom);
}

class WindowGeometry : public testing::Test {
 protected:
  QWidget top;
  HWND parent = WindowFromWidget(&top);

  HWND Static(HWND in, std::uint32_t style, std::uint32_t exStyle, QRect at) {
    return CreateWindowExA(exStyle, "static", "", style, at.x(), at.y(), at.width(), at.height(), in, nullptr,
                           nullptr, nullptr);
  }
};

TEST_F(WindowGeometry, MoveWindowSendsOneSizeMessagePerChangeShownOrNot) {
  for (const bool shown : {false, true}) {
    SCOPED_TRACE(shown ? "shown" : "hidden");
    // When top is hidden, the resize is held as a pending event until show, so the count is taken
    // after show in both rounds.
    top.setVisible(shown);
    const HWND window = Static(parent, WS_CHILD | WS_VISIBLE, 0, {0, 0, 50, 50});
    test::RecordingSubclass recorder(window);
    MoveWindow(window, 5, 5, 120, 80, TRUE);
    MoveWindow(window, 10, 10, 120, 80, TRUE);  // moved, not resized
    top.show();                                 // a pending resize event arrives now
    // Only the 50x50 to 120x80 change produced a WM_SIZE; the pure move added none.
    ASSERT_EQ(recorder.Received(WM_SIZE).size(), 1u);
    EXPECT_EQ(recorder.Received(WM_SIZE)[0].lParam, MAKELPARAM(120, 80));
    // The negative width is clamped to 0, which is a size change and so a second WM_SIZE.
    MoveWindow(window, 10, 10, -5, 30, TRUE);
    EXPECT_EQ(ClientSize(window), QSize(0, 30));
    EXPECT_EQ(recorder.Received(WM_SIZE).size(), 2u);
    DestroyWindow(window);
  }
}

TEST_F(WindowGeometry, FrameStylesShrinkTheClientRectangle) {
  struct Case {
    std::uint32_t style;
    std::uint32_t exStyle;
    int frame;
  };
  // Frame widths per side add up: WS_BORDER 1, CLIENTEDGE 2, STATICEDGE 1, DLGMODALFRAME 3; for
  // example CLIENTEDGE with DLGMODALFRAME gives 5, so 100x60 becomes 90x50.
  const Case cases[] = {
      {0, 0, 0},
      {WS_BORDER, 0, 1},
      {0, WS_EX_CLIENTEDGE, 2},
      {0, WS_EX_STATICEDGE, 1},
      {0, WS_EX_DLGMODALFRAME, 3},
      {0, WS_EX_CLIENTEDGE | WS_EX_DLGMODALFRAME, 5},
      {WS_BORDER, WS_EX_CLIENTEDGE, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.style << " " << c.exStyle);
    const HWND window = Static(parent, WS_CHILD | c.style, c.exStyle, {0, 0, 100, 60});
    EXPECT_EQ(ClientSize(window), QSize(100 - 2 * c.frame, 60 - 2 * c.frame));
    // A child sits in the client area: its client origin is inside the frame.
    const HWND child = Static(window, WS_CHILD, 0, {0, 0, 10, 10});
    RECT outer;
    RECT inner;
    GetWindowRect(window, &outer);
    GetWindowRect(child, &inner);
    // A child at client 0,0 lies exactly one frame width right of its parent's outer edge.
    EXPECT_EQ(inner.left - outer.left, c.frame);
    DestroyWindow(window);
  }
}

TEST_F(WindowGeometry, NewFrameShowsOnFrameChangedWithOneSizeMessage) {
  const HWND window = Static(parent, WS_CHILD, 0, {0, 0, 100, 60});
  const HWND child = Static(window, WS_CHILD, 0, {0, 0, 10, 10});
  test::RecordingSubclass recorder(window);
  SetWindowLongA(window, GWL_EXSTYLE, WS_EX_CLIENTEDGE);
  // Changing the ex-style alone leaves the client size as it was; SWP_FRAMECHANGED applies the
  // 2-pixel edge, giving 100-4 by 60-4 and one WM_SIZE.
  EXPECT_EQ(ClientSize(window), QSize(100, 60));  // not before SWP_FRAMECHANGED
  SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_FRAMECHANGED);
  EXPECT_EQ(ClientSize(window), QSize(96, 56));
  ASSERT_EQ(recorder.Received(WM_SIZE).size(), 1u);
  EXPECT_EQ(recorder.Received(WM_SIZE)[0].lParam, MAKELPARAM(96, 56));
  // The child's origin still maps to client 0,0, so it moved inward along with the frame.
  const QPoint origin = WidgetFromWindow(child)->mapToGlobal(QPoint(0, 0));
  POINT inWindow{origin.x(), origin.y()};
  ScreenToClient(window, &inWindow);
  EXPECT_EQ(inWindow.x, 0);  // the child kept its client position
  EXPECT_EQ(inWindow.y, 0);
}

TEST_F(WindowGeometry, RectanglesAndPointsAgreeAcrossParents) {
  top.move(200, 100);
  const HWND outer = Static(parent, WS_CHILD | WS_VISIBLE | WS_BORDER, 0, {10, 20, 100, 80});
  const HWND inner = Static(outer, WS_CHILD | WS_VISIBLE, 0, {5, 6, 30, 40});
  top.show();
  RECT rect;
  ASSERT_TRUE(GetWindowRect(inner, &rect));
  const QPoint topOrigin = top.mapToGlobal(QPoint(0, 0));
  // Trace: top's origin, plus outer's x 10, plus outer's 1-pixel border, plus inner's x 5.
  EXPECT_EQ(rect.left, topOrigin.x() + 10 + 1 + 5);
  EXPECT_EQ(rect.top, topOrigin.y() + 20 + 1 + 6);
  EXPECT_EQ(rect.right - rect.left, 30);
  EXPECT_EQ(rect.bottom - rect.top, 40);
  POINT corner{rect.left, rect.top};
  // outer's client area starts inside its border, so the corner maps back to inner's 5,6.
  ASSERT_TRUE(ScreenToClient(outer, &corner));
  EXPECT_EQ(corner.x, 5);
  EXPECT_EQ(corner.y, 6);
}

TEST_F(WindowGeometry, SetWindowPosKeepsWhatItsFlagsKeep) {
  const HWND window = Static(parent, WS_CHILD, 0, {1, 2, 30, 40});
  // SWP_NOSIZE keeps 30x40 while moving to 7,8, and SWP_SHOWWINDOW sets WS_VISIBLE; below,
  // SWP_NOMOVE keeps 7,8 while resizing and hiding.
  SetWindowPos(window, nullptr, 7, 8, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW);
  EXPECT_EQ(WidgetFromWindow(window)->geometry(), QRect(7, 8, 30, 40));
  EXPECT_TRUE(GetWindowLongA(window, GWL_STYLE) & WS_VISIBLE);
  SetWindowPos(window, nullptr, 0, 0, 50, 60, SWP_NOMOVE | SWP_NOZORDER | SWP_HIDEWINDOW);
  EXPECT_EQ(WidgetFromWindow(window)->geometry(), QRect(7, 8, 50, 60));
  EXPECT_FALSE(GetWindowLongA(window, GWL_STYLE) & WS_VISIBLE);
}

TEST_F(WindowGeometry, InsertAfterSetsTheStackingOrder) {
  const HWND a = Static(parent, WS_CHILD | WS_VISIBLE, 0, {0, 0, 10, 10});
  const HWND b = Static(parent, WS_CHILD | WS_VISIBLE, 0, {0, 0, 10, 10});
  const HWND c = Static(parent, WS_CHILD | WS_VISIBLE, 0, {0, 0, 10, 10});
  // This relies on every child of top being one of these windows.
  const auto order = [&] {
    std::vector<HWND> windows;
    for (QObject* child : top.children()) windows.push_back(WindowFromWidget(qobject_cast<QWidget*>(child)));
    return windows;  // bottom first
  };
  // Inserting after a puts c just below a, at the bottom of the list.
  SetWindowPos(c, a, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(order(), (std::vector<HWND>{c, a, b}));
  // HWND_TOP moves c to the end of the list, HWND_BOTTOM moves b to the front.
  SetWindowPos(c, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(order(), (std::vector<HWND>{a, b, c}));
  SetWindowPos(b, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(order(), (std::vector<HWND>{b, a, c}));
}

TEST_F(WindowGeometry, SetParentKeepsClientPositionAndVisibility) {
  const HWND first = Static(parent, WS_CHILD | WS_VISIBLE, 0, {0, 0, 100, 100});
  const HWND second = Static(parent, WS_CHILD | WS_VISIBLE | WS_BORDER, 0, {0, 0, 100, 100});
  const HWND child = Static(first, WS_CHILD | WS_VISIBLE, 0, {4, 5, 10, 10});
  EXPECT_EQ(SetParent(child, second), first);
  EXPECT_EQ(GetParent(child), second);
  // The client position 4,5 is kept, so the widget lands at 5,6 inside second's 1-pixel border,
  // and it stays visible.
  EXPECT_EQ(WidgetFromWindow(child)->geometry(), QRect(5, 6, 10, 10));
  EXPECT_TRUE(GetWindowLongA(child, GWL_STYLE) & WS_VISIBLE);
  // Parenting a window under its own descendant, or under an unknown handle, returns null and
  // leaves the parent as it was.
  EXPECT_EQ(SetParent(second, child), nullptr);  // no cycles
  EXPECT_EQ(SetParent(child, reinterpret_cast<HWND>(0x5555)), nullptr);
  EXPECT_EQ(GetParent(child), second);
}

}  // namespace
