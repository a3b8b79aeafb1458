// The program's windows, message boxes and common dialogs coming in front of the window the user
// was working in. What that window keeps open only while the user works in it (the main window's
// completion list) closes then, so that the keys typed afterwards are not taken as meant for it.
#pragma once

#include <functional>

namespace framework {

// Runs before a window of the program is shown or brought to the front and before a message box
// or a common dialog is asked, whether a person or a test's answerer answers it. An empty function
// runs nothing.
void SetWindowOpeningHandler(std::function<void()> handler);

// Form and the dialog seam: a window or a box is about to open.
void NotifyWindowOpening();

}  // namespace framework
