#include "tests/support/wait_until.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>
#include <optional>
#include <thread>

namespace {

constexpr std::chrono::milliseconds kLookEvery{10};

// Runs a loop of its own until `holds` returns true or the deadline passes; says which, or
// nothing when the loop was told to end before either.
std::optional<bool> RunEventLoopUntil(const std::function<bool()>& holds, const QDeadlineTimer& deadline) {
  QEventLoop loop;
  QTimer look;
  std::optional<bool> held;
  QObject::connect(&look, &QTimer::timeout, &loop, [&] {
    if (holds()) {
      held = true;
    } else if (deadline.hasExpired()) {
      held = false;
    }
    if (held) loop.quit();
  });
  look.start(kLookEvery);
  loop.exec();
  return held;
}

}  // namespace

// The predicate is asked once a look: it may take what it looks at (an event, a line).
::testing::AssertionResult WaitUntil(const std::function<bool()>& holds, std::chrono::milliseconds bound,
                                     const std::string& what, WhileWaiting meanwhile) {
  const QDeadlineTimer deadline(bound);
  std::optional<bool> held = holds();
  while (held == false && !deadline.hasExpired()) {
    if (meanwhile == WhileWaiting::Sleep) {
      std::this_thread::sleep_for(kLookEvery);
      held = holds();
    } else {
      held = RunEventLoopUntil(holds, deadline);
    }
  }
  if (held == true) return ::testing::AssertionSuccess();
  const double seconds = std::chrono::duration<double>(bound).count();
  if (!held) {
    return ::testing::AssertionFailure() << "the event loop was told to end while the test waited (bound " << seconds
                                         << " s) for " << what;
  }
  return ::testing::AssertionFailure() << "waited " << seconds << " s for " << what << ", in vain";
}

void WhenHolds(QObject* context, std::function<bool()> holds, std::function<void()> act) {
  auto* look = new QTimer(context);
  QObject::connect(look, &QTimer::timeout, look, [look, holds = std::move(holds), act = std::move(act)] {
    if (!holds()) return;
    look->stop();
    look->deleteLater();
    act();
  });
  look->start(kLookEvery);
}
