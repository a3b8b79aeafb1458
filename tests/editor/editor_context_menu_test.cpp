/*
 * Tests how the editor answers a context menu request (WM_CONTEXTMENU) under each popup menu mode
 * given to SetPopupMenu. Mode 1 builds a built-in edit menu, 0 and -1 show no menu, a menu handle
 * shows that menu, and any other value passes the request on. The fixture swaps in a popup answer
 * through SetPopupMenuAnswer that records each menu and its items and returns a preset choice, so
 * no menu loop runs. A chosen command goes to the EditorEventContextMenuCommand handler, whose
 * result decides whether a built-in command acts.
 */
#include <Qsci/qsciscintillabase.h>
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QContextMenuEvent>
#include <QTimer>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "editor/sci_editor.h"
#include "editor_fixture.h"
#include "platform/menu.h"
#include "platform/window.h"
#include "tests/support/recording_subclass.h"

namespace {

using namespace platform;
using test::EditorFixture;
using test::RecordingHandler;

constexpr UINT SCI_GETSELECTIONEND = QsciScintillaBase::SCI_GETSELECTIONEND;
constexpr UINT SCI_EMPTYUNDOBUFFER = QsciScintillaBase::SCI_EMPTYUNDOBUFFER;

// One menu entry as read back; the defaulted equality lets a whole menu be checked with one
// expectation.
struct Item {
  UINT id;
  std::string caption;
  bool separator;
  bool greyed;
  bool operator==(const Item&) const = default;
};

std::vector<Item> ItemsOf(HMENU menu) {
  std::vector<Item> items;
  for (int position = 0; position < GetMenuItemCount(menu); ++position) {
    // The buffer holds 63 bytes of caption, so a longer caption is cut there.
    char caption[64] = {};
    GetMenuStringA(menu, static_cast<UINT>(position), caption, sizeof caption, MF_BYPOSITION);
    const UINT state = GetMenuState(menu, static_cast<UINT>(position), MF_BYPOSITION);
    items.push_back(
        {GetMenuItemID(menu, position), caption, (state & MF_SEPARATOR) != 0, (state & MF_GRAYED) != 0});
  }
  return items;
}

class EditorContextMenu : public EditorFixture {
 protected:
  void SetUp() override {
    EditorFixture::SetUp();
    CreateFocused();
  }
  // Clears the answer so the callback, which captures this, is not called after the fixture is
  // gone.
  void TearDown() override { SetPopupMenuAnswer({}); }

  // Asks for the context menu the way the keyboard does, answering it with choice.
  LRESULT RequestMenu(std::optional<UINT> choice = std::nullopt) {
    SetPopupMenuAnswer([this, choice](HMENU menu) {
      shown.push_back(menu);
      shownItems = ItemsOf(menu);
      return choice;
    });
    // An lParam of (-1, -1) is the keyboard form of the request, with no mouse position. The
    // result is nonzero when a menu was shown and 0 when the request was passed on.
    return SendMessageA(editor.GetEditorHandle(), WM_CONTEXTMENU, 0, MAKELPARAM(-1, -1));
  }

  // The greyed ones among the built-in commands.
  std::vector<UINT> Greyed() const {
    std::vector<UINT> greyed;
    for (const Item& item : shownItems)
      if (item.greyed) greyed.push_back(item.id);
    return greyed;
  }

