/*
 * Tests the window-procedure chain of the platform layer: subclass procedures installed with
 * SetWindowLongA(GWL_WNDPROC) run newest first and pass down with CallWindowProcA to the class
 * procedure. It also covers a procedure re-entering its own window, the refusal of a null
 * procedure, and window longs that store user data and reflect styles. The fixture gives each test
 * one hidden static child under a Qt top-level widget. The global trail and the two saved previous
 * procedures are shared between First, Second and the test that installs them.
 */
#include <gtest/gtest.h>

#include <QWidget>
#include <string>

#include "platform/window.h"
#include "tests/support/recording_subclass.h"

namespace {

using namespace platform;

// A private message number, so the subclasses tag and adjust results only for the probe and pass
// every other message on unchanged.
constexpr UINT kProbe = WM_USER + 1;

// Two subclass procedures over the class procedure, each passing on with CallWindowProcA.
std::string trail;
WNDPROC firstPrevious = nullptr;
WNDPROC secondPrevious = nullptr;

LRESULT First(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kProbe) trail += "first ";
  // First adds 1 and Second adds 10, so a result of 11 shows both ran and that the rest of the
  // chain returned 0 for the probe.
  return CallWindowProcA(firstPrevious, window, message, wParam, lParam) + (message == kProbe ? 1 : 0);
}

LRESULT Second(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kProbe) trail += "second ";
  // Second passes wParam + 1 down, so only a procedure newer than Second still sees the caller's
  // value.
  return CallWindowProcA(secondPrevious, window, message, wParam + 1, lParam) + (message == kProbe ? 10 : 0);
}

class ProcedureChain : public testing::Test {
 protected:
  QWidget top;
  // Members initialise in declaration order, so top exists before its handle is taken as the
  // parent here.
  HWND window = CreateWindowExA(0, "static", "", WS_CHILD, 0, 0, 10, 10, WindowFromWidget(&top), nullptr,
                                nullptr, nullptr);
};

TEST_F(ProcedureChain, SubclassesRunNewestFirstAndEndInTheClassProcedure) {
  const auto classProcedure = GetWindowLongA(window, GWL_WNDPROC);
  EXPECT_EQ(classProcedure, reinterpret_cast<std::intptr_t>(&DefWindowProcA));
  // SetWindowLongA returns the procedure it replaced; First goes in before Second, which makes
  // Second the newest of the two.
  firstPrevious =
      reinterpret_cast<WNDPROC>(SetWindowLongA(window, GWL_WNDPROC, reinterpret_cast<std::intptr_t>(&First)));
  secondPrevious = reinterpret_cast<WNDPROC>(
      SetWindowLongA(window, GWL_WNDPROC, reinterpret_cast<std::intptr_t>(&Second)));
  EXPECT_EQ(reinterpret_cast<std::intptr_t>(firstPrevious), classProcedure);
  EXPECT_EQ(secondPrevious, &First);

  // trail is global, so it is cleared before each use.
  trail.clear();
  test::RecordingSubclass recorder(window);
  // Trace: the recorder, installed last, sees 5 and 6 first; Second appends "second " and passes 6
  // to First; First appends "first " and reaches the class procedure, which gives 0; First returns
  // 1 and Second returns 11.
  EXPECT_EQ(SendMessageA(window, kProbe, 5, 6), 11);
  EXPECT_EQ(trail, "second first ");
  ASSERT_EQ(recorder.Received(kProbe).size(), 1u);
  EXPECT_EQ(recorder.Received(kProbe)[0].wParam, 5u);
  EXPECT_EQ(recorder.Received(kProbe)[0].lParam, 6);
}

TEST_F(ProcedureChain, NullProcedureIsRefused) {
  const auto before = GetWindowLongA(window, GWL_WNDPROC);
  // A null procedure is refused with 0 and the old one stays; calling through a null procedure
  // also yields 0.
  EXPECT_EQ(SetWindowLongA(window, GWL_WNDPROC, 0), 0);
  EXPECT_EQ(GetWindowLongA(window, GWL_WNDPROC), before);
  EXPECT_EQ(CallWindowProcA(nullptr, window, kProbe, 0, 0), 0);
}

TEST_F(ProcedureChain, ProcedureMaySendToItsOwnWindowWhileHandlingAMessage) {
  test::RecordingSubclass recorder(window, [this](const test::Message& m) -> std::optional<LRESULT> {
    // Trace: probe 0 sends 1, 1 sends 2, 2 sends 3; at 3 the handler declines and the chain gives
    // 0; unwinding adds 1 per level to reach 3, and all four nested probes are recorded.
    if (m.message == kProbe && m.wParam < 3) return SendMessageA(window, kProbe, m.wParam + 1, 0) + 1;
    return std::nullopt;
  });
  EXPECT_EQ(SendMessageA(window, kProbe, 0, 0), 3);
  EXPECT_EQ(recorder.Received(kProbe).size(), 4u);
}

TEST_F(ProcedureChain, WindowLongsKeepUserDataAndStyles) {
  // GWL_USERDATA starts at 0, so the first store returns 0 as the previous value.
  EXPECT_EQ(SetWindowLongA(window, GWL_USERDATA, 1234), 0);
  EXPECT_EQ(GetWindowLongA(window, GWL_USERDATA), 1234);
  SetWindowLongA(window, GWL_EXSTYLE, WS_EX_CLIENTEDGE);
  EXPECT_EQ(GetWindowLongA(window, GWL_EXSTYLE), static_cast<std::intptr_t>(WS_EX_CLIENTEDGE));
  // An unknown index is ignored and returns 0.
  EXPECT_EQ(SetWindowLongA(window, 12345, 1), 0);
  ShowWindow(window, SW_SHOW);
  EXPECT_TRUE(GetWindowLongA(window, GWL_STYLE) & WS_VISIBLE);
  // Disabling the widget directly shows up in GWL_STYLE, so the style bits are read from the
  // widget's state.
  WidgetFromWindow(window)->setEnabled(false);
  EXPECT_TRUE(GetWindowLongA(window, GWL_STYLE) & WS_DISABLED);
}

}  // namespace
