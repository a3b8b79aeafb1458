// Completion: the editor's character and key-down handlers (each returns 0, so no key is
// swallowed) and the handlers of the completion list 列表框_智能提示.
#pragma once

#include <string>

int OnEditorChar(int ch);
int OnEditorKeyDown(int key, int keyData);

// False while the list is shown, which keeps the key from the list's own handling.
bool OnMainWindowCompletionListKeyDown(int key, int modifiers);
void OnMainWindowCompletionListItemActivate();

namespace framework {
class ListView;
}

// Adds a row for every line of the index (in the form RegexText gives) whose abbreviation begins
// with the given one; the abbreviation enters the pattern as it is, so an invalid pattern adds none.
void FillCompletionList(const std::string& abbreviation, const std::u16string& index, framework::ListView* list);

// The list closes when the learner leaves it for anything else (a build, a box, another window):
// a later Enter in the editor then types a line break, not the list's word. Nothing once the
// main window has gone.
void HideCompletionList();
// The editor lost the keyboard. Only the list itself, which Up and Down hand it to, keeps the
// list open; anything else closes it, as it closes the call tip.
int OnEditorKillFocus();

// The list belongs to the typed word's line: when the caret leaves that line while the keyboard
// stays in the editor (Up at the first row, Down at the last), the list hides.
void HideCompletionListOffTheWordsLine();

// Forgets what completion remembered from the last key.
void ResetCompletionTyping();
