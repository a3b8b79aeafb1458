/*
 * Tests that run the program and drive its editor with real Qt key clicks, mouse clicks and
 * viewport grabs, then check what the view handlers did. They cover enclosing-bracket
 * highlighting, the line-number margin width, the caret parts of the status bar, bookmark toggling
 * from the margin, a click hiding the completion list, the right-click Edit menu, and which keys
 * mark the document unsaved. Each change is followed by Settle so that pending events and painting
 * have run before anything is read. Highlighting is checked by pixel colour, which relies on the
 * fixed font that SetUp writes.
 */
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QImage>
#include <QTest>
#include <set>
#include <string>

#include "editor/scintilla_messages.h"
#include "framework/list_view.h"
#include "framework/status_bar.h"
#include "ide/documents.h"
#include "ide/enclosing_bracket.h"
#include "ide/main_menu.h"
#include "ide/main_window_definition.h"
#include "platform/menu.h"
#include "platform/window.h"
#include "program_fixture.h"

namespace {

QWidget* EditingWidget() { return platform::WidgetFromWindow(Editor->GetEditorHandle()); }
// The cast assumes the editing widget is a QAbstractScrollArea. Its viewport is where text is
// painted and where mouse events are aimed.
QWidget* Viewport() { return static_cast<QAbstractScrollArea*>(EditingWidget())->viewport(); }

// Lets the editor catch up: its view updates and what waits for a key to be handled.
void Settle() {
  QCoreApplication::processEvents();
  // The grab makes the viewport paint now rather than later, and the second processEvents delivers
  // whatever that paint queued.
  Viewport()->grab();
  QCoreApplication::processEvents();
}

void SetTextAndCaret(const std::string& text, int caret) {
  Editor->SetText(text);
  Editor->GotoPos(caret);
  // Settling here lets the handlers that react to the new text and caret run before a test
  // asserts.
  Settle();
}

// A font of a known size, so that every character has a cell of its own to look at.
class EditorViewHandlersTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    // The file is written before each test body calls RunProgram, so the started program reads it.
    WriteBaseFile("default.txt", "[配色]\r\nfont-family=DejaVu Sans Mono\r\nfont-size=12\r\n");
  }
};

// The highlighted bracket's cell has the yellow background of the brace style.
std::set<int> HighlightedPositions() {
  // Each position is sampled midway between its own x and the next position's x, one pixel below
  // the line top. For example, positions at x 20 and x 30 are sampled at x 25.
  const QImage view = Viewport()->grab().toImage();
  std::set<int> highlighted;
  for (int position = 0; position < Editor->GetLength(); ++position) {
    const QColor cell =
        view.pixelColor((Editor->PointXFromPosition(position) + Editor->PointXFromPosition(position + 1)) / 2,
                        Editor->PointYFromPosition(position) + 1);
    // Only an exact match with pure yellow counts as highlighted.
    if (cell == QColor(255, 255, 0)) highlighted.insert(position);
  }
  return highlighted;
}

// The caret is a byte position, and highlighted is the set of byte positions expected in yellow.
struct BracketCase {
  const char* name;
  const char* text;
  int caret;
  std::set<int> highlighted;
};

TEST_F(EditorViewHandlersTest, HighlightsTheBracketThatEnclosesTheCaretOnItsLine) {
  // Carets are byte offsets. "(中文" is 1+3+3 = 7 bytes, so caret 7 is its end. In "f(a, g(b)" the
  // g( is closed before caret 9, so only the ( at 1 is highlighted; when a partner exists further
  // on, as at 13, it is highlighted too.
  const BracketCase cases[] = {
      {"caret at the line start", "(a)", 0, {}},
      {"inner call closed before the caret", "f(a, g(b)", 9, {1}},
      {"partner found further on", "f(a, g(b) + c)", 9, {1, 13}},
      {"parenthesis inside a brace", "{ x = (1 + 2", 12, {6}},
      {"closed before the caret", "(a)", 3, {}},
      {"a brace does not close a parenthesis", "(a}", 3, {0}},
      {"earlier lines never count", "f(\n)", 4, {}},
      {"after a Chinese character", "(中文", 7, {0}},
      // A bracket pairs only with one of its own style.
      {"closing bracket in a string", "f(\")\"", 5, {1}},
      {"closing bracket in a character", "g(')'", 5, {1}},
      {"closing bracket in a comment", "(a /* ) */", 10, {0}},
      {"opening bracket in a comment", "x) /* ( */", 10, {6}},
      {"pair inside a string", "s = \"(a)\"; (b", 13, {11}},
  };
  RunProgram([&] {
    for (const BracketCase& c : cases) {
      SCOPED_TRACE(c.name);
      SetTextAndCaret(c.text, c.caret);
      EXPECT_EQ(HighlightedPositions(), c.highlighted);
    }
  });
}

