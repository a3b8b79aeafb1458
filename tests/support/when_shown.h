// Drives a real modal dialog: once a dialog of the kind is shown (and its exec loop is
// waiting for the user), the given steps run on it from a timer. It looks for the dialog only
// for as long as `context` lives, so a dialog that never comes leaves nothing behind the test.
#pragma once

#include <QApplication>
#include <QWidget>
#include <functional>

#include "tests/support/wait_until.h"

template <typename Dialog>
void WhenShown(QObject* context, std::function<void(Dialog*)> drive) {
  const auto shown = []() -> Dialog* {
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    return dialog != nullptr && dialog->isVisible() ? dialog : nullptr;
  };
  WhenHolds(context, [shown] { return shown() != nullptr; }, [shown, drive = std::move(drive)] { drive(shown()); });
}
