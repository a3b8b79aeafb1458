/*
 * Keeps one process-wide handler, which each SetWindowOpeningHandler call replaces and
 * NotifyWindowOpening runs when it is set.
 */
#include "framework/window_opening.h"

#include <utility>

namespace framework {

namespace {

std::function<void()>& Handler() {
  static std::function<void()> handler;
  return handler;
}

}  // namespace

void SetWindowOpeningHandler(std::function<void()> handler) { Handler() = std::move(handler); }

void NotifyWindowOpening() {
  if (Handler()) Handler()();
}

}  // namespace framework
