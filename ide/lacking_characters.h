// Characters the code page lacks. The editor and the edit boxes hold Unicode, but files, the
// compiler and the word lists get code-page text, in which each such character becomes "?".
#pragma once

#include <string>

#include "ide/text_to_write.h"
#include "platform/code_page.h"

// Names the character the editor's text is about to lose, with its line, and asks whether the
// step goes on: true for OK, false for Cancel.
bool AcceptCharacterTheCodePageLacks(const platform::CharacterCodePageLacks& lacking, EditorTextUse use);

// "U+" and at least four hexadecimal digits, as character tables name a character.
std::string CodePointName(char32_t codePoint);
