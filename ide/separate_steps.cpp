#include "ide/separate_steps.h"

#include <optional>
#include <string>

#include "ide/app_globals.h"
#include "ide/build_answer.h"
#include "ide/build_request.h"
#include "ide/build_run.h"
#include "ide/documents.h"
#include "ide/main_window.h"
#include "ide/output_panel.h"
#include "ide/program_run.h"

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

// The rows that end a compile-only or link step, by how it ended.
struct StepRows {
  const char* made;
  const char* failedWithMessages;
  const char* failedSilently;
};
constexpr StepRows kCompileRows = {"编译完成", "编译失败，请先改正错误", "编译失败：编译器没有生成目标文件"};
constexpr StepRows kLinkRows = {"连接完成", "连接失败", "连接失败：编译器没有生成程序"};

SeparateBuildState& SeparateBuildOfThisDocument();
void AddStepRow(const BuildResult& built, const StepRows& rows);

}  // namespace

void CompileOnly() {
  if (!MayStartBuild()) return;
  const BuildInput source = IsSaved == 1 ? BuildInput(InputFile{CurrentFilePath}) : EditorTextWrittenToDebug{};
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
  AnalyseBuildOutput(built->printed.value_or(""), built->input);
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
  AnalyseBuildOutput(built.printed.value_or(""), built.input);
  AddStepRow(built, kLinkRows);
}

void RunLinkedProgram() {
  const SeparateBuildState& separate = SeparateBuildOfThisDocument();
  if (!separate.LastLink) {
    AddBuildStepRow("程序没有运行：请先连接");
    return;
  }
  RunOrSayWhyNot(RunRoad::LinkedProgram, *separate.LastLink, separate.LinkedProgram);
}

void ResetSeparateBuild() { SeparateBuild = {}; }

namespace {

// What the separate steps hand on for the document in the editor: nothing, when it came after
// the last of them.
SeparateBuildState& SeparateBuildOfThisDocument() {
  if (SeparateBuild.Document != DocumentNumber()) SeparateBuild = {DocumentNumber()};
  return SeparateBuild;
}

void AddStepRow(const BuildResult& built, const StepRows& rows) {
  switch (DecideStep(built.printed, built.wroteOutput)) {
    case StepOutcome::Made: AddBuildStepRow(rows.made); return;
    case StepOutcome::FailedWithMessages: AddBuildStepRow(rows.failedWithMessages); return;
    case StepOutcome::FailedSilently: AddBuildStepRow(rows.failedSilently); return;
  }
}

}  // namespace
