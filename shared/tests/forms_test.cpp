#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "host_window.h"
#include "platform/testing/fake_services.h"
#include "platform/testing/window_keys.h"
#include "shared/forms/about_form.h"
#include "shared/forms/custom_input_box.h"
#include "shared/forms/modal_runner.h"
#include "shared/forms/recent_file_menu.h"
#include "shared/forms/report_form.h"
#include "platform/palette.h"
#include "platform/picture_box.h"
#include <QTextDocument>
#include <QTextEdit>
#include <QTextImageFormat>

namespace {

using platform::testing::FakeServices;

QString makeFile(const QTemporaryDir& dir, const QString& name) {
  const QString path = dir.filePath(name);
  QFile f(path);
  f.open(QIODevice::WriteOnly);
  f.write("x\n");
  return path;
}

void storeRecent(FakeServices& fakes, const QStringList& paths) {
  for (int i = 0; i < paths.size(); ++i)
    fakes.settings.set("HostApp", "Recent Files", "RecentFile" + QString::number(i + 1), paths[i]);
}

class RecentMenuTest : public ::testing::Test {
 protected:
  FakeServices fakes;
  QTemporaryDir dir;
};

TEST_F(RecentMenuTest, ItemsAreHiddenUntilTheStoreFillsThem) {
  HostWindow host("/program");
  for (int i = 0; i <= 4; ++i) EXPECT_FALSE(host.recent->item(i)->isVisible()) << i;
  EXPECT_TRUE(host.recent->item(0)->isSeparator());
  host.Form_Load();
  for (int i = 0; i <= 4; ++i) EXPECT_FALSE(host.recent->item(i)->isVisible()) << i;
  EXPECT_EQ(host.dialogFolder, "/program");
  // The five items sit at the foot of the File menu, after its own three.
  const QList<QAction*> actions = host.mnuFile->actions();
  ASSERT_EQ(actions.size(), 8);
  EXPECT_EQ(actions[3], host.recent->item(0));
  EXPECT_EQ(actions[7], host.recent->item(4));
}

TEST_F(RecentMenuTest, LoadShowsStoredEntriesAndTheirFolder) {
  const QString a = makeFile(dir, "a.gj");
  const QString b = makeFile(dir, "b.gj");
  storeRecent(fakes, {a, b});
  HostWindow host;
  host.Form_Load();
  EXPECT_TRUE(host.recent->item(0)->isVisible());
  EXPECT_TRUE(host.recent->item(1)->isVisible());
  EXPECT_TRUE(host.recent->item(2)->isVisible());
  EXPECT_FALSE(host.recent->item(3)->isVisible());
  EXPECT_EQ(host.recent->item(1)->text(), a);
  EXPECT_EQ(host.dialogFolder, dir.path());
}

TEST_F(RecentMenuTest, OpenAndSaveAsPutTheFileOnTop) {
  const QString a = makeFile(dir, "a.gj");
  HostWindow host;
  host.Form_Load();
  fakes.fileDialog.answers = {a, dir.filePath("saved.gj"), QString()};
  host.mnuFileOpen();
  host.mnuFileSaveAs();
  host.mnuFileOpen();  // cancelled: nothing changes
  EXPECT_EQ(host.recent->item(1)->data().toString(), dir.filePath("saved.gj"));
  EXPECT_EQ(host.recent->item(2)->data().toString(), a);
  EXPECT_TRUE(host.recent->item(0)->isVisible());
  EXPECT_FALSE(host.recent->item(3)->isVisible());
  EXPECT_EQ(fakes.settings.values.value("HostApp/Recent Files/RecentFile1"), dir.filePath("saved.gj"));
}

TEST_F(RecentMenuTest, ClickOpensAndMovesTheEntryUp) {
  const QString a = makeFile(dir, "a.gj");
  const QString b = makeFile(dir, "b.gj");
  storeRecent(fakes, {a, b});
  HostWindow host;
  host.Form_Load();
  host.recent->item(2)->trigger();
  EXPECT_EQ(host.opened, QStringList{b});
  EXPECT_EQ(host.recent->item(1)->data().toString(), b);
  EXPECT_EQ(host.recent->item(2)->data().toString(), a);
  EXPECT_TRUE(fakes.messageBox.shown.empty());
}

TEST_F(RecentMenuTest, VanishedFileIsReportedAndKept) {
  const QString a = makeFile(dir, "a.gj");
  const QString gone = dir.filePath("gone.gj");
  storeRecent(fakes, {a, gone});
  HostWindow host;
  host.Form_Load();
  host.recent->item(2)->trigger();
  ASSERT_EQ(fakes.messageBox.shown.size(), 1u);
  EXPECT_EQ(fakes.messageBox.shown[0].text, "File no longer exists.");
  EXPECT_EQ(fakes.messageBox.shown[0].title, "Host");
  EXPECT_EQ(fakes.messageBox.shown[0].icon, platform::MessageIcon::Exclamation);
  EXPECT_EQ(fakes.messageBox.shown[0].buttons, platform::MessageButtons::Ok);
  EXPECT_TRUE(host.opened.isEmpty());
  EXPECT_EQ(host.recent->item(2)->data().toString(), gone);
  EXPECT_EQ(fakes.settings.values.value("HostApp/Recent Files/RecentFile2"), gone);
}

TEST_F(RecentMenuTest, HostQuestionComesFirst) {
  storeRecent(fakes, {dir.filePath("gone.gj")});
  HostWindow host;
  host.Form_Load();
  host.refuseToLeave = true;
  host.recent->item(1)->trigger();
  EXPECT_TRUE(fakes.messageBox.shown.empty());
}

TEST_F(RecentMenuTest, AmpersandShowsLiterally) {
  const QString odd = makeFile(dir, "R&D.gj");
  HostWindow host;
  host.Form_Load();
  host.recent->AddRecentFile(odd);
  EXPECT_EQ(host.recent->item(1)->text(), QString(odd).replace("&", "&&"));
  EXPECT_EQ(host.recent->item(1)->data().toString(), odd);
  host.recent->item(1)->trigger();
  EXPECT_EQ(host.opened, QStringList{odd});
}

TEST_F(RecentMenuTest, ALongOrOddPathShowsShortenedAndStillOpens) {
  // Folders nested to a path of a few hundred characters; a name with a tab
  // and a right-to-left mark in it.
  QString folder = dir.path();
  for (int i = 0; i < 6; ++i) folder += "/" + QString(50, QChar('a' + i));
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString longPath = makeFile(dir, folder.mid(dir.path().size() + 1) + "/circuit & more.gj");
  const QString oddPath = makeFile(dir, QString("odd\tname") + QChar(0x202E) + ".gj");
  ASSERT_GT(longPath.size(), 300);
  storeRecent(fakes, {longPath, oddPath});
  HostWindow host;
  host.show();
  host.Form_Load();
  const QFontMetrics fm(host.mnuFile->font());
  const int halfScreen = host.screen()->availableGeometry().width() / 2;

  const QString shortened = host.recent->item(1)->text();
  // Within a few pixels: Qt's shortening measures the two parts it keeps apart,
  // and the whole text shaped at once comes out up to about four pixels wider.
  EXPECT_LE(fm.horizontalAdvance(QString(shortened).replace("&&", "&")), halfScreen + 6);
  EXPECT_LT(shortened.size(), longPath.size());
  EXPECT_TRUE(shortened.startsWith(dir.path().left(4))) << shortened.toStdString();
  EXPECT_TRUE(shortened.endsWith("circuit && more.gj")) << shortened.toStdString();
  EXPECT_TRUE(shortened.contains(QChar(0x2026)));
  EXPECT_EQ(host.recent->item(2)->text(), dir.filePath("odd?name?.gj"));

  host.recent->item(1)->trigger();
  host.recent->item(2)->trigger();
  EXPECT_EQ(host.opened, (QStringList{longPath, oddPath}));
  EXPECT_TRUE(fakes.messageBox.shown.empty());
}

// Drives a modal dialog with a function instead of a modal loop.
template <typename F>
shared::ScopedModalRunner driveWith(F drive, bool& ran) {
  return shared::ScopedModalRunner([drive, &ran](QDialog& dialog) {
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QTest::qWait(1);
    ran = true;
    drive(dialog);
    EXPECT_FALSE(dialog.isVisible()) << "the dialog was left open";
    dialog.hide();
  });
}

TEST(InputBox, Answers) {
  FakeServices fakes;
  struct Case {
    const char* name;
    std::function<void(shared::CustomInputBox&)> act;
    QString expected;
  };
  const Case cases[] = {
      {"OK at once", [](shared::CustomInputBox& b) { QTest::mouseClick(b.cmdOK, Qt::LeftButton); }, "10"},
      {"Enter", [](shared::CustomInputBox& b) { QTest::keyClick(b.txtInput, Qt::Key_Return); }, "10"},
      {"typing replaces the default",
       [](shared::CustomInputBox& b) {
         QTest::keyClicks(b.txtInput, "47");
         QTest::keyClick(b.txtInput, Qt::Key_Enter);
       },
       "47"},
      {"cleared then OK",
       [](shared::CustomInputBox& b) {
         QTest::keyClick(b.txtInput, Qt::Key_Delete);
         QTest::mouseClick(b.cmdOK, Qt::LeftButton);
       },
       ""},
      {"Cancel",
       [](shared::CustomInputBox& b) {
         QTest::keyClicks(b.txtInput, "5");
         QTest::mouseClick(b.cmdCancel, Qt::LeftButton);
       },
       ""},
      {"Esc in the text box",
       [](shared::CustomInputBox& b) {
         QTest::keyClicks(b.txtInput, "5");
         QTest::keyClick(b.txtInput, Qt::Key_Escape);
       },
       ""},
      {"Esc on the OK button",
       [](shared::CustomInputBox& b) {
         b.cmdOK->setFocus();
         QTest::keyClick(b.cmdOK, Qt::Key_Escape);
       },
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bool ran = false;
    QString tag;
    auto runner = driveWith(
        [&](QDialog& d) {
          auto& box = static_cast<shared::CustomInputBox&>(d);
          EXPECT_EQ(box.windowTitle(), "Halvick");
          EXPECT_EQ(box.Label1->text(), "Enter the resistance in ohms:");
          EXPECT_EQ(box.txtInput->selectedText(), "10");
          c.act(box);
          tag = box.Tag;
        },
        ran);
    const QString result =
        shared::CustomInputBox::InputBox2("Halvick", "Enter the resistance in ohms:", "10", 1500, 3000);
    EXPECT_TRUE(ran);
    EXPECT_EQ(result, c.expected);
    EXPECT_TRUE(tag == "OK" || tag == "Cancel");
  }
}

TEST(InputBox, OpensAtTheGivenScreenPosition) {
  bool ran = false;
  QPoint at;
  auto runner = driveWith(
      [&](QDialog& d) {
        at = d.pos();
        d.reject();
      },
      ran);
  HostWindow host;
  host.move(300, 200);
  shared::CustomInputBox::InputBox2("Darir", "Enter new name:", "N1", 1500, 3000, &host);
  EXPECT_EQ(at, QPoint(100, 200));
  // A host asks beside one of its own controls, wherever its window is.
  host.show();
  EXPECT_EQ(host.askValue("Enter new name:", "N1"), "");
  EXPECT_EQ(at, host.mapToGlobal(QPoint(40, 30)));
}

// Asked beside a control near the screen's right or bottom edge, the box
// stays whole on the screen, its buttons in reach.
TEST(InputBox, StaysWholeOnTheScreen) {
  bool ran = false;
  QPoint at;
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  QSize size;
  auto runner = driveWith(
      [&](QDialog& d) {
        at = d.pos();
        size = d.size();
        d.reject();
      },
      ran);
  shared::CustomInputBox::InputBox2("Halvick", "Enter the resistance in ohms:", "0", 15.0f * (screen.right() - 20),
                                    15.0f * (screen.bottom() - 10));
  EXPECT_TRUE(screen.contains(QRect(at, size))) << at.x() << "," << at.y();
}

TEST(AboutBox, ShowsTitleVersionIconAndClosesWithOK) {
  FakeServices fakes;
  HostWindow host;
  bool ran = false;
  auto runner = driveWith(
      [&](QDialog& d) {
        auto& about = static_cast<shared::AboutForm&>(d);
        EXPECT_EQ(about.windowTitle(), "About Host");
        EXPECT_EQ(about.Label1->text(), "Host");
        EXPECT_TRUE(about.Label1->font().italic());
        EXPECT_EQ(about.Label5->text(), "Version 5");
        EXPECT_EQ(about.Image1->pixmap().size(), QSize(32, 32));
        EXPECT_EQ(about.size(), QSize(358, 191));
        EXPECT_EQ(QApplication::focusWidget(), about.Command1);
        QTest::keyClick(about.Command1, Qt::Key_Return);
      },
      ran);
  host.mnuHelpAbout();
  EXPECT_TRUE(ran);
}

TEST(AboutBox, OwnCaptionAndVersion) {
  shared::AboutForm about("Zephran", hostIcon(), nullptr, "Version 5.4", "About the Zephran");
  EXPECT_EQ(about.windowTitle(), "About the Zephran");
  EXPECT_EQ(about.Label5->text(), "Version 5.4");
}

TEST(AboutBox, TitleAndVersionAreShownWhole) {
  for (const char* version : {"Version 5", "Version 5.4"}) {
    shared::AboutForm about("Korvane", hostIcon(), nullptr, version);
    for (QLabel* l : {about.Label1, about.Label5}) {
      EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->contentsRect().width()) << version;
      EXPECT_LE(l->geometry().right(), about.width() - 1);
    }
  }
}

}  // namespace

