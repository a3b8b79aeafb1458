/*
 * Puts the state that several modules keep between calls back to its start, one module's own reset
 * after another, such as the hot keys' window and id counter.
 */
#include "ide/module_state.h"

#include "ide/compiler_runner.h"
#include "ide/completion_list.h"
#include "ide/document_file.h"
#include "ide/hot_keys.h"
#include "ide/plugins.h"
#include "ide/separate_steps.h"
#include "ide/settings_window.h"
#include "ide/window_menu.h"

void ResetModuleState() {
  ResetCompilerRunner();
  ResetSeparateBuild();
  FreeKeptPluginLibraries();
  ResetCompletionTyping();
  ResetHotKeyWindow();
  ResetDocumentFile();
  ResetSettingsWindowState();
  ResetWindowMenuState();
}
