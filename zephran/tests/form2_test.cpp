// The stack window driven through its edit area, buttons, list and menus.
#include "calculator_fixture.h"

#include <QClipboard>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextCursor>

#include "gauss/report/plain_report_window.h"
#include "shared/forms/modal_runner.h"

using namespace zephran;

namespace {

using Texts = std::vector<std::string>;

class StackTest : public CalculatorTest {
 protected:
  Form2* w = nullptr;
  void SetUp() override {
    CalculatorTest::SetUp();
    w = openStack();
  }
  // What the list shows in a row (from 1): description and the four parts.
  Texts shown(int row) const {
    QTreeWidgetItem* item = w->ListView->topLevelItem(row - 1);
    Texts out;
    for (int c = 0; c < 5; ++c) out.push_back(item->text(c).toStdString());
    return out;
  }
  Texts last() const { return shown(w->ListView->topLevelItemCount()); }
  int rows() const { return w->ListView->topLevelItemCount(); }
  // Types a number into the real and imaginary part (and a description) and presses Enter in a box.
  void push(const char* re, const char* im = "", const char* description = "") {
    if (*re) type(w->XT[1], re);
    if (*im) type(w->XT[2], im);
    if (*description) type(w->XT[5], description);
    QTest::keyClick(w->XT[1], Qt::Key_Return);
  }
  QPoint rowCentre(int row) const {
    return w->ListView->visualItemRect(w->ListView->topLevelItem(row - 1)).center();
  }
  void clickRow(int row, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(w->ListView->viewport(), button, {}, rowCentre(row));
  }
  QString report() {
    QString text;
    shared::ScopedModalRunner runner([&](QDialog& d) {
      auto& r = static_cast<gauss::frmReport&>(d);
      r.show();
      text = r.txtReport->toPlainText();
      r.hide();
    });
    w->mnuPrint->trigger();
    return text;
  }
};

const char* const kStepsHeading6 = "Description     Real part     Imag part     Magnitude     Angle";

}  // namespace

TEST_F(StackTest, StartsWithSixEmptyRowsAndPushesWithALetter) {
  ASSERT_EQ(rows(), 6);
  for (int r = 1; r <= 6; ++r) EXPECT_EQ(shown(r), Texts(5, ""));
  EXPECT_EQ(w->ListView->headerItem()->text(0), "description");
  EXPECT_EQ(w->ListView->headerItem()->text(4), "angle");
  push("3");
  EXPECT_EQ(rows(), 6);
  EXPECT_EQ(last(), (Texts{"a", "3", "0", "3", "0"}));
  EXPECT_EQ(shown(5), Texts(5, ""));
  EXPECT_EQ(text(w->XT[1]), "");
  EXPECT_EQ(w->focusWidget(), w->XT[1]);
  // Enter with nothing typed pushes nothing.
  QTest::keyClick(w->XT[1], Qt::Key_Return);
  EXPECT_EQ(rows(), 6);
  EXPECT_EQ(shown(5), Texts(5, ""));
}

TEST_F(StackTest, TheStackSequenceWithItsDescriptionsAndReport) {
  push("3", "4");
  type(w->XT[1], "1");
  type(w->XT[2], "-2");
  click(w->cmdEnter);
  click(w->Op[Add]);
  EXPECT_EQ(last(), (Texts{"a+b", "4", "2", "4.47214", "26.5651"}));
  push("", "1");
  click(w->Op[Multiply]);
  EXPECT_EQ(last(), (Texts{"(a+b)*c", "-2", "4", "4.47214", "116.565"}));
  click(w->Op[Reciprocal]);
  EXPECT_EQ(last(), (Texts{"1/((a+b)*c)", "-0.1", "-0.2", "0.223607", "-116.565"}));
  EXPECT_EQ(rows(), 6);
  EXPECT_EQ(shown(1), (Texts{"a", "3", "4", "5", "53.1301"}));
  EXPECT_EQ(shown(2), (Texts{"b", "1", "-2", "2.23607", "-63.4349"}));

  const QString six = QString::fromLatin1(kStepsHeading6) + "\n" + QString(63, '_') + "\n\n" +
                      "a               3             4             5             53.1301\n"
                      "b               1             -2            2.23607       -63.4349\n"
                      "a+b             4             2             4.47214       26.5651\n"
                      "c               0             1             1             90\n"
                      "(a+b)*c         -2            4             4.47214       116.565\n"
                      "1/((a+b)*c)     -0.1          -0.2          0.223607      -116.565\n";
  EXPECT_EQ(report().toStdString(), six.toStdString());

  click(w->Op[Raise]);
  EXPECT_EQ(last(), (Texts{"((a+b)*c)^(1/((a+b)*c))", "1.13299", "-0.623404", "1.29318", "-28.8208"}));
  EXPECT_EQ(rows(), 7);
  EXPECT_EQ(w->focusWidget(), w->Op[Raise]);
  const std::string seven =
      "Description                 Real part     Imag part     Magnitude     Angle\r\n" + std::string(75, '_') +
      "\r\n\r\n"
      "a                           3             4             5             53.1301\r\n"
      "b                           1             -2            2.23607       -63.4349\r\n"
      "a+b                         4             2             4.47214       26.5651\r\n"
      "c                           0             1             1             90\r\n"
      "(a+b)*c                     -2            4             4.47214       116.565\r\n"
      "1/((a+b)*c)                 -0.1          -0.2          0.223607      -116.565\r\n"
      "((a+b)*c)^(1/((a+b)*c))     1.13299       -0.623404     1.29318       -28.8208\r\n";
  EXPECT_EQ(w->reportText().toStdString(), seven);
  EXPECT_EQ(report().toStdString(), QString::fromStdString(seven).remove('\r').toStdString());
  EXPECT_TRUE(fakes.messageBox.shown.empty());
}

