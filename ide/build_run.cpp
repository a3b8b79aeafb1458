/*
 * Carries F5 from the editor's text to a decision about running it. CompileAndRun asks RunBuild
 * for Debug's program, hands what the compiler printed to AnalyseBuildOutput, and passes
 * DecideRun's choice to RunOrSayWhyNot. AnalyseBuildOutput binds the configured plug-in's Analysis
 * export on each call and turns its answer into output rows and bookmark markers in Editor. The
 * Debug toolbar button stays disabled from before the build until the run decision has been passed
 * on.
 */
#include "ide/build_run.h"

#include <string>

#include "framework/message_box.h"
#include "framework/toolbar.h"
#include "ide/app_globals.h"
#include "ide/build_answer.h"
#include "ide/compiler_runner.h"
#include "ide/config_ini.h"
#include "ide/data_files.h"
#include "ide/editing_commands.h"
#include "ide/main_window.h"
#include "ide/main_window_definition.h"
#include "ide/output_panel.h"
#include "ide/plugins.h"
#include "ide/program_run.h"
#include "platform/file_system.h"
#include "platform/ini_file.h"

namespace {

constexpr char kAnalysisExport[] = "Analysis";

using AnalysisFunction = const char* (*)(const char* output);

void SetDebugButtonDisabled(bool disabled);
void ShowAnswerRow(const AnswerRow& row);
void ReportMissingAnalysis(const std::string& plugin, const std::string& reason);

}  // namespace

void CompileAndRun() {
  if (!MayStartBuild()) return;
  SetDebugButtonDisabled(true);
  // RunBuild removes the old program first and reports wroteOutput only for a new one, so
  // DecideRun never runs a program an earlier build left in Debug.
  const BuildOutcome outcome = RunBuild({EditorTextWrittenToDebug{}, ProgramAt{DataPath(data_file::DebugProgram)}});
  if (MainWindow == nullptr) return;  // closed while the compiler ran: the program is ending
  if (const auto* built = std::get_if<BuildResult>(&outcome)) {
    AnalyseBuildOutput(built->printed.value_or(""), built->input);
    // printed stays an optional here. nullopt, meaning the compiler said nothing, is what lets
    // DecideRun choose Run, while the analysis above gets an empty text instead.
    RunOrSayWhyNot(RunRoad::CompileAndRun, DecideRun(built->printed, built->wroteOutput), built->output);
  } else {
    ShowNothingBuilt(std::get<NotBuilt>(outcome));
  }
  SetDebugButtonDisabled(false);
}

// The earlier build's rows go even when the analysis cannot be had: left under its box, an old
// "成功" would pass for this build's.
void AnalyseBuildOutput(const std::string& output, const std::string& source) {
  // Markers go with the rows before the plug-in is bound, so a failed load leaves no mark from the
  // earlier build either.
  Editor->MarkerDeleteAll(kBookmarkMarker);
  ClearOutputRows();
  const std::string configured =
      platform::GetPrivateProfileStringA(kOutputSection, kAnalysisPluginKey, "", ConfigIniPath());
  const std::string plugin = DataPath(data_file::ProgramPluginFolder, configured);
  const auto analysis = BindPluginExport<AnalysisFunction>(plugin, kAnalysisExport);
  if (!analysis.function) {
    if (HoldsMessages(output)) ReportMissingAnalysis(plugin, analysis.failure->reason);
    return;
  }
  const char* answered = analysis.function(WithoutSourcePath(output, source).c_str());
  // A null answer counts as an empty text, which yields no rows.
  const std::string answer = answered ? answered : "";
  for (const AnswerRow& row : AnswerRows(answer)) ShowAnswerRow(row);
}

// The && keeps LoadCompilerRunner from being called while a build waits.
bool MayStartBuild() { return !BuildWaiting() && LoadCompilerRunner(); }

void ShowNothingBuilt(const std::string& why) {
  ClearOutputRows();
  AddBuildStepRow(why);
}

void ShowNothingBuilt(NotBuilt why) {
  ShowNothingBuilt(why == NotBuilt::SourceNotWritten ? "没有编译：无法写入临时源文件"
                                                     : "没有编译：源代码中有系统编码无法表示的字符");
}

namespace {

void SetDebugButtonDisabled(bool disabled) {
  MainWindow->Find<framework::Toolbar>(kMainToolbar)->SetButtonDisabled(kDebugButton, disabled);
}

void ShowAnswerRow(const AnswerRow& row) {
  AddErrorRow(row.Message, row.Line);
  // A line number below 1 gives a negative editor line, and the row then gets no marker.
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

}  // namespace
