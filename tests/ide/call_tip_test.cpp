#include "ide/call_tip.h"

#include <Qsci/qsciscintillabase.h>
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include "framework/list_view.h"
#include "ide/main_window_definition.h"
#include "platform/window.h"
#include "editor_program_fixture.h"

namespace {

// printf has a tip, putchar none.
class CallTipTest : public EditorProgramTest {
 protected:
  void SetUp() override {
    EditorProgramTest::SetUp();
    WriteProgramFile("Syntax/Tips.txt", "[printf]\r\ntip=int printf(const char *format, ...)\r\n");
  }
};

// The tip is drawn over other windows: it goes when the pointer leaves the editor, when the
// editor gives up the keyboard, and when another window opens.
TEST_F(CallTipTest, TheTipGoesWithThePointerTheKeyboardOrAnotherWindow) {
  RunWithEditor([&] {
    auto* editor = static_cast<QsciScintillaBase*>(platform::WidgetFromWindow(Editor->GetEditorHandle()));
    const auto showTip = [&] {
      ShowText("printf(x);");
      editor->viewport()->setAttribute(Qt::WA_UnderMouse);
      editor->SCN_DWELLSTART(2, 10, 10);
      ASSERT_TRUE(Editor->CallTipActive());
    };
    showTip();
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(editor->viewport(), &leave);
    EXPECT_FALSE(Editor->CallTipActive()) << "the pointer left";

    showTip();
    platform::SetFocus(MainWindow->Find<framework::ListView>(kOutputList)->Handle());
    ASSERT_NE(platform::GetFocus(), Editor->GetEditorHandle());
    EXPECT_FALSE(Editor->CallTipActive()) << "the keyboard went elsewhere";

    showTip();
    QWidget other;
    other.show();
    EXPECT_FALSE(Editor->CallTipActive()) << "another window opened";
  });
}

TEST_F(CallTipTest, DwellShowsTheWordsTipAndItsEndCancelsIt) {
  RunWithEditor([&] {
    ShowText("printf(x);  putchar");
    OnEditorDwell(2, 0, 0, 0);
    EXPECT_TRUE(Editor->CallTipActive());
    OnEditorDwell(2, 0, 0, 1);
    EXPECT_FALSE(Editor->CallTipActive());
    OnEditorDwell(2, 0, 0, 0);
    OnEditorDwell(-1, 0, 0, 1);  // the pointer moved off the text
    EXPECT_FALSE(Editor->CallTipActive());

    OnEditorDwell(14, 0, 0, 0);  // a word without a tip shows all the same
    EXPECT_TRUE(Editor->CallTipActive());
    Editor->CallTipCancel();

    for (const int position : {10, -1}) {  // white space, no position
      OnEditorDwell(position, 0, 0, 0);
      EXPECT_FALSE(Editor->CallTipActive()) << position;
    }
    OnEditorDwell(Editor->GetLength(), 0, 0, 0);  // after the last character
    OnEditorDwell(Editor->GetLength() - 1, 0, 0, 0);
    EXPECT_TRUE(Editor->CallTipActive());
  });
}

}  // namespace
