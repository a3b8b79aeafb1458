/*
 * Builds the bytes a save writes: the editor's whole text converted to the code page, with CR LF
 * added only when the last character is not a line break.
 */
#include "ide/saved_text.h"

#include "editor/range_bytes.h"
#include "ide/app_globals.h"

std::string WithFinalLineBreak(std::string text) {
  if (!text.empty() && text.back() != '\n' && text.back() != '\r') text += "\r\n";
  return text;
}

platform::CodePageText EditorTextToSave() {
  platform::CodePageText converted = platform::Utf8ToCodePage(RangeBytes(*Editor, 0, Editor->GetLength()));
  converted.bytes = WithFinalLineBreak(std::move(converted.bytes));
  return converted;
}