// Before the component has styled the line, each opening bracket is asked for its partner.
TEST_F(EditorViewHandlersTest, HighlightsTheEnclosingBracketOfAnUnstyledLine) {
  const BracketCase cases[] = {
      {"inner call closed before the caret", "f(a, g(b)", 9, {1}},
      {"partner found further on", "f(a, g(b) + c)", 9, {1, 13}},
      {"closed before the caret", "(a)", 3, {}},
  };
  RunProgram([&] {
    for (const BracketCase& c : cases) {
      SCOPED_TRACE(c.name);
      SetTextAndCaret(c.text, c.caret);
      // The highlight drawn during settling is moved off the text, so what is seen afterwards
      // comes from the direct call below.
      Editor->BraceHighlight(-2, -1);
      // Restarting styling at 0 leaves the caret's line unstyled, and the assertion that follows
      // confirms this before the handler runs.
      Editor->StartStyling(0, 0);
      ASSERT_LT(Editor->GetEndStyled(), c.caret);
      // The handler is called directly, without Settle, so the line is still unstyled when it
      // runs.
      HighlightEnclosingBracket();
      EXPECT_EQ(HighlightedPositions(), c.highlighted);
    }
  });
}

// The margin holds the line count's digits and one more, measured in the margin's own font, so
// that five-digit numbers are not clipped whatever that font is.
TEST_F(EditorViewHandlersTest, LineNumberMarginFitsTheLineCountInItsOwnFont) {
  RunProgram([] {
    const auto width = [](const std::string& digits) { return Editor->TextWidth(scintilla::STYLE_LINENUMBER, digits); };
    const auto fits = [&](int lines) {
      SCOPED_TRACE(lines);
      // lines - 1 newlines make exactly lines lines.
      SetTextAndCaret(std::string(static_cast<std::size_t>(lines - 1), '\n'), 0);
      const std::string number = std::to_string(lines);
      // For 99 lines the margin must be at least width("99") + width("9") and less than
      // width("9999").
      EXPECT_GE(Editor->GetMarginWidthN(1), width(number) + width("9"));
      EXPECT_LT(Editor->GetMarginWidthN(1), width(number + "99"));
      return Editor->GetMarginWidthN(1);
    };
    const std::pair<int, int> sameDigits[] = {{1, 9}, {10, 99}, {100, 999}, {10000, 99999}};
    // The width may change only when the digit count does. The last pair builds documents of 10000
    // and 99999 lines.
    for (const auto& [low, high] : sameDigits) EXPECT_EQ(fits(low), fits(high));
    SetTextAndCaret("\n\n\n\n\n\n\n\n", 8);
    const int nineLines = Editor->GetMarginWidthN(1);
    // Return at the end of the nine lines makes a tenth, so the margin must widen from typing as
    // well as from SetText.
    QTest::keyClick(EditingWidget(), Qt::Key_Return);
    Settle();
    EXPECT_EQ(Editor->GetLineCount(), 10);
    EXPECT_GT(Editor->GetMarginWidthN(1), nineLines);

    // A large font needs more than seven pixels a digit.
    Editor->StyleSetSize(scintilla::STYLE_LINENUMBER, 30);
    // At size 30, five digits plus the spare one must take more than 6 × 7 pixels.
    EXPECT_GT(fits(10000), 6 * 7);
  });
}

TEST_F(EditorViewHandlersTest, StatusBarFollowsTheCaret) {
  RunProgram([] {
    Settle();
    // On the empty starting document the caret is at 0,0 and the length part is 0 + 1.
    EXPECT_EQ(StatusPart(kCaretLinePart), "0");
    EXPECT_EQ(StatusPart(kCaretColumnPart), "0");
    EXPECT_EQ(StatusPart(kTextLengthPart), "1");
    // Columns count characters; the length counts the component's UTF-8 bytes, plus one.
    SetTextAndCaret("ab\n中文x", 10);
    EXPECT_EQ(StatusPart(kCaretLinePart), "1");
    EXPECT_EQ(StatusPart(kCaretColumnPart), "3");
    EXPECT_EQ(StatusPart(kTextLengthPart), "11");
    // Left steps back over the x, which is one character and one byte, so the column drops to 2
    // and the length is unchanged.
    QTest::keyClick(EditingWidget(), Qt::Key_Left);
    Settle();
    EXPECT_EQ(StatusPart(kCaretLinePart), "1");
    EXPECT_EQ(StatusPart(kCaretColumnPart), "2");
    EXPECT_EQ(StatusPart(kTextLengthPart), "11");
  });
}

void ClickMargin(int margin, int line) {
  // x lands one pixel inside the chosen margin. For example, clicking margin 1 when margin 0 is 16
  // wide gives x = 17.
  int x = 1;
  for (int left = 0; left < margin; ++left) x += Editor->GetMarginWidthN(left);
  // y is the vertical middle of the line.
  const int y = Editor->PointYFromPosition(Editor->PositionFromLine(line)) + Editor->TextHeight(line) / 2;
  QTest::mouseClick(Viewport(), Qt::LeftButton, {}, QPoint(x, y));
  Settle();
}

