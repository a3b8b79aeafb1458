// What a save or a build writes for the editor's text: the code-page bytes, ended with a line
// break. Its counterpart for reading is read_text_file.h.
#pragma once

#include <optional>
#include <string>

// What the editor's text is about to become: a saved file, or the source a build compiles.
enum class EditorTextUse { Save, Build };

// The bytes a save or a build writes for the editor's text, converted in one pass that also finds
// the first character the code page lacks. When there is one, it is named with its line and the
// user may stop there (Cancel): then nothing.
std::optional<std::string> EditorTextToWrite(EditorTextUse use);
