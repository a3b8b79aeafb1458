// The separate steps 编译, 连接 and 执行, which build and run the program one step at a time, and
// what each hands on to the next.
#pragma once

// Compiles the document to an object file beside its source; the last row says whether it made one.
void CompileOnly();
// Links the object file of the last compile that made one; a row says so when there is none.
void LinkProgram();
// Runs the program of the last link in a console, provided that link made it as a clean build
// makes it and no compile came since; otherwise a row says why nothing ran.
void RunLinkedProgram();
// Forgets what the separate steps hand on.
void ResetSeparateBuild();
