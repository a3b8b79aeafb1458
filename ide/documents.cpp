#include "ide/documents.h"

#include <malloc.h>

#include <optional>
#include <string>

#include "editor/scintilla_messages.h"
#include "framework/common_dialog.h"
#include "framework/message_box.h"
#include "framework/status_bar.h"
#include "ide/app_globals.h"
#include "ide/document_file.h"
#include "ide/main_window.h"
#include "ide/main_window_definition.h"
#include "ide/read_text_file.h"
#include "ide/recent_files.h"
#include "ide/text_to_write.h"
#include "platform/code_page.h"
#include "platform/file_system.h"
#include "platform/window.h"

namespace {

unsigned CurrentDocumentNumber = 0;

void StartAnotherDocument() { ++CurrentDocumentNumber; }

constexpr const char* kSaveFailed = "保存失败";

// The file dialog's name survives a cancel, so it is emptied first: the empty text afterwards
// means the user cancelled.
std::string ChooseFile(framework::CommonDialog::Kind kind) {
  auto* dialog = MainWindow->Find<framework::CommonDialog>(kFileDialog);
  dialog->SetDialogKind(kind);
  dialog->SetFileName(std::string());
  dialog->Show();
  return dialog->FileName();
}

bool AskToReplace(const std::string& question) {
  return framework::MessageBox(question, "Tavo询问", framework::MB_YESNO | framework::MB_ICONWARNING, MainWindow) ==
         framework::IDYES;
}

// A file chosen in the Save dialog that exists is replaced only when the user says so.
bool MayWriteChosenFile(const std::string& path) {
  return !platform::PathExists(path) || AskToReplace("“" + path + "”已存在。\r\n要替换它吗？");
}

// The file is replaced in one step, so a failing write never destroys the copy on disk.
bool WriteDocumentFile(const std::string& path, const std::string& bytes) {
  if (!platform::ReplaceFileContents(path, bytes)) return false;
  RememberDocumentFile(path, platform::StampOf(path), bytes);
  return true;
}

// A big text passes through several buffers on its way into or out of the editor, and its
// predecessor's go when it comes; the allocator would keep them all, tens of megabytes after a
// few big files, so what is free goes back to the system.
void GiveFreedMemoryBack() { malloc_trim(0); }

// The editor's text is thrown away: the unsaved mark lets go first, so the component's report of
// the deletion (all the old text, converted for the mark's handler) is never made.
void ThrowAwayEditorText() {
  MarkDocumentChanged();
  Editor->ClearAll();
}

void ClearDocument() {
  StartAnotherDocument();
  ThrowAwayEditorText();
  Editor->EmptyUndoBuffer();
  CurrentFilePath.clear();
  ShowDocumentPath(kUntitledDocumentPart);
  GiveFreedMemoryBack();
}

// What a save would not write back as the file held it.
struct LoadedFileFlaws {
  // Bytes that are no text of the code page, or that come back from the editor as others.
  bool bytesTheCodePageChanges = false;
  // Bytes after a NUL, left out.
  bool cutAtNul = false;
};

// The file's text in the editor as a document of its own, its stamp and bytes remembered.
LoadedFileFlaws PutFileIntoEditor(const std::string& path) {
  // Taken before the read: a change made during it is asked about rather than missed.
  const std::optional<platform::FileStamp> stamp = platform::StampOf(path);
  std::string text = platform::ReadWholeFile(path).value_or(std::string());
  RememberDocumentFile(path, stamp, text);
  const std::size_t textLength = TextBeforeNul(text).size();
  const bool cutAtNul = textLength < text.size();
  text.resize(textLength);
  PutDocumentTextIntoEditor(text);
  return {!platform::SurvivesCodePage(text), cutAtNul};
}

void StartTemplateDocument() {
  ClearDocument();
  PutTemplateIntoEditor();
}

// Whatever the path, a write that failed says so: the learner must not take the text for saved.
SaveResult SaveFailed() {
  MarkDocumentChanged();
  framework::MessageBox(kSaveFailed, std::string(), framework::MB_ICONERROR);
  return SaveResult::Failed;
}

SaveResult SaveToCurrentFile(const std::string& bytes) {
  if (ChangedOnDisk(CurrentFilePath) &&
      !AskToReplace("“" + CurrentFilePath + "”在Tavo打开或保存之后已被其他程序修改。\r\n要用当前内容替换它吗？")) {
    return SaveResult::Declined;
  }
  if (!WriteDocumentFile(CurrentFilePath, bytes)) return SaveFailed();
  MarkDocumentSaved();
  return SaveResult::Saved;
}

SaveResult SaveUntitledDocument(const std::string& bytes) {
  const std::string path = ChooseFile(framework::CommonDialog::Save);
  if (path.empty()) return SaveResult::Failed;
  if (!MayWriteChosenFile(path)) return SaveResult::Declined;
  if (!WriteDocumentFile(path, bytes)) return SaveFailed();
  MarkDocumentSaved();
  CurrentFilePath = path;
  return SaveResult::Saved;
}

}  // namespace

UnsavedTextOutcome AskToSaveUnsavedText() {
  if (IsDocumentSaved() || Editor->GetLength() == 0 || !AskToSave()) return UnsavedTextOutcome::NothingSaved;
  switch (SaveDocument()) {
    case SaveResult::Saved: return UnsavedTextOutcome::Saved;
    case SaveResult::Declined: return UnsavedTextOutcome::SaveDeclined;
    case SaveResult::Failed: break;
  }
  ShowSaveBeforeReplacingFailed();
  return UnsavedTextOutcome::SaveFailed;
}

