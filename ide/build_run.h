// F5's road: build the editor's text with the configured compiler, show the compiler's messages as
// rows of the output list and marks in the editor, and run the program in a console. Below it,
// what the separate steps (ide/separate_steps.h) share with it.
#pragma once

#include <string>

#include "ide/build_request.h"

// Builds the editor's text to Debug/temp.exe and runs it in a console when it built cleanly.
void CompileAndRun();

// Clears every marker-1 line and the output list's rows, hands the output, without the path of
// the source it was built from, to the configured analysis plug-in and shows its answer as error
// rows and marks. Without a bound plug-in a message names the plug-in and the loader's reason when
// the output holds messages it would have shown.
void AnalyseBuildOutput(const std::string& output, const std::string& source);

// Not while another build waits in the runner; the first build loads the runner.
bool MayStartBuild();
// A build that builds nothing says why in place of the earlier build's rows, which would read as
// its own.
void ShowNothingBuilt(const std::string& why);
void ShowNothingBuilt(NotBuilt why);
