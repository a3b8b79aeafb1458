/*
 * Turns how a console program ended into the learner's text: empty for a return of 0, the value
 * for any other return, a signal's name with its number, and one text for a console that closed or
 * failed.
 */
#include "ide/program_end_text.h"

#include <csignal>
#include <utility>

namespace {

// The signals a learner's program meets; any other is named by its number alone.
constexpr std::pair<int, const char*> kSignalNames[] = {
    {SIGINT, "中断"},        {SIGQUIT, "退出"},         {SIGILL, "非法指令"}, {SIGTRAP, "断点陷阱"},
    {SIGABRT, "中止"},       {SIGBUS, "总线错误"},      {SIGFPE, "浮点异常"}, {SIGKILL, "被强制结束"},
    {SIGSEGV, "段错误"},     {SIGPIPE, "管道已断开"},   {SIGALRM, "定时器到时"}, {SIGTERM, "被终止"},
    {SIGXCPU, "超出CPU时间限制"}, {SIGXFSZ, "超出文件大小限制"},
};

// A listed signal gives its name with the number in brackets, as 段错误（信号 11）; an unlisted one gives
// just 信号 N.
std::string SignalText(int signal) {
  const std::string number = "信号 " + std::to_string(signal);
  for (const auto& [known, name] : kSignalNames) {
    if (known == signal) return std::string(name) + "（" + number + "）";
  }
  return number;
}

}  // namespace

std::string ProgramEndText(const platform::ConsoleProgramEnd& ended) {
  using Kind = platform::ConsoleProgramEnd::Kind;
  switch (ended.kind) {
    case Kind::Returned: return ended.number == 0 ? std::string() : "程序结束，返回值 " + std::to_string(ended.number);
    case Kind::Signalled: return "程序异常结束：" + SignalText(ended.number);
    // Both kinds fall through to the closed-console text after the switch.
    case Kind::ConsoleClosed:
    case Kind::ConsoleFailed: break;
  }
  return "控制台窗口被关闭，程序没有运行完";
}
