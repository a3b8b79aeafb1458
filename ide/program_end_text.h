// How a program run in its console ended, in the learner's words.
#pragma once

#include <string>

#include "platform/console_script.h"

// Nothing to say (the empty text) for a program that returned 0; otherwise how it ended:
// "程序结束，返回值 3", "程序异常结束：段错误（信号 11）", "控制台窗口被关闭，程序没有运行完".
std::string ProgramEndText(const platform::ConsoleProgramEnd& ended);
