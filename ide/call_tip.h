// The call tip: when the mouse comes to rest on a word, the word with its line from
// Syntax/Tips.txt shows beside it. Its colours are set with the editor's (editor_setup.cpp).
#pragma once

// The editor's dwell handler; returns 0. kind is 0 when the mouse comes to rest, 1 when it moves
// again or leaves the editor.
int OnEditorDwell(int position, int x, int y, int kind);
