// Opens and closes the search window, then the settings window, many times from the toolbar,
// as a user does: each opening and each closing is an event of its own, so the program's loop
// runs in between. Prints the resident memory every 100 cycles; a window that is freed when it
// goes leaves it flat.
#include <QEventLoop>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "framework/form.h"
#include "ide/main_toolbar.h"
#include "ide/main_window_definition.h"
#include "ide/search_window.h"
#include "ide/settings_window.h"
#include "figures.h"
#include "measure_in_program.h"
#include "tests/support/temporary_folder.h"

namespace {

constexpr int kCycles = 1000;
constexpr int kSampleEvery = 100;

// The opening and the closing each run from the loop; the loop runs once more after the last.
void Cycle(const char* name, int button, framework::Form*& window) {
  QEventLoop loop;
  long first = 0;
  int cycle = 0;
  std::function<void()> open;
  const std::function<void()> close = [&] {
    window->Close();
    ++cycle;
    QTimer::singleShot(0, open);
  };
  open = [&] {
    if (cycle % kSampleEvery == 0) {
      const long now = ResidentKilobytes();
      if (cycle == 0) first = now;
      std::printf("%s: after %4d openings %ld kB (%+ld kB)\n", name, cycle, now, now - first);
      std::fflush(stdout);
    }
    if (cycle == kCycles) {
      loop.quit();
      return;
    }
    OnMainWindowToolbarButtonClick(button);
    QTimer::singleShot(0, close);
  };
  QTimer::singleShot(0, open);
  loop.exec();
}

void Measure() {
  Cycle("search window", kSearchButton, SearchWindow);
  Cycle("settings window", kSettingsButton, SettingsWindow);
}

// The installation's settings and word lists, so the settings window fills as it does for a user.
bool CopyInstallationData(const std::string& folder) {
  namespace fs = std::filesystem;
  std::error_code error;
  for (const char* entry : {"Syntax", "Resource", "default.txt", "config.ini"}) {
    fs::copy(fs::path(TAVO_DIST_DIR) / entry, fs::path(folder) / entry, fs::copy_options::recursive, error);
    if (error) return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string folder = MakeTemporaryFolder("tavo-bench");
  const int result = CopyInstallationData(folder) ? MeasureInProgram(argc, argv, folder, Measure) : 1;
  std::filesystem::remove_all(folder);
  return result;
}
