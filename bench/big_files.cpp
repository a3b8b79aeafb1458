// A 10 MB C file, as a learner's program grown large: F3 after one key against converting the
// same text to GBK with iconv and writing it; 20 keys at the start and at the end of the file;
// 新建 over the saved file; and the resident memory kept after opening ten such files in turn,
// then a small one. Each figure is printed beside its target.
#include <fcntl.h>
#include <iconv.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "editor/code_page_conversion.h"
#include "framework/dialog_seam.h"
#include "ide/app_globals.h"
#include "ide/documents.h"
#include "ide/program_dir.h"
#include "platform/file_system.h"
#include "platform/window.h"
#include "figures.h"
#include "measure_in_program.h"
#include "ten_megabytes_of_c.h"
#include "tests/support/temporary_folder.h"

namespace {

constexpr int kRuns = 5;
constexpr int kKeys = 20;
constexpr int kFilesInTurn = 10;

std::string BigFilePath(int variant = 0) { return ProgramDir() + "/big" + std::to_string(variant) + ".c"; }

QWidget* EditingWidget() { return platform::WidgetFromWindow(Editor->GetEditorHandle()); }

// Everything the program has to do now, painting included.
void Settle() {
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
}

// One key through the editing window as a user's would come, handled and painted.
void Press(Qt::Key key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(EditingWidget(), &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(EditingWidget(), &release);
  Settle();
}

// The editor's text as the code page has it, made as plainly as it can be: one iconv pass from
// the component's UTF-8, one write, flushed to the disk as a save flushes it.
bool ConvertAndWrite(const std::string& utf8, const std::string& path) {
  iconv_t convert = iconv_open("CP936", "UTF-8");
  std::string gbk(utf8.size(), '\0');
  char* in = const_cast<char*>(utf8.data());
  std::size_t inLeft = utf8.size();
  char* out = gbk.data();
  std::size_t outLeft = gbk.size();
  const bool converted = iconv(convert, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1);
  iconv_close(convert);
  gbk.resize(gbk.size() - outLeft);
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  const bool written = write(fd, gbk.data(), gbk.size()) == static_cast<ssize_t>(gbk.size()) && fsync(fd) == 0;
  return close(fd) == 0 && converted && written;
}

void MeasureSave() {
  std::vector<double> saves;
  std::vector<double> floors;
  const std::string floorPath = ProgramDir() + "/floor.c";
  const std::string utf8 = AnsiToUtf8(TenMegabytesOfC()).c_str();
  for (int i = 0; i < kRuns; ++i) {
    LoadFileAsDocument(BigFilePath());
    Editor->GotoPos(0);
    Settle();
    Press(Qt::Key_X, "x");
    saves.push_back(WallMilliseconds([] { SaveDocument(); }));
    floors.push_back(WallMilliseconds([&] { ConvertAndWrite(utf8, floorPath); }));
  }
  const double save = Median(saves);
  const double floor = Median(floors);
  std::printf("F3 after one key, 10 MB: median %.0f ms; iconv and write %.0f ms; %.2fx (target: at most 2x)\n", save,
              floor, save / floor);
}

// From the start or the end of the text, each key typed, handled and painted.
double KeysAt(bool theEnd) {
  std::vector<double> runs;
  for (int i = 0; i < kRuns; ++i) {
    LoadFileAsDocument(BigFilePath());
    Editor->GotoPos(theEnd ? Editor->GetTextLength() : 0);
    Settle();
    runs.push_back(ProcessorMilliseconds([] {
      for (int key = 0; key < kKeys; ++key) Press(Qt::Key_X, "x");
    }));
  }
  return Median(runs);
}

void MeasureKeys() {
  const double start = KeysAt(false);
  const double end = KeysAt(true);
  std::printf("%d keys, processor time: at the start %.0f ms, at the end %.0f ms; %.2fx (target: at most 2x)\n", kKeys,
              start, end, end / start);
}

void MeasureNew() {
  std::vector<double> runs;
  for (int i = 0; i < kRuns; ++i) {
    LoadFileAsDocument(BigFilePath());
    Settle();
    runs.push_back(ProcessorMilliseconds([] {
      NewDocument();
      Settle();
    }));
  }
  // The program's literals are in the code page; the terminal reads UTF-8.
  std::printf("%s on a saved 10 MB document, processor time: median %.0f ms (target: under 80 ms)\n",
              AnsiToUtf8("新建").c_str(), Median(runs));
}

// The Open dialog answered with the file, as a user opens one over the document.
void OpenThroughTheDialog(const std::string& path) {
  framework::SetDialogAnswerer([&path](const framework::DialogRequest& request) {
    framework::DialogReply reply;
    if (request.kind == framework::DialogKind::OpenFile) reply.path = path;
    return reply;
  });
  OpenDocument();
  framework::SetDialogAnswerer([](const framework::DialogRequest&) { return framework::DialogReply{}; });
  Settle();
}

void MeasureMemory() {
  const std::string small = ProgramDir() + "/small.c";
  platform::WriteWholeFile(small, "int main()\r\n{\r\n    return 0;\r\n}\r\n");
  for (int i = 1; i <= kFilesInTurn; ++i) platform::WriteWholeFile(BigFilePath(i), TenMegabytesOfC(std::to_string(i)));
  OpenThroughTheDialog(small);
  const long before = ResidentKilobytes();
  for (int i = 1; i <= kFilesInTurn; ++i) OpenThroughTheDialog(BigFilePath(i));
  OpenThroughTheDialog(small);
  const long after = ResidentKilobytes();
  std::printf("resident memory after ten 10 MB files in turn, then a small one: %+.0f MB (target: at most +40 MB)\n",
              (after - before) / 1024.0);
}

void Measure() {
  platform::WriteWholeFile(BigFilePath(), TenMegabytesOfC());
  Editor->GrabFocus();
  // First, so that what it keeps is counted from the program as it starts.
  MeasureMemory();
  MeasureSave();
  MeasureKeys();
  MeasureNew();
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string folder = MakeTemporaryFolder("tavo-bench");
  const int result = MeasureInProgram(argc, argv, folder, Measure);
  std::filesystem::remove_all(folder);
  return result;
}