TEST_F(EditorViewHandlersTest, ClickingTheBookmarkMarginTogglesTheBookmark) {
  RunProgram([] {
    SetTextAndCaret("a\nb\nc", 0);
    ClickMargin(0, 1);
    EXPECT_EQ(Editor->MarkerGet(1), 2);
    EXPECT_EQ(Editor->MarkerGet(0), 0);
    ClickMargin(0, 1);
    EXPECT_EQ(Editor->MarkerGet(1), 0);
    ClickMargin(1, 2);  // the line numbers
    EXPECT_EQ(Editor->MarkerGet(2), 0);
  });
}

TEST_F(EditorViewHandlersTest, ALeftClickHidesTheCompletionList) {
  RunProgram([] {
    auto* list = MainWindow->Find<framework::ListView>(kCompletionList);
    // The list is shown by hand so that the click has something to hide.
    list->SetVisible(true);
    SetTextAndCaret("(ab", 0);
    QTest::mouseClick(Viewport(), Qt::LeftButton, {},
                      QPoint(Editor->PointXFromPosition(3) + 2, Editor->PointYFromPosition(3) + 2));
    Settle();
    EXPECT_FALSE(list->Visible());
    EXPECT_EQ(Editor->GetCurrentPos(), 3);
    EXPECT_EQ(HighlightedPositions(), std::set<int>{0});
  });
}

// The component's own context menu stays away: the Edit menu is the one menu asked for.
TEST_F(EditorViewHandlersTest, ARightClickPopsUpTheEditMenuWhoseCommandsRunAsFromTheMenuBar) {
  std::vector<platform::HMENU> shown;
  // Each popped-up menu is recorded, and the answer returns the add-bookmark command as if the
  // user had chosen it.
  platform::SetPopupMenuAnswer([&shown](platform::HMENU menu) -> std::optional<platform::UINT> {
    shown.push_back(menu);
    return MenuCommandAddBookmark;
  });
  RunProgram([&] {
    SetTextAndCaret("a\nb", 2);
    QTest::mouseClick(Viewport(), Qt::RightButton, {}, QPoint(Editor->PointXFromPosition(0) + 2, 2));
    Settle();
    ASSERT_EQ(MenuHandles.size(), 5u);
    EXPECT_EQ(shown, std::vector<platform::HMENU>{MenuHandles[1]});
    EXPECT_EQ(Editor->MarkerGet(1), 2);
  });
  // The answer is reset after the program ends so that later tests pop up menus normally.
  platform::SetPopupMenuAnswer({});
}

// A key that changes the text marks the document unsaved; a key that only moves, scrolls,
// selects or copies leaves a saved document saved, so closing it asks nothing.
TEST_F(EditorViewHandlersTest, OnlyKeysThatChangeTheTextMarkTheDocumentUnsaved) {
  struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool changes;
  };
  const KeyCase keys[] = {
      {"a letter", Qt::Key_A, Qt::NoModifier, true},
      {"Backspace", Qt::Key_Backspace, Qt::NoModifier, true},
      {"Delete", Qt::Key_Delete, Qt::NoModifier, true},
      {"Enter", Qt::Key_Return, Qt::NoModifier, true},
      {"Tab", Qt::Key_Tab, Qt::NoModifier, true},
      {"Ctrl+X", Qt::Key_X, Qt::ControlModifier, true},
      {"Left", Qt::Key_Left, Qt::NoModifier, false},
      {"Right", Qt::Key_Right, Qt::NoModifier, false},
      {"Up", Qt::Key_Up, Qt::NoModifier, false},
      {"Down", Qt::Key_Down, Qt::NoModifier, false},
      {"Home", Qt::Key_Home, Qt::NoModifier, false},
      {"End", Qt::Key_End, Qt::NoModifier, false},
      {"PageDown", Qt::Key_PageDown, Qt::NoModifier, false},
      {"PageUp", Qt::Key_PageUp, Qt::NoModifier, false},
      {"Escape", Qt::Key_Escape, Qt::NoModifier, false},
      {"Shift+Right", Qt::Key_Right, Qt::ShiftModifier, false},
      {"Ctrl+C", Qt::Key_C, Qt::ControlModifier, false},
      {"Ctrl+A", Qt::Key_A, Qt::ControlModifier, false},
      {"Ctrl+Z with nothing to undo", Qt::Key_Z, Qt::ControlModifier, false},
  };
  RunProgram([&] {
    for (const KeyCase& key : keys) {
      SCOPED_TRACE(key.name);
      SetTextAndCaret("int a;\r\nint b;\r\nint c;\r\n", 9);
      // Position 8 starts "int b;", so selecting 9..10 gives Ctrl+X and Ctrl+C one byte to act on.
      // The undo buffer is emptied next so that Ctrl+Z has nothing to undo.
      Editor->SetSel(9, 10);
      Editor->EmptyUndoBuffer();
      MarkDocumentSaved();
      QTest::keyClick(EditingWidget(), key.key, key.modifiers);
      Settle();
      // IsSaved must read 0 after a key that changes the text and stay 1 after any other key.
      EXPECT_EQ(IsSaved, key.changes ? 0 : 1);
    }
  });
}

}  // namespace