TEST_F(StackTest, ReportCopiesTheWholeTextOrTheSelectionOnce) {
  push("3", "4");
  std::vector<std::string> copied;
  shared::ScopedModalRunner runner([&](QDialog& d) {
    auto& r = static_cast<gauss::frmReport&>(d);
    r.show();
    EXPECT_TRUE(r.txtReport->textCursor().atEnd());
    shoot(&r, "report");
    click(r.cmdCopy);
    copied.push_back(fakes.clipboard.content.plainText.toStdString());
    QTextCursor c = r.txtReport->textCursor();
    c.setPosition(0);
    c.setPosition(11, QTextCursor::KeepAnchor);
    r.txtReport->setTextCursor(c);
    click(r.cmdCopy);
    copied.push_back(fakes.clipboard.content.plainText.toStdString());
    // A busy clipboard: no retry, no message.
    fakes.clipboard.failuresLeft = -1;
    fakes.clipboard.calls = 0;
    click(r.cmdCopy);
    EXPECT_EQ(fakes.clipboard.calls, 1);
    r.hide();
  });
  w->mnuPrint->trigger();
  ASSERT_EQ(copied.size(), 2u);
  // The clipboard gets this platform's line ends, not the report's CR LF.
  EXPECT_EQ(copied[0], w->reportText().remove('\r').toStdString());
  EXPECT_EQ(copied[1], "Description");
  EXPECT_TRUE(fakes.sleeper.sleeps.empty());
  EXPECT_TRUE(fakes.messageBox.shown.empty());
}

TEST_F(StackTest, QuotientAndPowerBracketsAndRadians) {
  push("1", "1");
  push("2");
  click(w->Op[Divide]);
  EXPECT_EQ(last(), (Texts{"a/b", "0.5", "0.5", "0.707107", "45"}));
  // b and a/b as y and x: pick b back to the end of the stack.
  clickRow(5);
  EXPECT_EQ(text(w->XT[5]), "b");
  click(w->cmdEnter);
  EXPECT_EQ(shown(6)[0], "b");
  clickRow(5);
  click(w->cmdEnter);
  EXPECT_EQ(last(), (Texts{"a/b", "0.5", "0.5", "0.707107", "45"}));
  click(w->Op[Raise]);
  EXPECT_EQ(last(), (Texts{"b^(a/b)", "1.33013", "0.480376", "1.41421", "19.8572"}));

  type(w->XT[3], "1");
  type(w->XT[4], "90");
  w->optRads->click();
  EXPECT_EQ(text(w->XT[4]), "1.5708");
  EXPECT_EQ(shown(5)[4], "0.785398");
  EXPECT_EQ(last()[4], "0.346574");
  w->optDegs->click();
  EXPECT_EQ(text(w->XT[4]), "90");
  EXPECT_EQ(shown(5)[4], "45");
}

TEST_F(StackTest, TrackingOffGivesNoDescriptions) {
  w->mnuTrackingOff->trigger();
  EXPECT_TRUE(w->mnuTrackingOff->isChecked());
  EXPECT_FALSE(w->mnuTrackingOn->isChecked());
  push("2");
  push("3", "", "t");
  EXPECT_EQ(shown(5)[0], "");
  click(w->Op[Multiply]);
  EXPECT_EQ(last(), (Texts{"", "6", "0", "6", "0"}));
  w->mnuTrackingOn->trigger();
  EXPECT_FALSE(w->mnuTrackingOff->isChecked());
  push("1");
  EXPECT_EQ(last()[0], "a");
  // The level of the untitled product still brackets it.
  click(w->Op[Multiply]);
  EXPECT_EQ(last()[0], "*a");
  click(w->Op[Subtract]);
  EXPECT_EQ(last()[0], "a-*a");
  click(w->Op[Multiply]);
  EXPECT_EQ(last()[0], "*a*(a-*a)");
}

