// What the editing widget offers to assistive technology (screen readers).
#pragma once

namespace scintilla {

// The component's own accessible interface turns the caret's place into a character count
// from the start of the text at every view update, which on a big file costs more than the key
// that caused it. It is made only while assistive technology is active; until then the editing
// widgets get Qt's plain one, and when it becomes active they get the component's from then
// on. Call once the first editing widget exists (the component registers its own then); later
// calls do nothing.
void OfferEditorTextWhileAssistiveTechnologyListens();

}  // namespace scintilla
