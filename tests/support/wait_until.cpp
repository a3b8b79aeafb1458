#include "tests/support/wait_until.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>
#include <thread>

namespace {

constexpr std::chrono::milliseconds kLookEvery{10};

// Runs a loop of its own until `holds` returns true or the deadline passes; false when the loop
// was told to end before either.
bool RunEventLoopUntil(const std::function<bool()>& holds, const QDeadlineTimer& deadline) {
  QEventLoop loop;
  QTimer look;
  QObject::connect(&look, &QTimer::timeout, &loop, [&] {
    if (holds() || deadline.hasExpired()) loop.quit();
  });
  look.start(kLookEvery);
  loop.exec();
  return holds() || deadline.hasExpired();
}

}  // namespace

::testing::AssertionResult WaitUntil(const std::function<bool()>& holds, std::chrono::milliseconds bound,
                                     const std::string& what, WhileWaiting meanwhile) {
  const QDeadlineTimer deadline(bound);
  bool loopEnded = false;
  while (!holds() && !deadline.hasExpired() && !loopEnded) {
    if (meanwhile == WhileWaiting::Sleep) {
      std::this_thread::sleep_for(kLookEvery);
    } else {
      loopEnded = !RunEventLoopUntil(holds, deadline);
    }
  }
  if (holds()) return ::testing::AssertionSuccess();
  const double seconds = std::chrono::duration<double>(bound).count();
  if (loopEnded) {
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
