// The real program running with its main window active and the keyboard in the editor, for the
// tests that type into the editor or point at it.
#pragma once

#include <QCoreApplication>
#include <QTest>
#include <QWidget>
#include <functional>

#include "platform/window.h"
#include "program_fixture.h"

// Lets what is queued arrive: the simulated key presses and the view's updates.
inline void Settle() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

class EditorProgramTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    WriteBaseFile("default.txt", "[配色]\r\nfont-family=DejaVu Sans Mono\r\nfont-size=12\r\n");
    ASSERT_EQ(mkdir(ProgramPath("Syntax").c_str(), 0755), 0);
    SetCommandLineText("a.c");  // no start window to take the focus
  }

  // Runs the program with the main window active and the keyboard in the editor.
  void RunWithEditor(const std::function<void()>& test) {
    RunProgram([&] {
      QWidget* top = platform::WidgetFromWindow(MainWindow->Handle());
      top->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(top));
      Editor->GrabFocus();
      Settle();
      test();
    });
  }

  // The editor holds the text, caret at its end, and has the keyboard.
  void ShowText(const char* text) {
    Editor->GrabFocus();
    Editor->SetText(text);
    Editor->GotoPos(Editor->GetLength());
    Settle();
  }
};
