#include "ide/text_to_write.h"

#include <utility>

#include "editor/range_bytes.h"
#include "ide/app_globals.h"
#include "ide/lacking_characters.h"
#include "platform/code_page.h"

namespace {

// The text with CR LF added when it does not end in a line break (CR LF, LF or CR) already, so
// a file saved any number of times ends in exactly one. An empty text stays empty: it has no
// line to end, and an empty file opened and saved again stays as it was.
std::string WithFinalLineBreak(std::string text) {
  if (!text.empty() && text.back() != '\n' && text.back() != '\r') text += "\r\n";
  return text;
}

platform::CodePageText EditorTextInCodePage() {
  platform::CodePageText converted = platform::Utf8ToCodePage(RangeBytes(*Editor, 0, Editor->GetLength()));
  converted.bytes = WithFinalLineBreak(std::move(converted.bytes));
  return converted;
}

}  // namespace

std::optional<std::string> EditorTextToWrite(EditorTextUse use) {
  platform::CodePageText text = EditorTextInCodePage();
  if (text.firstLacking && Editor->Utf8Mode() && !AcceptCharacterTheCodePageLacks(*text.firstLacking, use)) {
    return std::nullopt;
  }
  return std::move(text.bytes);
}
