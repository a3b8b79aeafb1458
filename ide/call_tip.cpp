#include "ide/call_tip.h"

#include <string>

#include "editor/code_page_conversion.h"
#include "ide/app_globals.h"
#include "ide/data_files.h"
#include "ide/tips_txt.h"
#include "platform/ini_file.h"

namespace {

// How many bytes at the tip's start are drawn in its highlight colour.
constexpr int kTipHighlightBytes = 6;

}  // namespace

// A dwell that ends away from the text (position -1: past a line's end, or the pointer has left
// the editor) ends the tip as well.
int OnEditorDwell(int position, int, int, int kind) {
  if (kind == 1) {
    Editor->CallTipCancel();
    return 0;
  }
  if (position == -1) return 0;
  const std::string word =
      Editor->GetTextRange(Editor->WordStartPosition(position, true), Editor->WordEndPosition(position, true));
  if (word.empty()) return 0;
  const std::string tip = platform::GetPrivateProfileStringA(word, kTipKey, "", DataPath(data_file::TipsTxt));
  Editor->CallTipShow(position, AnsiToUtf8(word + "\r\n" + tip).c_str());
  Editor->CallTipSetHlt(0, kTipHighlightBytes);
  return 0;
}