bool IsDocumentSaved() { return IsSaved == 1; }

unsigned DocumentNumber() { return CurrentDocumentNumber; }

// The component says when its text first leaves the save point that each load and save sets:
// one notification whatever the change, carrying no text, so a change to a big file costs
// nothing to notice. Undoing back to the saved text does not count as saved: the text is called
// changed until the next save.
void MarkDocumentSaved() {
  IsSaved = 1;
  Editor->SetSavePoint();
  Editor->SetEventHandler(EditorEventSavePointLeft, [](const EditorEventArgs&) { return OnEditorSavePointLeft(); });
}

void MarkDocumentChanged() {
  IsSaved = 0;
  Editor->SetEventHandler(EditorEventSavePointLeft, nullptr);
}

int OnEditorSavePointLeft() {
  MarkDocumentChanged();
  return 0;
}

bool NewDocument() {
  switch (AskToSaveUnsavedText()) {
    case UnsavedTextOutcome::NothingSaved: StartTemplateDocument(); return true;
    // Saved on request: the editor is left empty, without the template.
    case UnsavedTextOutcome::Saved: ClearDocument(); return true;
    case UnsavedTextOutcome::SaveDeclined:
    case UnsavedTextOutcome::SaveFailed: return false;
  }
  return false;
}

SaveResult SaveDocument() {
  if (IsDocumentSaved()) return SaveResult::Saved;
  const std::optional<std::string> bytes = EditorTextToWrite(EditorTextUse::Save);
  if (!bytes) return SaveResult::Declined;
  const SaveResult saved = CurrentFilePath.empty() ? SaveUntitledDocument(*bytes) : SaveToCurrentFile(*bytes);
  // A document still untitled after a cancelled or failed save shows as unsaved, never blank.
  ShowDocumentPath(CurrentFilePath.empty() ? kUntitledDocumentPart : CurrentFilePath);
  return saved;
}

void SaveDocumentAs() {
  const std::optional<std::string> bytes = EditorTextToWrite(EditorTextUse::Save);
  if (!bytes) return;
  const std::string path = ChooseFile(framework::CommonDialog::Save);
  if (path.empty() || !MayWriteChosenFile(path)) return;
  if (!WriteDocumentFile(path, *bytes)) {
    framework::MessageBox(kSaveFailed);
    return;
  }
  if (path != CurrentFilePath) StartAnotherDocument();
  CurrentFilePath = path;
  AddRecentFile(path);
  ShowDocumentPath(CurrentFilePath);
}

void OpenDocument() {
  const std::string path = ChooseFile(framework::CommonDialog::Open);
  if (path.empty() || !FileCanBeOpened(path)) return;
  ThrowAwayEditorText();
  LoadFileAsDocument(path);
  AddRecentFile(path);
}

void OpenAfterAskingToSave() {
  const UnsavedTextOutcome asked = AskToSaveUnsavedText();
  if (asked == UnsavedTextOutcome::NothingSaved || asked == UnsavedTextOutcome::Saved) OpenDocument();
}

void OnMainWindowDropTargetTextDropped(const std::string& text) {
  if (!NewDocument()) return;
  PutDocumentTextIntoEditor(text);
  MarkDocumentChanged();
  CurrentFilePath.clear();
  ShowDocumentPath(kUntitledDocumentPart);
}

void OnMainWindowDropTargetFileDropped(const std::string& path) {
  if (!NewDocument()) return;
  LoadFileAsDocument(path);
}

void PutDocumentTextIntoEditor(const std::string& text) {
  StartAnotherDocument();
  Editor->SetText(text);
  Editor->EmptyUndoBuffer();
  GiveTheEditorTheKeyboard();
}

void GiveTheEditorTheKeyboard() { platform::SetFocus(Editor->GetEditorHandle()); }

void PutTemplateIntoEditor() {
  PutDocumentTextIntoEditor(kNewDocumentTemplate);
  Editor->GotoLine(kNewDocumentCaretLine);
}

void LoadFileAsDocument(const std::string& path) {
  const LoadedFileFlaws flaws = PutFileIntoEditor(path);
  MarkDocumentSaved();
  CurrentFilePath = path;
  ShowDocumentPath(CurrentFilePath);
  GiveFreedMemoryBack();
  // The editor holds the text converted, so a save would write other bytes than the file has;
  // until then the file stays as it is.
  if (flaws.bytesTheCodePageChanges) {
    framework::MessageBox("此文件中有系统编码无法表示的字节，保存时这些字节将被替换。", std::string(),
                          framework::MB_ICONWARNING, MainWindow);
  }
  // A save would write back only the text before the NUL.
  if (flaws.cutAtNul) {
    framework::MessageBox("此文件中有空字符（NUL），只载入了它之前的内容；保存时其后的内容将丢失。", std::string(),
                          framework::MB_ICONWARNING, MainWindow);
  }
}

bool FileCanBeOpened(const std::string& path) {
  if (platform::IsReadableFile(path)) return true;
  framework::MessageBox("文件不存在或无法读取：" + path, std::string(), framework::MB_ICONERROR);
  return false;
}

void ShowDocumentPath(const std::string& text) {
  MainWindow->Find<framework::StatusBar>(kMainStatusBar)->SetPartText(kDocumentPathPart, text);
}

bool AskToSave() {
  return framework::MessageBox("您的当前内容需要保存吗？", "Tavo询问", framework::MB_YESNO, MainWindow) ==
         framework::IDYES;
}

void ShowSaveBeforeReplacingFailed() {
  framework::MessageBox("保存失败，请手动保存，以免保持代码丢失", std::string(), framework::MB_ICONERROR);
}
