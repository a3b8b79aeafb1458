// One run of the compiler: what it builds from what, and what came of it.
#pragma once

#include <optional>
#include <string>
#include <variant>

// The editor's text, saved or not: RunBuild writes it to a numbered file Debug/N.c and gives the
// compiler that file.
struct EditorTextWrittenToDebug {};
// A file the compiler is given: a source, or for a link an object.
struct InputFile {
  std::string path;
};
using BuildInput = std::variant<EditorTextWrittenToDebug, InputFile>;

// A program, compiled and linked from a source or linked from an object.
struct ProgramAt {
  std::string path;
};
// An object compiled from a source ("-c"), beside it: the source's path + ".o".
struct ObjectBesideSource {};
using BuildProduct = std::variant<ProgramAt, ObjectBesideSource>;

struct BuildRequest {
  BuildInput from;
  BuildProduct makes;
};

// What the compiler did with the request.
struct BuildResult {
  std::string input;                   // the file it was given
  std::string output;                  // the file it was to write
  std::optional<std::string> printed;  // what it printed; nothing when it printed nothing
  bool wroteOutput = false;            // it wrote the output: a file there from before does not count
};

// Why the editor's text was not built: the user stopped at a character the code page lacks, or
// its numbered file could not be written (a message said so).
enum class NotBuilt { LackingCharactersDeclined, SourceNotWritten };

using BuildOutcome = std::variant<BuildResult, NotBuilt>;

// Writes the editor's text to Debug/N.c where the request asks for it, runs the configured compiler
// on the request and sets LastBuiltSource to the file it was given.
// Tavo's own output from before is removed first, so that a file there afterwards is this build's
// however coarse the file system's times. Where the editor's text cannot be built, no compiler
// runs and the reason comes back.
BuildOutcome RunBuild(const BuildRequest& request);