TEST_F(StackTest, LettersRunToZAndClearStackRestartsThem) {
  for (int i = 0; i < 27; ++i) push("1");
  EXPECT_EQ(shown(rows() - 1)[0], "z");
  EXPECT_EQ(last()[0], "a");
  EXPECT_EQ(rows(), 27);

  fakes.messageBox.answers = {platform::MessageAnswer::No};
  click(w->cmdClearAll);
  ASSERT_EQ(fakes.messageBox.shown.size(), 1u);
  const auto& question = fakes.messageBox.shown[0];
  EXPECT_EQ(question.text, "Are you sure you want to clear the stack?");
  EXPECT_EQ(question.title, "Clear stack");
  EXPECT_EQ(question.icon, platform::MessageIcon::Exclamation);
  EXPECT_EQ(question.buttons, platform::MessageButtons::YesNoDefaultNo);
  EXPECT_EQ(rows(), 27);

  type(w->XT[1], "5");
  fakes.messageBox.answers = {platform::MessageAnswer::Yes};
  click(w->cmdClearAll);
  EXPECT_EQ(rows(), 6);
  EXPECT_EQ(last(), Texts(5, ""));
  EXPECT_EQ(text(w->XT[1]), "");
  push("4");
  EXPECT_EQ(last()[0], "a");
}

TEST_F(StackTest, RightClickUpdatesARowInPlace) {
  push("1");
  push("2");
  push("3");
  clickRow(5, Qt::RightButton);
  EXPECT_EQ(w->cmdEnter->text(), "Update stack");
  EXPECT_EQ(w->cmdEnter->toolTip(), "save edits back to stack");
  EXPECT_EQ(text(w->XT[1]), "2");
  EXPECT_EQ(text(w->XT[5]), "b");
  // A press that picks no row (released over another one) changes no mode.
  QTest::mousePress(w->ListView->viewport(), Qt::LeftButton, {}, rowCentre(2));
  QTest::mouseRelease(w->ListView->viewport(), Qt::LeftButton, {}, rowCentre(3));
  EXPECT_EQ(w->cmdEnter->text(), "Update stack");
  type(w->XT[1], "20");
  QTest::keyClick(w->XT[5], Qt::Key_Return);  // Enter in the description box too
  EXPECT_EQ(rows(), 6);
  EXPECT_EQ(shown(3), Texts(5, ""));
  EXPECT_EQ(shown(5), (Texts{"b", "20", "0", "20", "0"}));
  EXPECT_EQ(last()[0], "c");
  EXPECT_EQ(w->cmdEnter->text(), "Enter x");
  EXPECT_EQ(w->cmdEnter->toolTip(), "push number onto stack");

  // A left click offers a row for a fresh push.
  clickRow(5, Qt::RightButton);
  clickRow(4);
  EXPECT_EQ(w->cmdEnter->text(), "Enter x");
  click(w->cmdEnter);
  EXPECT_EQ(last(), (Texts{"a", "1", "0", "1", "0"}));
  EXPECT_EQ(rows(), 6);
  // A placeholder empties the edit area.
  clickRow(5, Qt::RightButton);
  clickRow(1);
  EXPECT_EQ(text(w->XT[1]), "");
  EXPECT_EQ(w->cmdEnter->text(), "Enter x");
}

TEST_F(StackTest, APickedResultKeepsItsLevelUnlessRenamed) {
  push("1");
  push("2");
  click(w->Op[Add]);
  clickRow(6);
  click(w->cmdEnter);  // a+b again, still a sum
  push("3");
  click(w->Op[Multiply]);
  EXPECT_EQ(last()[0], "(a+b)*c");
  clickRow(4);
  type(w->XT[5], "s");  // renamed: a plain number now
  click(w->cmdEnter);
  push("4");
  click(w->Op[Multiply]);
  EXPECT_EQ(last()[0], "s*d");
}

