// Running a program's commands in a console window that the user reads and types into.
#pragma once

#include <optional>
#include <string>

#include "platform/console_script.h"

// Shows the commands of the line in a console and waits until it has closed; then how the program
// in it ended. Nothing, after a message, when no console could be started or it failed.
std::optional<platform::ConsoleProgramEnd> RunInConsole(const std::string& commands);
