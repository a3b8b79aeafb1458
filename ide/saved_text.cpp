#include "ide/saved_text.h"

#include "ide/app_globals.h"

std::string WithFinalLineBreak(std::string text) {
  if (!text.empty() && text.back() != '\n' && text.back() != '\r') text += "\r\n";
  return text;
}

platform::CodePageText EditorTextToSave() {
  ByteSet text = Editor->GetTextBytes(Editor->GetLength() + 1);
  if (!text.empty()) text.pop_back();  // the component's NUL
  platform::CodePageText converted = platform::Utf8ToCodePage(text);
  converted.bytes = WithFinalLineBreak(std::move(converted.bytes));
  return converted;
}