namespace {

using platform::testing::FakeServices;

class ReportWindow : public ::testing::Test {
 protected:
  FakeServices fakes;
  HostWindow host;
  shared::frmReport& report = *host.report;
};

TEST_F(ReportWindow, DesignValues) {
  EXPECT_EQ(report.windowTitle(), "Report");
  EXPECT_EQ(report.cmdCopyToClipboard->text(), "Copy");
  EXPECT_EQ(report.cmdReportClose->text(), "Close");
  EXPECT_EQ(report.cmdCopyToClipboard->toolTip(),
            "copies the selected text or (if nothing selected) the entire report to the clipboard");
  EXPECT_EQ(report.RichTextBox1->toPlainText(), "RichTextBox1");
  EXPECT_EQ(report.RichTextBox1->pos(), QPoint(16, 8));
  EXPECT_EQ(report.size(), QSize(664, 511));
  EXPECT_FALSE(report.Picture1->isVisibleTo(&report));
}

TEST_F(ReportWindow, BuildingNeverTouchesTheClipboard) {
  fakes.clipboard.content.html = "the user's own";
  fakes.clipboard.holdsContent = true;
  host.mnuFilePrint();
  EXPECT_EQ(fakes.clipboard.calls, 0);
  EXPECT_EQ(fakes.clipboard.content.html, "the user's own");
  const QString text = report.RichTextBox1->toPlainText();
  EXPECT_TRUE(text.startsWith("Host report\n\nLoop currents: I1 = 2.5 A"));
  EXPECT_TRUE(text.contains("\n  R2       4.7    -12.25\n"));
  EXPECT_TRUE(text.contains(QString("\n\t") + QChar(0xFFFC) + "\n\nEnd of report."));
  // The picture is what was drawn on Picture1.
  const QTextDocument* doc = report.RichTextBox1->document();
  const int at = text.indexOf(QChar(0xFFFC));
  QTextCursor c(const_cast<QTextDocument*>(doc));
  c.setPosition(at);
  c.setPosition(at + 1, QTextCursor::KeepAnchor);
  ASSERT_TRUE(c.charFormat().isImageFormat());
  const QImage inDoc =
      doc->resource(QTextDocument::ImageResource, QUrl(c.charFormat().toImageFormat().name())).value<QImage>();
  EXPECT_EQ(inDoc, report.Picture1->persistentImage());
  EXPECT_EQ(inDoc.pixelColor(10, 40), platform::paletteColor(12));
  // The box's cursor ends at the end.
  EXPECT_EQ(report.RichTextBox1->textCursor().position(), doc->characterCount() - 1);
}

TEST_F(ReportWindow, CopyOffersTheWholeReportAsRichAndPlainText) {
  host.mnuFilePrint();
  QTest::mouseClick(report.cmdCopyToClipboard, Qt::LeftButton);
  ASSERT_TRUE(fakes.clipboard.holdsContent);
  const platform::ClipboardContent& got = fakes.clipboard.content;
  // A terminal or a plain editor gets the text, the table's columns kept and the picture left out.
  EXPECT_EQ(got.plainText,
            "Host report\n\nLoop currents: I1 = 2.5 A, Ω in ohms\n\n  R1        10       2.5\n"
            "  R2       4.7    -12.25\n  R3      1000     0.001\n\n\t\n\nEnd of report.");
  EXPECT_TRUE(got.image.isNull());
  EXPECT_TRUE(got.rtf.startsWith("{\\rtf1"));
  EXPECT_TRUE(got.rtf.contains("Host report"));
  EXPECT_TRUE(got.rtf.contains("End of report."));
  EXPECT_TRUE(got.rtf.contains("\\pngblip"));
  EXPECT_TRUE(got.html.contains("End of report."));
  EXPECT_TRUE(got.html.contains("data:image/png;base64,"));
  EXPECT_TRUE(fakes.messageBox.shown.empty());
}

TEST_F(ReportWindow, CopyOfASelectionCopiesOnlyIt) {
  host.mnuFilePrint();
  // Select "Loop currents" with the keyboard, as a user does.
  QTextCursor c = report.RichTextBox1->textCursor();
  c.setPosition(13);
  report.RichTextBox1->setTextCursor(c);
  report.RichTextBox1->setFocus();
  for (int i = 0; i < 13; ++i) QTest::keyClick(report.RichTextBox1, Qt::Key_Right, Qt::ShiftModifier);
  ASSERT_EQ(report.RichTextBox1->textCursor().selectedText(), "Loop currents");
  QTest::mouseClick(report.cmdCopyToClipboard, Qt::LeftButton);
  const QByteArray& rtf = fakes.clipboard.content.rtf;
  EXPECT_TRUE(rtf.contains("\\b\\cf5 Loop currents}"));
  EXPECT_FALSE(rtf.contains("Host report"));
  EXPECT_FALSE(rtf.contains(":"));
  EXPECT_FALSE(rtf.contains("\\pict"));
  EXPECT_FALSE(fakes.clipboard.content.html.contains("Host report"));
  EXPECT_EQ(fakes.clipboard.content.plainText, "Loop currents");
}

TEST_F(ReportWindow, KeyboardCopyGivesWhatTheButtonGives) {
  host.mnuFilePrint();
  report.show();
  report.RichTextBox1->setFocus();
  QClipboard* clipboard = QGuiApplication::clipboard();

  QTextCursor c = report.RichTextBox1->textCursor();
  c.setPosition(13);
  c.setPosition(26, QTextCursor::KeepAnchor);
  report.RichTextBox1->setTextCursor(c);
  ASSERT_EQ(report.RichTextBox1->textCursor().selectedText(), "Loop currents");
  QTest::keyClick(report.RichTextBox1, Qt::Key_C, Qt::ControlModifier);
  const QMimeData* part = clipboard->mimeData();
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(part->text(), "Loop currents");
  const QByteArray rtf = part->data("text/rtf");
  EXPECT_TRUE(rtf.contains("\\b\\cf5 Loop currents}"));
  EXPECT_FALSE(rtf.contains("Host report"));
  EXPECT_FALSE(part->html().contains("Host report"));

  // The pictures go along, readable by any program.
  QTest::keyClick(report.RichTextBox1, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(report.RichTextBox1, Qt::Key_C, Qt::ControlModifier);
  const QMimeData* all = clipboard->mimeData();
  ASSERT_NE(all, nullptr);
  EXPECT_TRUE(all->data("text/rtf").contains("\\pngblip"));
  EXPECT_TRUE(all->html().contains("data:image/png;base64,"));
  EXPECT_FALSE(all->html().contains("report-picture:"));
  EXPECT_EQ(fakes.clipboard.calls, 0);
}

TEST_F(ReportWindow, BusyClipboardIsReportedAndTheWindowStays) {
  host.mnuFilePrint();
  fakes.clipboard.failuresLeft = -1;
  QTest::mouseClick(report.cmdCopyToClipboard, Qt::LeftButton);
  EXPECT_FALSE(fakes.clipboard.holdsContent);
  EXPECT_EQ(fakes.sleeper.sleeps, std::vector<int>(10, 100));
  ASSERT_EQ(fakes.messageBox.shown.size(), 1u);
  EXPECT_EQ(fakes.messageBox.shown[0].text, "Unable to access clipboard\nTry again later");
  EXPECT_EQ(fakes.messageBox.shown[0].title, "Host");
  EXPECT_TRUE(report.isVisible());
  EXPECT_FALSE(report.RichTextBox1->toPlainText().isEmpty());
}

TEST_F(ReportWindow, EveryCloseEmptiesTheReport) {
  host.mnuFilePrint();
  QTest::mouseClick(report.cmdReportClose, Qt::LeftButton);
  EXPECT_FALSE(report.isVisible());
  EXPECT_TRUE(report.RichTextBox1->toPlainText().isEmpty());

  host.mnuFilePrint();
  report.close();  // the title bar's close box
  EXPECT_FALSE(report.isVisible());
  EXPECT_TRUE(report.RichTextBox1->toPlainText().isEmpty());
  // The next report starts afresh, in the base font.
  host.mnuFilePrint();
  EXPECT_TRUE(report.RichTextBox1->toPlainText().startsWith("Host report"));
}

TEST_F(ReportWindow, KeyboardReachesCopyAndCloseAndEscCloses) {
  host.mnuFilePrint();
  ASSERT_TRUE(platform::testing::ActivateWindow(report));
  platform::testing::ExpectTabRing({report.RichTextBox1, report.cmdCopyToClipboard, report.cmdReportClose});
  // Closed by Esc like by its button: the document is emptied.
  platform::testing::ExpectEscapeCloses(report, {report.RichTextBox1, report.cmdCopyToClipboard, report.cmdReportClose},
                                        [&] {
                                          EXPECT_TRUE(report.RichTextBox1->toPlainText().isEmpty());
                                          host.mnuFilePrint();
                                          ASSERT_TRUE(platform::testing::ActivateWindow(report));
                                        });
}

TEST_F(ReportWindow, EveryReportOpensCentredOnTheScreen) {
  const QPoint centre = report.screen()->availableGeometry().center();
  host.mnuFilePrint();
  const QPoint first = report.pos();
  EXPECT_LE((report.frameGeometry().center() - centre).manhattanLength(), 4);
  report.move(3, 4);  // moved aside by the user
  QTest::mouseClick(report.cmdReportClose, Qt::LeftButton);
  host.mnuFilePrint();
  EXPECT_EQ(report.pos(), first);
}

TEST_F(ReportWindow, ResizeRule) {
  struct Case {
    QSize size;
    QPoint copy, close;
    QSize box;
  };
  const Case cases[] = {
      {{600, 400}, {207, 359}, {320, 359}, {584, 343}},
      {{664, 511}, {239, 470}, {352, 470}, {648, 454}},
      {{100, 100}, {-43, 59}, {70, 59}, {84, 43}},
  };
  report.show();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size.width());
    report.resize(c.size);
    EXPECT_EQ(report.cmdCopyToClipboard->pos(), c.copy);
    EXPECT_EQ(report.cmdReportClose->pos(), c.close);
    EXPECT_EQ(report.RichTextBox1->size(), c.box);
    EXPECT_EQ(report.RichTextBox1->pos(), QPoint(16, 8));
  }
  // Too small (as when minimised): nothing moves; back to a size lays out again.
  report.resize(600, 400);
  for (QSize small : {QSize(99, 300), QSize(300, 99)}) {
    report.resize(small);
    EXPECT_EQ(report.cmdCopyToClipboard->pos(), QPoint(207, 359));
    EXPECT_EQ(report.RichTextBox1->size(), QSize(584, 343));
  }
  report.showMinimized();
  EXPECT_EQ(report.cmdCopyToClipboard->pos(), QPoint(207, 359));
  report.showNormal();
  report.resize(664, 511);
  EXPECT_EQ(report.cmdCopyToClipboard->pos(), QPoint(239, 470));
}

}  // namespace