  // Every menu handle shown, in order; shownItems holds only the items of the last one.
  std::vector<HMENU> shown;
  std::vector<Item> shownItems;
};

TEST_F(EditorContextMenu, TheBuiltInMenuHoldsTheEditCommandsInOrder) {
  editor.SetPopupMenu(1);
  EXPECT_NE(RequestMenu(), 0);
  // In the freshly created editor every command but paste (105) and select all (107) is greyed;
  // separators read back as id 100 with no caption.
  const std::vector<Item> expected = {
      {101, "撤销", false, true}, {102, "重做", false, true}, {100, "", true, false},
      {103, "剪切", false, true}, {104, "复制", false, true}, {105, "粘贴", false, false},
      {106, "删除", false, true}, {100, "", true, false},     {107, "全选", false, false},
  };
  EXPECT_EQ(shownItems, expected);

  // A second request builds a new menu, so shown[0] must no longer be a valid menu.
  RequestMenu();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_FALSE(IsMenu(shown[0])) << "the previous built-in menu is destroyed";
  EXPECT_TRUE(IsMenu(shown[1]));
}

TEST_F(EditorContextMenu, BuiltInItemsAreGreyedByTheEditorsState) {
  editor.SetPopupMenu(1);
  struct Case {
    const char* text;
    int anchor, caret;
    std::vector<UINT> greyed;
  };
  // A line end is not a character to delete: with the caret at 1, both "a\r\nb" and "a\nb" grey
  // delete (106), as "abc" does with the caret at 3.
  const Case cases[] = {
      {"abc", 3, 3, {101, 102, 103, 104, 106}},  // caret at the end of the text
      {"abc", 0, 0, {101, 102, 103, 104}},       // a character to delete
      {"a\r\nb", 1, 1, {101, 102, 103, 104, 106}},
      {"a\nb", 1, 1, {101, 102, 103, 104, 106}},
      {"abc", 0, 2, {101, 102}},
  };
  for (const Case& c : cases) {
    SetText(c.text);
    // Empties the undo history so that SetText's own change does not enable undo (101).
    editor.DirectCall(SCI_EMPTYUNDOBUFFER);
    editor.SetSel(c.anchor, c.caret);
    RequestMenu();
    EXPECT_EQ(Greyed(), c.greyed) << c.text << " " << c.anchor << "-" << c.caret;
  }

  SetText("abc");
  editor.DirectCall(SCI_EMPTYUNDOBUFFER);
  editor.SetSel(0, 0);
  // Typing X at 0 gives "Xabc" with the caret at 1: undo is enabled and there is a character to
  // delete. After the undo, redo is enabled instead.
  QTest::keyClick(Component(), Qt::Key_X);
  RequestMenu();
  EXPECT_EQ(Greyed(), (std::vector<UINT>{102, 103, 104})) << "after an edit";
  editor.Undo();
  RequestMenu();
  EXPECT_EQ(Greyed(), (std::vector<UINT>{101, 103, 104})) << "after its undo";
}

TEST_F(EditorContextMenu, TheContextMenuCommandHandlerDecidesWhetherACommandActs) {
  editor.SetPopupMenu(1);
  const std::optional<int> results[] = {std::nullopt, 0, 1, 2};
  for (const std::optional<int> result : results) {
    SetText("abc");
    editor.SetSel(0, 0);
    RecordingHandler recorder;
    editor.SetEventHandler(EditorEventContextMenuCommand, result ? recorder.Handler(*result) : nullptr);
    RequestMenu(107);
    // A nullopt result means no handler is set, and nullopt != 0 holds, so select all acts then as
    // it does for 1 and 2. Only 0 stops it, leaving the selection end at 0 instead of 3.
    const bool acted = result != 0;
    EXPECT_EQ(editor.DirectCall(SCI_GETSELECTIONEND), acted ? 3 : 0)
        << "handler result " << result.value_or(999);
    if (result) {
      EXPECT_EQ(recorder.calls, (std::vector<EditorEventArgs>{{107}}));
    }
  }
}

TEST_F(EditorContextMenu, CommandsOutsideTheMenuGoOnlyToTheHandler) {
  SetText("abc");
  RecordingHandler recorder;
  editor.SetEventHandler(EditorEventContextMenuCommand, recorder.Handler(1));
  // The high word of 1 makes this wParam differ from 107, so select all does not run, yet the
  // handler gets the whole value. A nonzero lParam marks a message from a control, which reaches
  // no handler.
  SendMessageA(editor.GetEditorHandle(), WM_COMMAND, 107 | (1 << 16), 0);  // compared whole
  SendMessageA(editor.GetEditorHandle(), WM_COMMAND, 107, 1234);           // from a control
  EXPECT_EQ(editor.DirectCall(SCI_GETSELECTIONEND), 0);
  EXPECT_EQ(recorder.calls, (std::vector<EditorEventArgs>{{107 | (1 << 16)}}));
}

TEST_F(EditorContextMenu, WithoutAMenuModeNoMenuIsShownAtAll) {
  for (const std::intptr_t mode : {0, -1}) {
    editor.SetPopupMenu(mode);
    EXPECT_EQ(RequestMenu(), 0);
    EXPECT_TRUE(shown.empty());

    // A right click must not reach the component's own menu either. Sending the request is
    // synchronous: a menu shown with a loop of its own is closed by the timer and seen there, a
    // menu shown without one is open once the request returns.
    bool popupOpened = false;
    // A menu with its own loop blocks sendEvent, so only this timer can see it and close it.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
      if (QWidget* popup = QApplication::activePopupWidget()) {
        popupOpened = true;
        popup->close();
      }
    });
    closer.start(10);
    test::RecordingSubclass recorder(editor.GetEditorHandle());
    QWidget* viewport = static_cast<QAbstractScrollArea*>(Component())->viewport();
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(10, 10),
                              viewport->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(viewport, &request);
    // Exactly one WM_CONTEXTMENU shows the Qt event was turned into the message and not handled by
    // the component itself.
    EXPECT_EQ(recorder.Received(WM_CONTEXTMENU).size(), 1u) << "the click was not handled, mode " << mode;
    QWidget* leftOpen = QApplication::activePopupWidget();
    EXPECT_EQ(leftOpen, nullptr) << "mode " << mode;
    if (leftOpen != nullptr) leftOpen->close();
    EXPECT_FALSE(popupOpened) << "mode " << mode;
  }
}

TEST_F(EditorContextMenu, AnApplicationMenuIsShownAndItsChoiceReachesTheHandler) {
  const HMENU own = CreatePopupMenu();
  AppendMenuA(own, MF_STRING, 555, "mine");
  editor.SetPopupMenu(reinterpret_cast<std::intptr_t>(own));
  RecordingHandler recorder;
  editor.SetEventHandler(EditorEventContextMenuCommand, recorder.Handler(1));
  EXPECT_NE(RequestMenu(555), 0);
  // The shown handle is the application's own; the test destroys it itself afterwards.
  EXPECT_EQ(shown, (std::vector<HMENU>{own}));
  EXPECT_EQ(recorder.calls, (std::vector<EditorEventArgs>{{555}}));
  DestroyMenu(own);

  // 12345 is not a menu handle, so RequestMenu returns 0 and the answer callback never runs.
  editor.SetPopupMenu(12345);  // no menu handle: the request is passed on
  shown.clear();
  EXPECT_EQ(RequestMenu(), 0);
  EXPECT_TRUE(shown.empty());
}

}  // namespace
