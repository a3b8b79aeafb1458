#include "ide/program_run.h"

#include "ide/console_run.h"
#include "ide/output_panel.h"
#include "ide/program_end_text.h"
#include "platform/shell_quote.h"

namespace {

// What a road's console says in its title, and the rows it adds; nullptr where it adds none.
struct RoadRows {
  const char* consoleTitle;
  bool rowForCleanEnd;  // a program that returned 0 gets its "成功" row
  const char* notRunErrors;
  const char* notRunWarnings;
  const char* notRunNoProgram;
};

constexpr char kNotRunWarnings[] = "程序没有运行：编译器给出了警告，请先改正";
constexpr char kNotRunLinkFailed[] = "程序没有运行：连接失败";

constexpr RoadRows kCompileAndRunRows = {
    .consoleTitle = "Tavo调试",
    .rowForCleanEnd = true,
    .notRunErrors = nullptr,  // the compiler's rows say why
    .notRunWarnings = kNotRunWarnings,
    .notRunNoProgram = "程序没有运行：编译器没有生成程序",
};
// 连接's row stands for a clean run; a program that failed says how.
constexpr RoadRows kLinkedProgramRows = {
    .consoleTitle = "Tavo编译连接模式(编译-》连接)",
    .rowForCleanEnd = false,
    .notRunErrors = kNotRunLinkFailed,
    .notRunWarnings = kNotRunWarnings,
    .notRunNoProgram = kNotRunLinkFailed,
};

const char* NotRunRow(const RoadRows& rows, RunDecision decision) {
  switch (decision) {
    case RunDecision::NotRunErrors: return rows.notRunErrors;
    case RunDecision::NotRunWarnings: return rows.notRunWarnings;
    case RunDecision::NotRunNoProgram: return rows.notRunNoProgram;
    case RunDecision::Run: break;
  }
  return nullptr;
}

// The console waits for a key before it closes, so the program's last output stays readable.
void RunInConsoleAndAddRow(const std::string& program, const RoadRows& rows) {
  const auto ended =
      RunInConsole(platform::ShellQuoted(program) + " &Title " + rows.consoleTitle + " & PAUSE & EXIT");
  if (ended && (rows.rowForCleanEnd || !ProgramEndText(*ended).empty())) AddRunRow(*ended);
}

}  // namespace

void RunOrSayWhyNot(RunRoad road, RunDecision decision, const std::string& program) {
  const RoadRows& rows = road == RunRoad::CompileAndRun ? kCompileAndRunRows : kLinkedProgramRows;
  if (decision == RunDecision::Run) {
    RunInConsoleAndAddRow(program, rows);
  } else if (const char* why = NotRunRow(rows, decision)) {
    AddBuildStepRow(why);
  }
}
