// Running a built program in a console, with the row of how it ended, or the row that says why it
// did not run: one routine for F5 and for 执行.
#pragma once

#include <string>

#include "ide/build_answer.h"

// Which command runs the program: F5's, after it built the editor's text, or 执行's, after 连接.
enum class RunRoad { CompileAndRun, LinkedProgram };

// Runs the program in a console where the build decided it runs, and adds the row of how it ended;
// otherwise adds the row that says why it did not run, where the compiler's rows do not say it.
void RunOrSayWhyNot(RunRoad road, RunDecision decision, const std::string& program);
