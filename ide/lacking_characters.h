// Characters the code page lacks. The editor and the edit boxes hold Unicode, but files, the
// compiler and the word lists get code-page text, in which each such character becomes "?".
#pragma once

#include <optional>
#include <string>

// What the editor's text is about to become: a saved file, or the source a build compiles.
enum class EditorTextUse { Save, Build };

// The bytes a save or a build writes for the editor's text. When the text holds a character the
// code page lacks, the first one is named with its line and the user may stop there (Cancel):
// then nothing.
std::optional<std::string> EditorTextToWrite(EditorTextUse use);

// "U+" and at least four hexadecimal digits, as character tables name a character.
std::string CodePointName(char32_t codePoint);
