#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <string>

#include "editor/sci_editor.h"
#include "editor_fixture.h"
#include "platform/input.h"
#include "platform/window.h"

namespace {

using namespace platform;
using test::EditorFixture;
using test::RecordingHandler;

class TabOverride : public EditorFixture {
 protected:
  // Puts text in the editor with the given selection and presses Tab once.
  std::string PressTab(const std::string& text, int anchor, int caret, Qt::KeyboardModifiers modifiers = {}) {
    SetText(text);
    editor.SetSel(anchor, caret);
    QTest::keyClick(Component(), Qt::Key_Tab, modifiers);
    return Text();
  }
};

TEST_F(TabOverride, OneTabPressPutsOneTabUnitInPlaceOfTheSelection) {
  CreateFocused();
  struct Case {
    const char* name;
    bool useTabs;
    int tabWidth;
    const char* text;
    int anchor, caret;
    const char* expected;
  };
  const Case cases[] = {
      {"a tab character at the caret", true, 8, "abc", 3, 3, "abc\t"},
      {"blanks to the tab width", false, 4, "ab", 1, 1, "a    b"},
      {"blanks in place of the selection", false, 2, "abcd", 1, 3, "a  d"},
      {"a selection made backwards", false, 3, "ab", 2, 0, "   "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    editor.SetUseTabs(c.useTabs);
    editor.SetTabWidth(c.tabWidth);
    EXPECT_EQ(PressTab(c.text, c.anchor, c.caret), c.expected);
  }
}

// The selection is made as a user makes it, key by key from Ctrl+Home: Shift+Down ends it at
// the start of a line, which is not indented. A selection over several lines keeps
// every line, each indented by one unit; one undo brings the text back and the save point too.
TEST_F(TabOverride, TabOnSeveralLinesIndentsThemAndOneUndoTakesItBack) {
  CreateFocused();
  editor.SetTabWidth(4);
  struct Case {
    bool useTabs;
    int downs, rights;
    const char* expected;
  };
  const char* const text = "ab\ncd\nef";
  const Case cases[] = {
      {true, 0, 1, "\tb\ncd\nef"},            {false, 0, 1, "    b\ncd\nef"},  // within one line
      {true, 2, 0, "\tab\n\tcd\nef"},        {false, 2, 0, "    ab\n    cd\nef"},
      {true, 2, 1, "\tab\n\tcd\n\tef"},      {false, 2, 1, "    ab\n    cd\n    ef"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.downs << " down, " << c.rights << " right, tabs " << c.useTabs);
    editor.SetUseTabs(c.useTabs);
    SetText(text);
    editor.EmptyUndoBuffer();
    editor.SetSavePoint();
    QTest::keyClick(Component(), Qt::Key_Home, Qt::ControlModifier);
    for (int i = 0; i < c.downs; ++i) QTest::keyClick(Component(), Qt::Key_Down, Qt::ShiftModifier);
    for (int i = 0; i < c.rights; ++i) QTest::keyClick(Component(), Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(Component(), Qt::Key_Tab);
    EXPECT_EQ(Text(), c.expected);
    EXPECT_TRUE(editor.GetModify());
    QTest::keyClick(Component(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Text(), text);
    EXPECT_FALSE(editor.GetModify());
  }
}

TEST_F(TabOverride, TheKeyDownStillReachesTheApplication) {
  CreateFocused();
  RecordingHandler keyDown;
  editor.SetEventHandler(EditorEventKeyDown, keyDown.Handler());
  EXPECT_EQ(PressTab("", 0, 0), "\t");
  ASSERT_EQ(keyDown.calls.size(), 1u);
  EXPECT_EQ(keyDown.calls[0][0], VK_TAB);
}

TEST_F(TabOverride, TheComponentHandlesTabItselfWhenTheOverrideDoesNotApply) {
  CreateFocused();
  EXPECT_EQ(PressTab("\tab", 1, 1, Qt::ShiftModifier), "ab") << "Shift+Tab unindents";

  QLineEdit elsewhere(&parent);
  elsewhere.show();
  elsewhere.setFocus();
  // The component pads to the next tab stop where the override would add a whole unit.
  editor.SetUseTabs(false);
  editor.SetTabWidth(4);
  EXPECT_EQ(PressTab("ab", 1, 1), "a   b") << "without the focus";
  EXPECT_EQ(GetAsyncKeyState(VK_TAB), 0);
}

TEST_F(TabOverride, TheLastCreateCanTurnTheOverrideOffForEveryEditor) {
  CreateFocused();
  editor.SetUseTabs(false);
  editor.SetTabWidth(4);
  SciEditor other;
  ASSERT_TRUE(other.Create(parentWindow, 0, 0, 100, 100, true));
  SetFocus(editor.GetEditorHandle());
  EXPECT_EQ(PressTab("ab", 1, 1), "a   b") << "the component pads to the next tab stop";
  SciEditor third;
  ASSERT_TRUE(third.Create(parentWindow, 0, 0, 100, 100));
  SetFocus(editor.GetEditorHandle());
  EXPECT_EQ(PressTab("ab", 1, 1), "a    b");
}

}  // namespace
