#include "ide/build_run.h"

#include <optional>
#include <string>

#include "framework/message_box.h"
#include "framework/toolbar.h"
#include "ide/app_globals.h"
#include "ide/build_answer.h"
#include "ide/build_request.h"
#include "ide/compiler_runner.h"
#include "ide/config_ini.h"
#include "ide/console_run.h"
#include "ide/data_files.h"
#include "ide/documents.h"
#include "ide/editing_commands.h"
#include "ide/main_window.h"
#include "ide/main_window_definition.h"
#include "ide/output_panel.h"
#include "ide/plugins.h"
#include "ide/program_end_text.h"
#include "platform/file_system.h"
#include "platform/ini_file.h"
#include "platform/shell_quote.h"

namespace {

// What the separate steps hand on: 连接 links the object of the last 编译 that made one, and 执行
// runs the program of the last 连接 only where F5 would run its own. A 编译 starts afresh: a
// program linked before it is not the new object's; so does another document.
struct SeparateBuildState {
  unsigned Document = 0;  // the DocumentNumber of the document they were built from
  std::string CompiledObject{};  // the empty text when the last 编译 made none, or before the first
  std::string LinkedProgram{};
  std::optional<RunDecision> LastLink{};  // nothing when no 连接 came since the last 编译
};

SeparateBuildState SeparateBuild;

// What the separate steps hand on for the document in the editor: nothing, when it came after
// the last of them.
SeparateBuildState& SeparateBuildOfThisDocument() {
  if (SeparateBuild.Document != DocumentNumber()) SeparateBuild = {DocumentNumber()};
  return SeparateBuild;
}

constexpr char kAnalysisExport[] = "Analysis";

using AnalysisFunction = const char* (*)(const char* output);

std::string ReadConfig(const char* section, const char* key) {
  return platform::GetPrivateProfileStringA(section, key, "", ConfigIniPath());
}

std::string Quoted(const std::string& path) { return platform::ShellQuoted(path); }

void SetDebugButtonDisabled(bool disabled) {
  MainWindow->Find<framework::Toolbar>(kMainToolbar)->SetButtonDisabled(kDebugButton, disabled);
}

// Not while another build waits in the runner; the first build loads the runner.
bool MayStartBuild() { return !BuildWaiting() && LoadCompilerRunner(); }

void ShowAnswerRow(const AnswerRow& row) {
  AddErrorRow(row.Message, row.Line);
  const int line = EditorLineOf(LineNumberValue(row.Line));
  if (line >= 0) Editor->MarkerAdd(line, kBookmarkMarker);
}

// A box, not a row: the output panel may be hidden, and without the plug-in no row would say
// why the compiler's messages are missing.
void ReportMissingAnalysis(const std::string& plugin, const std::string& reason) {
  framework::MessageBox("无法载入分析编译器输出的插件“" + platform::FullPath(plugin) + "”，编译器的消息无法显示。\r\n原因：" +
                            reason + "\r\n请检查config.ini中[输出]调试处理插件的设置和Plugin文件夹。",
                        std::string(), framework::MB_ICONERROR);
}

// An F5, 编译 or 连接 that builds nothing says why in place of the earlier build's rows, which
// would read as its own.
void ShowNothingBuilt(const std::string& why) {
  ClearOutputRows();
  AddBuildStepRow(why);
}

void ShowNothingBuilt(NotBuilt why) {
  ShowNothingBuilt(why == NotBuilt::SourceNotWritten ? "没有编译：无法写入临时源文件"
                                                     : "没有编译：源代码中有系统编码无法表示的字符");
}

constexpr char kNotRunWarnings[] = "程序没有运行：编译器给出了警告，请先改正";
constexpr char kNotRunNoProgram[] = "程序没有运行：编译器没有生成程序";

void RunOrSayWhyNot(const BuildResult& built) {
  switch (DecideRun(built.printed, built.wroteOutput)) {
    case RunDecision::Run:
      if (const auto ended = RunInConsole(Quoted(built.output) + " &Title Tavo调试 & PAUSE & EXIT")) AddRunRow(*ended);
      return;
    case RunDecision::NotRunWarnings:
      AddBuildStepRow(kNotRunWarnings);
      return;
    case RunDecision::NotRunNoProgram:
      AddBuildStepRow(kNotRunNoProgram);
      return;
    case RunDecision::NotRunErrors:
      return;
  }
}

// The row that ends a compile-only or link step, by how it ended.
struct StepRows {
  const char* made;
  const char* failedWithMessages;
  const char* failedSilently;
};
constexpr StepRows kCompileRows = {"编译完成", "编译失败，请先改正错误", "编译失败：编译器没有生成目标文件"};
constexpr StepRows kLinkRows = {"连接完成", "连接失败", "连接失败：编译器没有生成程序"};

void AddStepRow(const BuildResult& built, const StepRows& rows) {
  switch (DecideStep(built.printed, built.wroteOutput)) {
    case StepOutcome::Made: AddBuildStepRow(rows.made); return;
    case StepOutcome::FailedWithMessages: AddBuildStepRow(rows.failedWithMessages); return;
    case StepOutcome::FailedSilently: AddBuildStepRow(rows.failedSilently); return;
  }
}

}  // namespace

