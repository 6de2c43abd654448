#include <gtest/gtest.h>

#include "gauss/tests/qt_printers.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>

#include "gauss/report/plain_report_window.h"
#include "platform/testing/fake_services.h"
#include "platform/testing/window_keys.h"

using gauss::frmReport;
using platform::testing::FakeServices;

namespace {
const QString kText = QStringLiteral("The initial augmented matrix is:\r\n\r\n1     2     3\r\n");

struct Shown {
  FakeServices fakes;
  int builds = 0;
  frmReport window{[this] {
                     ++builds;
                     return kText;
                   },
                   QStringLiteral("Rennick")};
  Shown() {
    window.show();
    window.resize(746, 511);
  }
};
}  // namespace

TEST(PlainReport, BuildsItsTextWhenShownWithTheCursorAtTheEnd) {
  Shown s;
  EXPECT_EQ(s.builds, 1);
  EXPECT_EQ(s.window.windowTitle(), "Report");
  EXPECT_EQ(s.window.txtReport->toPlainText().remove('\r'), QString(kText).remove('\r'));
  const QTextCursor c = s.window.txtReport->textCursor();
  EXPECT_FALSE(c.hasSelection());
  EXPECT_TRUE(c.atEnd());
  s.window.hide();
  s.window.show();
  EXPECT_EQ(s.builds, 2);
}

TEST(PlainReport, CopiesTheWholeTextOrTheSelection) {
  Shown s;
  QTest::mouseClick(s.window.cmdCopy, Qt::LeftButton);
  // The report's CR LF lines go out with this platform's line ends.
  EXPECT_EQ(s.fakes.clipboard.content.plainText, QString(kText).replace("\r\n", "\n"));
  EXPECT_TRUE(s.fakes.clipboard.content.rtf.isEmpty());

  QTextCursor c = s.window.txtReport->textCursor();
  c.setPosition(4);
  c.setPosition(11, QTextCursor::KeepAnchor);
  s.window.txtReport->setTextCursor(c);
  QTest::mouseClick(s.window.cmdCopy, Qt::LeftButton);
  EXPECT_EQ(s.fakes.clipboard.content.plainText, "initial");
  EXPECT_TRUE(s.fakes.messageBox.shown.empty());
}

TEST(PlainReport, KeyboardReachesCopyAndCloseCopiesTheSelectionAndEscCloses) {
  Shown s;
  ASSERT_TRUE(platform::testing::ActivateWindow(s.window));
  // The text can be typed in, yet Tab goes on to the buttons.
  platform::testing::ExpectTabRing({s.window.txtReport, s.window.cmdCopy, s.window.cmdClose});
  EXPECT_EQ(s.window.txtReport->toPlainText().remove('\r'), QString(kText).remove('\r'));

  QTextCursor c = s.window.txtReport->textCursor();
  c.setPosition(4);
  c.setPosition(11, QTextCursor::KeepAnchor);
  s.window.txtReport->setTextCursor(c);
  s.window.txtReport->setFocus();
  QTest::keyClick(s.window.txtReport, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "initial");

  platform::testing::ExpectEscapeCloses(s.window, {s.window.txtReport, s.window.cmdCopy, s.window.cmdClose},
                                        [&] { ASSERT_TRUE(platform::testing::ActivateWindow(s.window)); });
}

TEST(PlainReport, BusyClipboardIsRetriedTenTimesThenReported) {
  Shown s;
  s.fakes.clipboard.failuresLeft = 5;
  QTest::mouseClick(s.window.cmdCopy, Qt::LeftButton);
  EXPECT_EQ(s.fakes.sleeper.sleeps, std::vector<int>(5, 100));
  EXPECT_TRUE(s.fakes.clipboard.holdsContent);
  EXPECT_TRUE(s.fakes.messageBox.shown.empty());

  s.fakes.sleeper.sleeps.clear();
  s.fakes.clipboard.failuresLeft = -1;
  QTest::mouseClick(s.window.cmdCopy, Qt::LeftButton);
  EXPECT_EQ(s.fakes.sleeper.sleeps.size(), 10u);
  ASSERT_EQ(s.fakes.messageBox.shown.size(), 1u);
  EXPECT_EQ(s.fakes.messageBox.shown[0].text, "Unable to access clipboard\nTry again later");
  EXPECT_EQ(s.fakes.messageBox.shown[0].title, "Rennick");
  EXPECT_EQ(s.fakes.messageBox.shown[0].icon, platform::MessageIcon::None);
  EXPECT_TRUE(s.window.isVisible());
}

namespace {
// A clipboard whose clear and put fail a given number of times each.
class SplitClipboard : public platform::ClipboardService {
 public:
  int clearFailures = 0, putFailures = 0;
  bool put_ = false;
  bool clear() override { return clearFailures-- <= 0; }
  bool put(const platform::ClipboardContent&) override { return put_ = putFailures-- <= 0; }
};
}  // namespace

TEST(PlainReport, RetriesCountOverClearAndPutTogether) {
  Shown s;
  SplitClipboard split;
  platform::services().clipboard = &split;
  split.clearFailures = 6;
  split.putFailures = 4;
  QTest::mouseClick(s.window.cmdCopy, Qt::LeftButton);
  EXPECT_EQ(s.fakes.sleeper.sleeps.size(), 10u);
  EXPECT_TRUE(split.put_);
  EXPECT_TRUE(s.fakes.messageBox.shown.empty());

  s.fakes.sleeper.sleeps.clear();
  split.clearFailures = 6;
  split.putFailures = 5;
  split.put_ = false;
  QTest::mouseClick(s.window.cmdCopy, Qt::LeftButton);
  EXPECT_EQ(s.fakes.sleeper.sleeps.size(), 10u);
  EXPECT_FALSE(split.put_);
  EXPECT_EQ(s.fakes.messageBox.shown.size(), 1u);
}

TEST(PlainReport, CopyActionCanBeReplaced) {
  Shown s;
  int calls = 0;
  s.window.setCopyAction([&](frmReport&) { ++calls; });
  QTest::mouseClick(s.window.cmdCopy, Qt::LeftButton);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(s.fakes.clipboard.holdsContent);
}

TEST(PlainReport, ResizeKeepsAMarginAndCentresTheButtons) {
  Shown s;
  s.window.resize(800, 600);
  const int w = s.window.cmdCopy->width(), h = s.window.cmdCopy->height();
  EXPECT_EQ(w, 73);
  EXPECT_EQ(h, 33);
  EXPECT_EQ(s.window.cmdCopy->geometry().topLeft(), QPoint(400 - w - 20, 600 - h - 8));
  EXPECT_EQ(s.window.cmdClose->geometry().topLeft(), QPoint(420, 600 - h - 8));
  EXPECT_EQ(s.window.txtReport->geometry(), QRect(8, 8, 784, 600 - h - 24));
  s.window.resize(90, 300);
  EXPECT_EQ(s.window.txtReport->geometry(), QRect(8, 8, 784, 600 - h - 24));
}

TEST(PlainReport, Sp) {
  EXPECT_EQ(frmReport::Sp(0), "");
  EXPECT_EQ(frmReport::Sp(-1), "");
  EXPECT_EQ(frmReport::Sp(3), "   ");
}
