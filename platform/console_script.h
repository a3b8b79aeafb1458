// The console window that stands in for "cmd.exe /k LINE": an xterm whose shell does what the
// console's interpreter would with LINE. Commands are joined by '&' (one inside quotes belongs
// to its word); "Title T" sets the window's title, "PAUSE" shows the usual prompt and waits for
// one key, "EXIT" closes the window; any other command runs through /bin/sh with the console
// as its input and output, so a program killed by a signal is reported by the shell's own line.
// Without EXIT the window stays open with a shell, as the interpreter's prompt would.
//
// The interpreter records on descriptor kConsoleRecordFd how each program it runs ends: one line
// "-" when the console opens and before each program, and the program's status once it has
// ended. The window's own exit status cannot tell, as the program is its shell's child, not its.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The program that shows the console.
inline constexpr char kConsoleProgram[] = "xterm";

// The descriptor of the console and its interpreter on which the record is written; the
// programs that the interpreter runs do not get it.
inline constexpr int kConsoleRecordFd = 9;

// How the program that a console ran ended, read from the interpreter's record.
struct ConsoleProgramEnd {
  enum class Kind {
    ConsoleFailed,  // the console never ran its commands: no display to show on, no shell in it
    Returned,       // the program returned `number`
    Signalled,      // signal `number` ended the program
    ConsoleClosed,  // the console was closed before the program had ended
  };
  Kind kind = Kind::ConsoleFailed;
  int number = 0;
};

// The end that the record tells of. The shell reports a program ended by signal N as status
// 128 + N, as it does to its own scripts; a program ended by a hang-up lost its console.
ConsoleProgramEnd ConsoleProgramEndOf(std::string_view record);

// The arguments that start the console for the commands (UTF-8), the program's name first.
std::vector<std::string> ConsoleArguments(std::string_view commands);

// The /bin/sh script that the console runs for the commands.
std::string ConsoleScript(std::string_view commands);

}  // namespace platform
