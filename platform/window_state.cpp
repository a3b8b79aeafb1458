// Visibility, enabling, text and focus of windows.
#include <QApplication>
#include <QWidget>

#include "platform/code_page.h"
#include "platform/window.h"
#include "platform/window_registry.h"

namespace platform {

// Any command other than SW_HIDE shows the widget; the result is the earlier state, and FALSE for
// an unknown window.
BOOL ShowWindow(HWND window, int command) {
  QWidget* widget = WidgetFromWindow(window);
  if (widget == nullptr) return FALSE;
  // Read before setVisible changes it; isHidden checks only the widget's own flag, so a child of a
  // hidden parent counts as shown.
  const BOOL wasShown = widget->isHidden() ? FALSE : TRUE;
  widget->setVisible(command != SW_HIDE);
  return wasShown;
}

// As on Windows: the window and every ancestor are shown.
BOOL IsWindowVisible(HWND window) {
  const QWidget* widget = WidgetFromWindow(window);
  return widget != nullptr && widget->isVisible() ? TRUE : FALSE;
}

HWND SetFocus(HWND window) {
  // Read before any change, so the earlier focus is returned even when the null case clears it.
  const HWND previous = GetFocus();
  if (window == nullptr) {
    if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
    return previous;
  }
  QWidget* widget = WidgetFromWindow(window);
  // An unknown window leaves the focus as it was and returns null rather than the earlier window.
  if (widget == nullptr) return nullptr;
  widget->setFocus(Qt::OtherFocusReason);
  return previous;
}

HWND GetFocus() { return FindOwningWindow(QApplication::focusWidget()); }

}  // namespace platform