void AnalyseBuildOutput(const std::string& output) {
  Editor->MarkerDeleteAll(kBookmarkMarker);
  const std::string plugin = DataPath(data_file::ProgramPluginFolder, ReadConfig(kOutputSection, kAnalysisPluginKey));
  const auto analysis = BindPluginExport<AnalysisFunction>(plugin, kAnalysisExport);
  if (!analysis.function) {
    if (HoldsMessages(output)) ReportMissingAnalysis(plugin, analysis.failure->reason);
    return;
  }
  const char* answered = analysis.function(WithoutSourcePath(output, LastBuiltSource).c_str());
  const std::string answer = answered ? answered : "";
  ClearOutputRows();
  for (const AnswerRow& row : AnswerRows(answer)) ShowAnswerRow(row);
}

void CompileAndRun() {
  if (!MayStartBuild()) return;
  SetDebugButtonDisabled(true);
  const BuildOutcome outcome = RunBuild({EditorText{}, ProgramAt{DataPath(data_file::DebugProgram)}});
  if (MainWindow == nullptr) return;  // closed while the compiler ran: the program is ending
  if (const auto* built = std::get_if<BuildResult>(&outcome)) {
    AnalyseBuildOutput(built->printed.value_or(""));
    RunOrSayWhyNot(*built);
  } else {
    ShowNothingBuilt(std::get<NotBuilt>(outcome));
  }
  SetDebugButtonDisabled(false);
}

void CompileOnly() {
  if (!MayStartBuild()) return;
  const BuildInput source = IsSaved == 1 ? BuildInput(InputFile{CurrentFilePath}) : EditorText{};
  const unsigned document = DocumentNumber();  // another may come while the compiler runs
  const BuildOutcome outcome = RunBuild({source, ObjectBesideSource{}});
  if (MainWindow == nullptr) return;
  SeparateBuild = {document};  // what was compiled or linked before is not what this 编译 builds
  const auto* built = std::get_if<BuildResult>(&outcome);
  if (!built) {
    ShowNothingBuilt(std::get<NotBuilt>(outcome));
    return;
  }
  if (built->wroteOutput) SeparateBuild.CompiledObject = built->output;
  AnalyseBuildOutput(built->printed.value_or(""));
  AddStepRow(*built, kCompileRows);
}

void LinkProgram() {
  if (!MayStartBuild()) return;
  const std::string object = SeparateBuildOfThisDocument().CompiledObject;
  if (object.empty()) {
    ShowNothingBuilt("没有连接：请先编译成功");
    return;
  }
  const BuildOutcome outcome = RunBuild({InputFile{object}, ProgramAt{object + ".exe"}});
  if (MainWindow == nullptr) return;
  const BuildResult& built = std::get<BuildResult>(outcome);  // a file given as it is is always built
  SeparateBuild.LinkedProgram = built.output;
  SeparateBuild.LastLink = DecideRun(built.printed, built.wroteOutput);
  AnalyseBuildOutput(built.printed.value_or(""));
  AddStepRow(built, kLinkRows);
}

void RunLinkedProgram() {
  const SeparateBuildState& separate = SeparateBuildOfThisDocument();
  if (!separate.LastLink) {
    AddBuildStepRow("程序没有运行：请先连接");
    return;
  }
  switch (*separate.LastLink) {
    case RunDecision::Run:
      // The link's row stands for a clean run; a program that failed says how.
      if (const auto ended =
              RunInConsole(Quoted(separate.LinkedProgram) + " &Title Tavo编译连接模式(编译-》连接) & PAUSE & EXIT");
          ended && !ProgramEndText(*ended).empty()) {
        AddRunRow(*ended);
      }
      return;
    case RunDecision::NotRunWarnings:
      AddBuildStepRow(kNotRunWarnings);
      return;
    case RunDecision::NotRunNoProgram:
    case RunDecision::NotRunErrors:
      AddBuildStepRow("程序没有运行：连接失败");
      return;
  }
}

void ResetSeparateBuild() { SeparateBuild = {}; }
