// Waiting for what a test set going elsewhere: a child process, a kill, a timer, a posted event,
// a window on a display. No fixed sleep is ever enough on a busy machine, so these look again
// and again until the thing has happened, and give up only after a generous bound.
#pragma once

#include <gtest/gtest.h>

#include <QObject>
#include <chrono>
#include <functional>
#include <string>

// What happens between two looks: the application's event loop runs (timers fire, posted events
// and deferred deletes are handled, as in the program's own loop), or the thread only sleeps,
// for a wait that must not run Qt events or that has no application to run them.
enum class WhileWaiting { RunEventLoop, Sleep };

// Succeeds as soon as `holds` returns true. Fails once `bound` has passed first, or once the
// event loop is told to end meanwhile, with a message that names the bound and `what` was
// awaited (phrased to follow "waited for", e.g. "the killed compiler to end").
::testing::AssertionResult WaitUntil(const std::function<bool()>& holds, std::chrono::milliseconds bound,
                                     const std::string& what, WhileWaiting meanwhile = WhileWaiting::RunEventLoop);

// Runs `act` once from the event loop as soon as `holds` returns true. It looks only for as long
// as `context` lives: give it an object that dies with the test, so that nothing runs later.
void WhenHolds(QObject* context, std::function<bool()> holds, std::function<void()> act);
