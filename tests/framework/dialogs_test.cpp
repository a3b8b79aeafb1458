/*
 * Tests the framework's dialogs in two ways. FrameworkTest records every DialogRequest in
 * requests_ and answers from reply_, so MessageBox and CommonDialog::Show are checked without a
 * user. The tests compare what each request carries (kind, caption, text, style, filter, owner)
 * and what each reply becomes (a return value, a file name, a new current directory).
 * SystemDialogTest instead runs framework::ShowSystemDialog on real Qt dialogs, with WhenShown
 * callbacks that inspect and dismiss each dialog from inside its modal loop.
 */
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTest>

#include "framework/common_dialog.h"
#include "framework/message_box.h"
#include "platform/code_page.h"
#include "tests/support/when_shown.h"
#include "tests/support/temporary_folder.h"
#include "framework_fixture.h"

namespace {

using framework::DialogKind;

TEST_F(FrameworkTest, MessageBoxesAreAnsweredThroughTheSeam) {
  framework::Form* owner = LoadSample();
  struct Case {
    std::string caption;
    platform::UINT style;
    int answer;
  };
  // The last case answers IDYES to an OK/Cancel box, which shows the reply is returned as given,
  // without being checked against the style.
  const std::vector<Case> cases = {
      {"Tavo询问", framework::MB_YESNO, framework::IDNO},
      {"", framework::MB_OK | framework::MB_ICONERROR, framework::IDOK},
      {"查找", framework::MB_YESNOCANCEL | framework::MB_ICONQUESTION, framework::IDCANCEL},
      {"", framework::MB_OKCANCEL, framework::IDYES},
  };
  for (const Case& c : cases) {
    reply_.button = c.answer;
    EXPECT_EQ(framework::MessageBox("您的当前内容需要保存吗？", c.caption, c.style, owner), c.answer);
  }
  ASSERT_EQ(requests_.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(requests_[i].kind, DialogKind::MessageBox);
    EXPECT_EQ(requests_[i].text, "您的当前内容需要保存吗？");
    EXPECT_EQ(requests_[i].style, cases[i].style);
    EXPECT_EQ(requests_[i].owner, owner->Frame());
  }
  // A caption given is passed on unchanged; an empty one is replaced by a default, checked next as
  // code-page bytes.
  EXPECT_EQ(requests_[0].caption, "Tavo询问");
  EXPECT_EQ(requests_[1].caption, "\xD0\xC5\xCF\xA2\xA3\xBA");  // "信息：" in GBK
  // A box with no owner form sends a null owner.
  framework::MessageBox("x");
  EXPECT_EQ(requests_.back().owner, nullptr);
}

class CommonDialogTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    // Show can move the current directory, so SetUp saves it and TearDown restores it for the next
    // test.
    startDir_ = QDir::currentPath();
    dialog_ = LoadSample()->Find<framework::CommonDialog>("Files");
  }
  void TearDown() override {
    QDir::setCurrent(startDir_);
    FrameworkTest::TearDown();
  }

  QString startDir_;
  framework::CommonDialog* dialog_ = nullptr;
};

TEST_F(CommonDialogTest, RequestCarriesTheSettingsAndCancelKeepsTheName) {
  dialog_->SetDialogKind(framework::CommonDialog::Save);
  dialog_->SetFileName("draft.c");
  // A reset path makes the recorded reply a cancel: Show returns false, the name stays "draft.c"
  // and the directory does not move.
  reply_.path.reset();
  EXPECT_FALSE(dialog_->Show());
  ASSERT_EQ(requests_.size(), 1u);
  const framework::DialogRequest& request = requests_[0];
  EXPECT_EQ(request.kind, DialogKind::SaveFile);
  EXPECT_EQ(request.caption, "Tavo选择器");
  // Filter pairs are joined with '|', a description followed by its pattern.
  EXPECT_EQ(request.filter, "C文件|*.c|所有文件|*.*");
  EXPECT_EQ(request.defaultExtension, "c");
  EXPECT_EQ(request.fileName, "draft.c");
  EXPECT_NE(request.owner, nullptr);
  EXPECT_EQ(dialog_->FileName(), "draft.c");
  EXPECT_EQ(QDir::currentPath(), startDir_);
}