TEST_F(StackTest, DeleteXAndTheDeleteKeyKeepSixRows) {
  for (const char* v : {"1", "2", "3", "4", "5", "6", "7"}) push(v);
  ASSERT_EQ(rows(), 7);
  type(w->XT[1], "9");
  click(w->cmdDeleteX);
  EXPECT_EQ(rows(), 6);
  EXPECT_EQ(shown(1)[1], "1");
  EXPECT_EQ(last()[1], "6");
  EXPECT_EQ(text(w->XT[1]), "");
  click(w->cmdDeleteX);
  EXPECT_EQ(rows(), 6);
  EXPECT_EQ(shown(1), Texts(5, ""));
  EXPECT_EQ(last()[1], "5");

  clickRow(3);
  QTest::mouseClick(w->ListView->viewport(), Qt::LeftButton, Qt::ControlModifier, rowCentre(5));
  QTest::keyClick(w->ListView, Qt::Key_Delete);
  EXPECT_EQ(rows(), 6);
  EXPECT_EQ(shown(3), Texts(5, ""));
  EXPECT_EQ(shown(4)[1], "1");
  EXPECT_EQ(shown(5)[1], "3");
  EXPECT_EQ(last()[1], "5");
  EXPECT_EQ(text(w->XT[1]), "");
}

TEST_F(StackTest, FailedOperationsChangeNothing) {
  click(w->Op[Add]);
  click(w->Op[Reciprocal]);
  push("2");
  click(w->Op[Add]);  // y is a placeholder
  EXPECT_EQ(rows(), 6);
  EXPECT_TRUE(fakes.messageBox.shown.empty());
  click(w->Op[Reciprocal]);  // the reciprocal needs x alone
  EXPECT_EQ(last()[0], "1/a");

  push("0");
  type(w->XT[1], "5");
  click(w->Op[Divide]);
  click(w->Op[Reciprocal]);
  EXPECT_EQ(messages(), std::vector<std::string>(2, "     Division by zero!     "));
  EXPECT_EQ(fakes.messageBox.shown[0].title, "Zephran");
  EXPECT_EQ(last()[0], "b");
  EXPECT_EQ(text(w->XT[1]), "5");
  EXPECT_EQ(text(w->XT[3]), "5");
  // What the boxes show is what Enter pushes.
  click(w->cmdEnter);
  EXPECT_EQ(last(), (Texts{"c", "5", "0", "5", "0"}));

  push("1e200");
  push("1e200");
  click(w->Op[Multiply]);
  EXPECT_EQ(messages().back(), "     Overflow!     ");
  EXPECT_EQ(last()[0], "e");
}

TEST_F(StackTest, SigFigsReformatTheEditAreaAndTheStack) {
  push("3.14159265");
  type(w->XT[1], "2.71828");
  w->mnuSigFigs.item(3)->trigger();
  EXPECT_EQ(last()[1], "3.14");
  EXPECT_EQ(text(w->XT[1]), "2.72");
  EXPECT_EQ(text(w->XT[3]), "2.72");
  click(w->cmdEnter);
  // The typed value is kept behind the text.
  w->mnuSigFigs.item(8)->trigger();
  EXPECT_EQ(last()[1], "2.71828");
  EXPECT_EQ(shown(5)[1], "3.1415927");
}

TEST_F(StackTest, LooksOfTheStackWindow) {
  push("3", "4");
  push("1", "-2");
  click(w->Op[Add]);
  push("", "1");
  click(w->Op[Multiply]);
  click(w->Op[Reciprocal]);
  click(w->Op[Raise]);
  type(w->XT[1], "1.5");
  type(w->XT[5], "p");
  // Edit area top left, operations top right, the stack across the bottom.
  EXPECT_LT(w->frEdit->geometry().right(), w->Op[0]->x());
  EXPECT_LT(w->frEdit->geometry().bottom(), w->ListView->y());
  EXPECT_LT(w->Op[1]->geometry().bottom(), w->cmdDeleteX->y());
  EXPECT_EQ(w->ListView->size(), QSize(469, 130));
  EXPECT_TRUE(w->centralWidget()->rect().contains(w->ListView->geometry()));
  // "x" and "y" stand level with the last two visible rows.
  w->ListView->scrollToBottom();
  const int n = rows();
  const QRect xRow = w->ListView->visualItemRect(w->ListView->topLevelItem(n - 1));
  const QRect yRow = w->ListView->visualItemRect(w->ListView->topLevelItem(n - 2));
  const int viewportTop = w->ListView->viewport()->mapTo(w->centralWidget(), QPoint(0, 0)).y();
  EXPECT_NEAR(w->lblX->geometry().center().y(), viewportTop + xRow.center().y(), 2);
  EXPECT_NEAR(w->lblY->geometry().center().y(), viewportTop + yRow.center().y(), 2);
  EXPECT_GE(w->ListView->viewport()->height(), 6 * xRow.height());
  EXPECT_LT(w->ListView->viewport()->height(), 7 * xRow.height());
  shoot(w, "stack");
}
