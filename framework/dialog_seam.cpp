/*
 * Sends each dialog request to the answerer when one is set, and otherwise to the system dialogs,
 * announcing the window first. It also counts the requests under way, so ModalWindowIsOpen reports
 * them as they are asked.
 */
#include "framework/dialog_seam.h"

#include <QApplication>
#include <utility>

#include "framework/window_opening.h"

namespace framework {

namespace {

// The answerer is a function-local static, built on first use and empty until SetDialogAnswerer
// sets one.
DialogAnswerer& Answerer() {
  static DialogAnswerer answerer;
  return answerer;
}

int OpenRequests = 0;

// Counts the request as open while it is asked, whichever way it returns.
class OpenRequest {
 public:
  OpenRequest() { ++OpenRequests; }
  ~OpenRequest() { --OpenRequests; }
  OpenRequest(const OpenRequest&) = delete;
  OpenRequest& operator=(const OpenRequest&) = delete;
};

}  // namespace

DialogReply AskUser(const DialogRequest& request) {
  NotifyWindowOpening();
  const OpenRequest open;
  if (Answerer()) return Answerer()(request);
  return ShowSystemDialog(request);
}

// A request counts here even when an answerer handles it and no Qt modal widget exists.
bool ModalWindowIsOpen() { return OpenRequests > 0 || QApplication::activeModalWidget() != nullptr; }

void SetDialogAnswerer(DialogAnswerer answerer) { Answerer() = std::move(answerer); }

}  // namespace framework