TEST_F(CommonDialogTest, ChoiceBecomesTheFileNameAndMovesTheCurrentDirectory) {
  const std::string folder = MakeTemporaryFolder("tavo-dialog");
  ASSERT_FALSE(folder.empty());
  // The chosen file is never created, so the folder is still empty when rmdir removes it after the
  // directory is restored.
  const std::string chosen = folder + "/" + "新.c";
  reply_.path = chosen;
  dialog_->SetDialogKind(framework::CommonDialog::Open);
  dialog_->SetFileName("");
  EXPECT_TRUE(dialog_->Show());
  EXPECT_EQ(requests_.back().kind, DialogKind::OpenFile);
  EXPECT_EQ(dialog_->FileName(), chosen);
  EXPECT_EQ(QDir::currentPath(), QString(folder.c_str()));
  QDir::setCurrent(startDir_);
  rmdir(folder.c_str());
}

TEST_F(CommonDialogTest, APathTheCodePageCannotHoldIsRefusedAndNamed) {
  const std::string native = "/tmp/stra\xC3\x9F" "e.c";  // "straße.c" as the file system spells it
  dialog_->SetDialogKind(framework::CommonDialog::Save);
  dialog_->SetFileName("");
  // The reply comes as a native path the code page cannot hold, so Show refuses it, leaves the
  // name empty and raises a second request, a message box naming that path.
  reply_.nativePath = native;
  EXPECT_FALSE(dialog_->Show());
  EXPECT_EQ(dialog_->FileName(), "");
  ASSERT_EQ(requests_.size(), 2u);
  EXPECT_EQ(requests_[1].kind, DialogKind::MessageBox);
  EXPECT_EQ(requests_[1].nativePath, native);
  EXPECT_EQ(QDir::currentPath(), startDir_);

  reply_.nativePath = "/tmp/\xE6\x96\xB0.c";  // "新.c" in UTF-8
  // A native path the code page can hold is accepted and converted into the file name.
  EXPECT_TRUE(dialog_->Show());
  EXPECT_EQ(dialog_->FileName(), "/tmp/新.c");
  QDir::setCurrent(startDir_);
}

// The real dialogs, driven from a timer while they wait for the user.
class SystemDialogTest : public FrameworkTest {
 protected:
  // Converts a code-page string to a QString, so expected captions compare with what the Qt
  // widgets show.
  static QString Text(const char* ansi) { return platform::AnsiToQString(ansi); }
  static framework::DialogRequest Box(platform::UINT style) {
    framework::DialogRequest request;
    request.text = "您的当前内容需要保存吗？";
    request.style = style;
    return request;
  }
};

// Each style is dismissed once by Escape and once by closing. A Yes/No box has no cancel, so it
// must stay open; the callback then clicks No, giving IDNO. The other styles must answer with
// their cancel or OK button.
TEST_F(SystemDialogTest, AYesNoQuestionIsAnsweredOnlyByItsButtons) {
  struct Case {
    const char* what;
    platform::UINT style;
    bool escapeAnswers;
    int answerByEscapeOrClose;
    std::vector<const char*> buttons;
  };
  const Case cases[] = {
      {"Yes and No", framework::MB_YESNO, false, 0, {"是", "否"}},
      {"Yes, No and Cancel", framework::MB_YESNOCANCEL, true, framework::IDCANCEL, {"是", "否", "取消"}},
      {"OK and Cancel", framework::MB_OKCANCEL, true, framework::IDCANCEL, {"确定", "取消"}},
      {"OK", framework::MB_OK, true, framework::IDOK, {"确定"}},
  };
  for (const Case& c : cases) {
    for (const bool byEscape : {true, false}) {
      SCOPED_TRACE(std::string(c.what) + (byEscape ? ", Escape" : ", closed"));
      bool stayed = false;
      QStringList captions;
      QObject testScope;
      WhenShown<QMessageBox>(&testScope, [&](QMessageBox* box) {
        for (QAbstractButton* button : box->buttons()) captions << button->text();
        if (byEscape) {
          QTest::keyClick(box, Qt::Key_Escape);
        } else {
          box->close();
        }
        // Events are processed so the Escape or close has taken effect before the box's visibility
        // is read.
        QApplication::processEvents();
        stayed = box->isVisible();
        if (stayed) box->button(QMessageBox::No)->click();
      });
      const int answer = framework::ShowSystemDialog(Box(c.style)).button;
      EXPECT_EQ(stayed, !c.escapeAnswers);
      EXPECT_EQ(answer, c.escapeAnswers ? c.answerByEscapeOrClose : framework::IDNO);
      QStringList expected;
      for (const char* caption : c.buttons) expected << Text(caption);
      // Both lists are sorted, so only the set of button captions is compared, not their order.
      std::sort(captions.begin(), captions.end());
      std::sort(expected.begin(), expected.end());
      EXPECT_EQ(captions, expected);
    }
  }
}

