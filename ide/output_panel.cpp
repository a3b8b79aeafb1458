/*
 * Shows or hides the output panel, keeps that choice in OutputPanelVisible and config.ini, and
 * fills the output list. Each row holds the time, a kind, a line and details, in columns 0 to 3,
 * with an image for its kind. The click handlers read the line and details cells of the selected
 * row back.
 */
#include "ide/output_panel.h"

#include <ctime>

#include "framework/list_view.h"
#include "framework/message_box.h"
#include "framework/page_control.h"
#include "framework/toolbar.h"
#include "ide/app_globals.h"
#include "ide/build_answer.h"
#include "ide/config_ini.h"
#include "ide/ini_values.h"
#include "ide/main_window.h"
#include "ide/main_window_definition.h"
#include "ide/main_window_layout.h"
#include "ide/program_end_text.h"
#include "platform/clipboard.h"
#include "platform/ini_file.h"

namespace {

// Columns and row images of the output list.
constexpr int kLineColumn = 2;
constexpr int kDetailsColumn = 3;
constexpr int kErrorImage = 0;
constexpr int kBuildStepImage = 1;
constexpr int kRunImage = 2;

framework::ListView* OutputList() { return MainWindow->Find<framework::ListView>(kOutputList); }

void ShowOutputPanel(bool shown) {
  MainWindow->Find<framework::PageControl>(kOutputPanel)->SetVisible(shown);
}

void CheckOutputPanelButton(bool checked) {
  MainWindow->Find<framework::Toolbar>(kMainToolbar)->SetButtonChecked(kOutputPanelButton, checked);
}

void RememberOutputPanel(const char* shown) {
  platform::WritePrivateProfileStringA(kSystemSection, kOutputPanelKey, shown, ConfigIniPath());
}

}  // namespace

void ApplyOutputPanelSetting() {
  // Any value read other than 1 counts as hidden.
  OutputPanelVisible = ReadIniInteger(kSystemSection, kOutputPanelKey, "", ConfigIniPath());
  if (OutputPanelVisible == 1) return;
  ShowOutputPanel(false);
  CheckOutputPanelButton(false);
}

// OnMainWindowResized runs after OutputPanelVisible has changed, so the layout follows the new
// choice; showing runs it once more after the panel is visible.
void ToggleOutputPanel() {
  if (OutputPanelVisible == 1) {
    OutputPanelVisible = 0;
    RememberOutputPanel("0");
    OnMainWindowResized();
    ShowOutputPanel(false);
    CheckOutputPanelButton(false);
    return;
  }
  OutputPanelVisible = 1;
  RememberOutputPanel("1");
  OnMainWindowResized();
  CheckOutputPanelButton(true);
  ShowOutputPanel(true);
  OnMainWindowResized();
}

void ClearOutputRows() { OutputList()->Clear(); }

void AddErrorRow(std::string_view message, std::string_view lineField) {
  OutputList()->AddRow({TimeStampText(), "错误", std::string(lineField), std::string(message)}, kErrorImage);
}

void AddBuildStepRow(const std::string& details) {
  OutputList()->AddRow({TimeStampText(), "", "", details}, kBuildStepImage);
}

void AddRunRow(const platform::ConsoleProgramEnd& ended) {
  const std::string details = ProgramEndText(ended);
  if (details.empty()) {
    // A successful run fills only the time and kind cells.
    OutputList()->AddRow({TimeStampText(), "成功"}, kRunImage);
  } else {
    OutputList()->AddRow({TimeStampText(), "失败", "", details}, kErrorImage);
  }
}

std::string TimeStampText() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // localtime_r fills the caller's own std::tm instead of the shared buffer that std::localtime
  // returns.
  localtime_r(&now, &local);
  // For example, 09:05:03 becomes "9:5:3".
  return std::to_string(local.tm_hour) + ":" + std::to_string(local.tm_min) + ":" + std::to_string(local.tm_sec);
}

void OnMainWindowOutputListClick() {
  framework::ListView* list = OutputList();
  const int row = list->SelectedRow();
  // With no row selected, or when the line maps below 0, the caret goes to the first line.
  const int line = row < 0 ? 0 : EditorLineOf(LineNumberValue(list->Cell(row, kLineColumn)));
  Editor->GotoLine(line < 0 ? 0 : line);
}

void OnMainWindowOutputListRightClick() {
  framework::ListView* list = OutputList();
  // Column 3 holds the compiler message on error rows and how the program ended on failed runs.
  platform::SetClipboardText(list->Cell(list->SelectedRow(), kDetailsColumn));
  framework::MessageBox("错误信息成功复制");
}