// A short text makes a narrow box: it is still wide enough for the window manager to show the
// whole caption beside its buttons.
TEST_F(SystemDialogTest, AShortBoxLeavesRoomForItsCaption) {
  for (const char* caption : {"查找", "信息：", "一个相当长的标题，比文字长得多"}) {
    SCOPED_TRACE(caption);
    int width = 0;
    QString title;
    QObject testScope;
    WhenShown<QMessageBox>(&testScope, [&](QMessageBox* box) {
      width = box->width();
      title = box->windowTitle();
      box->button(QMessageBox::Ok)->click();
    });
    framework::DialogRequest request = Box(framework::MB_OK);
    request.text = "查找完毕";
    request.caption = caption;
    framework::ShowSystemDialog(request);
    EXPECT_EQ(title, Text(caption));
    QFont bold = QApplication::font();
    bold.setBold(true);
    // The required width is the caption's bold advance plus 100 pixels, for each caption from the
    // short one to one longer than the text.
    EXPECT_GE(width, QFontMetrics(bold).horizontalAdvance(title) + 100);
  }
}

TEST_F(SystemDialogTest, FileDialogsReadInChinese) {
  for (const DialogKind kind : {DialogKind::OpenFile, DialogKind::SaveFile}) {
    QString accept, reject;
    QObject testScope;
    WhenShown<QFileDialog>(&testScope, [&](QFileDialog* dialog) {
      accept = dialog->labelText(QFileDialog::Accept);
      reject = dialog->labelText(QFileDialog::Reject);
      dialog->reject();
    });
    framework::DialogRequest request;
    request.kind = kind;
    // The callback rejects the dialog, so no native path comes back, and the labels read inside
    // the dialog must be the Chinese accept and cancel words.
    EXPECT_FALSE(framework::ShowSystemDialog(request).nativePath.has_value());
    EXPECT_EQ(accept, Text(kind == DialogKind::SaveFile ? "保存" : "打开"));
    EXPECT_EQ(reject, Text("取消"));
  }
}

// OK without a look keeps the font the dialog was given, shown upright: DejaVu Sans Mono calls
// its regular style "Book" and lists an oblique one first.
TEST_F(SystemDialogTest, TheFontDialogStartsUprightAtTheGivenFont) {
  QFont shown;
  QObject testScope;
  WhenShown<QFontDialog>(&testScope, [&](QFontDialog* dialog) {
    shown = dialog->currentFont();
    dialog->accept();
  });
  framework::DialogRequest request;
  request.kind = DialogKind::Font;
  request.font = {"DejaVu Sans Mono", 11};
  // Accepting without a change must return the font given, and the dialog must have shown it
  // upright at normal weight.
  EXPECT_EQ(framework::ShowSystemDialog(request).font, request.font);
  EXPECT_EQ(shown.style(), QFont::StyleNormal);
  EXPECT_EQ(shown.weight(), QFont::Normal);
}

}  // namespace
