// The main window driven through its widgets on the offscreen platform; the
// dialogs and message boxes are answered by the fake services.
#include <gtest/gtest.h>

#include "gauss/tests/qt_printers.h"

#include <QApplication>
#include <QDialog>
#include <algorithm>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "gauss/core/assistant.h"
#include "gauss/report/plain_report_window.h"
#include "gauss/ui/assist_window.h"
#include "gauss/ui/form1.h"
#include "gauss/ui/help_topics.h"
#include "platform/help.h"
#include "gauss/ui/widgets.h"
#include "platform/palette.h"
#include "platform/testing/fake_services.h"
#include "platform/testing/locale_guard.h"
#include "platform/testing/named_pipe.h"
#include "platform/testing/screenshots.h"
#include "shared/forms/modal_runner.h"
#include "shared/forms/recent_file_menu.h"

using namespace gauss;
using platform::MessageAnswer;
using platform::MessageIcon;
using platform::testing::LocaleGuard;

namespace {

const QColor kBlue(0, 0, 255), kRed(255, 0, 0), kGreen(0, 192, 0);
const char* const kQuestion = "The equations have changed.  Do you want to save the changes?";

class Window : public ::testing::Test {
 protected:
  LocaleGuard locale;
  platform::testing::FakeServices fakes;
  std::unique_ptr<Form1> w = std::make_unique<Form1>();
  QTemporaryDir dir;

  void SetUp() override { w->show(); }

  void reopen() {
    w = std::make_unique<Form1>();
    w->show();
  }
  void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }
  void newSystem(int n) {
    QAction* a[] = {nullptr, nullptr, w->mnuNumber2, w->mnuNumber3, w->mnuNumber4};
    a[n]->trigger();
  }
  void type(const std::vector<const char*>& texts) {
    for (size_t k = 0; k < texts.size(); ++k) {
      w->Coeff[k]->clear();
      QTest::keyClicks(w->Coeff[k], QString::fromLatin1(texts[k]));
    }
  }
  void enter(int n, const std::vector<const char*>& texts) {
    newSystem(n);
    type(texts);
    click(w->cmdEntryDone);
  }
  QStringList shown() const { return w->boxTexts(); }
  QColor colour(int k) const { return w->Coeff[k]->palette().color(QPalette::Text); }
  void openFileMenu() { emit w->mnuFile->aboutToShow(); }
  QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
  QByteArray bytes(const QString& p) const {
    QFile f(p);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
  }
  void writeBytes(const QString& p, const QByteArray& b) {
    QFile f(p);
    f.open(QIODevice::WriteOnly);
    f.write(b);
  }
  std::vector<QString> messages() const {
    std::vector<QString> t;
    for (const auto& m : fakes.messageBox.shown) t.push_back(m.text);
    return t;
  }
};

}  // namespace

TEST_F(Window, StartsWithTheStartPanelAndMenus) {
  EXPECT_EQ(w->windowTitle(), "Rennick - [untitled]");
  EXPECT_TRUE(w->frHelp->isVisible());
  EXPECT_FALSE(w->picEqs->isVisible());
  EXPECT_EQ(w->mnuFile->title(), "&File   ");
  EXPECT_EQ(w->mnuNumber->title(), "&New system of equations   ");
  EXPECT_EQ(w->mnuRestart->text(), "&Restart   ");
  EXPECT_FALSE(w->mnuRestart->isEnabled());
  EXPECT_FALSE(w->mnuFileSave->isEnabled());
  EXPECT_FALSE(w->mnuFileSaveAs->isEnabled());
  EXPECT_FALSE(w->mnuFilePrint->isEnabled());
  for (int i = 0; i <= 4; ++i) EXPECT_FALSE(w->recentFiles->item(i)->isVisible()) << i;
  // Before the first system nothing counts as changed: Exit asks nothing.
  EXPECT_TRUE(w->close());
  EXPECT_TRUE(fakes.messageBox.shown.empty());
}

// The icon is drawn once the first window is on the screen; it is the
// program's picture all the same.
TEST_F(Window, TheWindowGetsTheProgramIconOnceShown) {
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
  ASSERT_TRUE(QTest::qWaitFor([this] { return !w->windowIcon().isNull(); }));
  const QPixmap icon = programIcon();
  EXPECT_EQ(w->windowIcon().pixmap(icon.size()).toImage().convertToFormat(QImage::Format_RGB32),
            icon.toImage().convertToFormat(QImage::Format_RGB32));
}

// The boxes and the manual step's controls come with the first system; the
// keyboard still moves among them and the panels in the reading order.
TEST_F(Window, KeyboardFocusFollowsTheReadingOrderOfTheFirstSystem) {
  enter(2, {"1", "1", "3", "1", "-1", "1"});
  ASSERT_FALSE(w->isActiveWindow());
  click(w->cmdManual);
  // Back in the window, the keyboard goes on from the pressed button, now
  // gone, to the first picture.
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
  EXPECT_EQ(QApplication::focusWidget(), w->imgERO1);
  // Entering again, Tab goes from the last box to the panel's OK.
  w->mnuRestart->trigger();
  EXPECT_EQ(QApplication::focusWidget(), w->Coeff[0]);
  w->Coeff[5]->setFocus();
  QTest::keyClick(w->Coeff[5], Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), w->cmdEntryDone);
}

TEST_F(Window, RecentFilesComeFromTheProgramsSettings) {
  // The separator follows item 1 only.
  fakes.settings.set("Rennick", "Recent Files", "RecentFile3", "/data/three.gj");
  reopen();
  EXPECT_FALSE(w->recentFiles->item(0)->isVisible());
  EXPECT_FALSE(w->recentFiles->item(1)->isVisible());
  EXPECT_TRUE(w->recentFiles->item(3)->isVisible());
  EXPECT_EQ(w->recentFiles->item(3)->text(), "/data/three.gj");

  fakes.settings.set("Rennick", "Recent Files", "RecentFile1", "/data/one.gj");
  reopen();
  EXPECT_TRUE(w->recentFiles->item(0)->isVisible());
  EXPECT_TRUE(w->recentFiles->item(1)->isVisible());
  EXPECT_FALSE(w->recentFiles->item(2)->isVisible());
  // The file dialog starts in the folder of the most recent file.
  w->mnuFileOpen->trigger();
  ASSERT_EQ(fakes.fileDialog.requests.size(), 1u);
  EXPECT_EQ(fakes.fileDialog.requests[0].initialFolder, "/data");
}

TEST_F(Window, TwoEquationsReduceAutomaticallyToBlueResults) {
  newSystem(2);
  EXPECT_EQ(w->lblVar[0]->text(), "x +");
  EXPECT_EQ(w->lblVar[1]->text(), "y =");
  EXPECT_FALSE(w->Coeff[6]->isVisible());
  EXPECT_FALSE(w->ERO1[2]->isVisible());
  type({"1", "1", "3", "1", "-1", "1"});
  click(w->cmdEntryDone);
  EXPECT_FALSE(w->picErrors->isVisible());
  EXPECT_TRUE(w->picManAuto->isVisible());
  EXPECT_EQ(w->Script, 2);
  EXPECT_TRUE(w->mnuRestart->isEnabled());
  click(w->cmdAutomatic);
  EXPECT_EQ(shown(), (QStringList{"1", "0", "2", "0", "1", "1"}));
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(colour(k), kBlue) << k;
    EXPECT_TRUE(w->Coeff[k]->toolTip().isEmpty()) << k;
  }
  EXPECT_FALSE(w->picManAuto->isVisible());
}

TEST_F(Window, WorkedSystemsThroughTheWindow) {
  enter(3, {"2", "1", "-1", "8", "-3", "-1", "2", "-11", "-2", "1", "2", "-3"});
  click(w->cmdAutomatic);
  EXPECT_EQ(shown(), (QStringList{"1", "0", "0", "2", "0", "1", "0", "3", "0", "0", "1", "-1"}));
  for (int k = 0; k < 12; ++k) EXPECT_EQ(colour(k), kBlue) << k;

  fakes.messageBox.answers.push_back(MessageAnswer::No);
  enter(4, {"1", "1", "1", "1", "10", "2", "-1", "3", "1", "13", "1", "2", "-1", "4", "17", "3", "1", "1", "-2", "4"});
  click(w->cmdAutomatic);
  const char* rhs[] = {"2.023", "2.07", "2.558", "3.349"};
  const char* tips[] = {"2.02325581395349", "2.06976744186047", "2.55813953488372", "3.34883720930233"};
  for (int r = 0; r < 4; ++r) {
    const int k = r * 5 + 4;
    EXPECT_EQ(w->Coeff[k]->text(), rhs[r]);
    EXPECT_EQ(colour(k), kGreen);
    EXPECT_EQ(w->Coeff[k]->toolTip(), tips[r]);
    EXPECT_EQ(w->Coeff[r * 5 + r]->text(), "1");
    EXPECT_EQ(colour(r * 5 + r), kBlue);
  }

  fakes.messageBox.answers.push_back(MessageAnswer::No);
  enter(3, {"0", "0", "-2", "-9", "-6", "-3", "4", "0", "6", "-1", "0", "-6"});
  click(w->cmdAutomatic);
  EXPECT_EQ(shown(), (QStringList{"1", "0", "0", "0", "0", "1", "0", "6", "0", "0", "1", "4.5"}));
  EXPECT_EQ(colour(3), kGreen);
  EXPECT_EQ(w->Coeff[3]->toolTip(), "-2.22044604925031E-16");
  EXPECT_EQ(colour(7), kBlue);
}

TEST_F(Window, EntryCheckRewritesAndAsks) {
  newSystem(2);
  type({"1", "", "abc", "1.50", "5", "6"});
  click(w->cmdEntryDone);
  EXPECT_TRUE(w->picErrors->isVisible());
  EXPECT_EQ(shown(), (QStringList{"1", "0", "0", "1.5", "5", "6"}));
  EXPECT_EQ(colour(0), kBlue);
  EXPECT_EQ(colour(1), kRed);
  EXPECT_EQ(colour(3), kRed);
  EXPECT_TRUE(w->Coeff[0]->isReadOnly());

  click(w->cmdChangesNotOK);
  EXPECT_TRUE(w->picEntryDone->isVisible());
  EXPECT_FALSE(w->Coeff[0]->isReadOnly());
  EXPECT_EQ(colour(1), kRed);
  click(w->cmdEntryDone);  // the rewritten texts pass now
  EXPECT_FALSE(w->picErrors->isVisible());
  EXPECT_EQ(w->Script, 2);
  EXPECT_EQ(w->EntryText.mid(0, 6), (QStringList{"1", "0", "0", "1.5", "5", "6"}));

  // Restart brings the accepted texts back, blue and editable.
  click(w->cmdAutomatic);
  w->mnuRestart->trigger();
  EXPECT_EQ(w->Script, 1);
  EXPECT_EQ(shown(), (QStringList{"1", "0", "0", "1.5", "5", "6"}));
  EXPECT_EQ(colour(1), kBlue);
  EXPECT_FALSE(w->Coeff[1]->isReadOnly());
  EXPECT_TRUE(w->Coeff[1]->toolTip().isEmpty());
  openFileMenu();
  EXPECT_FALSE(w->mnuFileSaveAs->isEnabled());
  EXPECT_EQ(w->mnuFileSaveAs->text(), "Save the equations &as ... (is enabled after coeffs are okayed)");
}

TEST_F(Window, ManualRowOperationsPreviewAcceptAndCancel) {
  enter(2, {"2", "4", "6", "1", "3", "2"});
  click(w->cmdManual);
  EXPECT_TRUE(w->Picture1->isVisible());
  click(w->imgERO1);
  EXPECT_TRUE(w->ERO1Fram->isVisible());
  EXPECT_EQ(w->ERO1Num->text(), "1");
  EXPECT_FALSE(w->cmdAssist->isVisible());
  EXPECT_FALSE(w->mnuFile->menuAction()->isEnabled());
  EXPECT_FALSE(w->mnuRestart->isEnabled());
  EXPECT_TRUE(w->ERO1Op[1]->isChecked());  // "/" chosen at start

  // Divide row 1 by the clicked coefficient 2.
  click(w->Coeff[0]);
  EXPECT_EQ(w->ERO1Num->text(), "2");
  EXPECT_EQ(w->ERO2Num->text(), "2");
  click(w->cmdGo);
  EXPECT_EQ(w->Temp[0]->text(), "1");
  EXPECT_EQ(w->Temp[1]->text(), "2");
  EXPECT_EQ(w->Temp[2]->text(), "3");
  EXPECT_EQ(w->RowMess[0]->text(), "R1  /  2");
  EXPECT_TRUE(w->LArrow[0]->isVisible());
  EXPECT_TRUE(w->cmdOK->isVisible());
  EXPECT_FALSE(w->cmdGo->isVisible());
  EXPECT_EQ(w->Coeff[0]->text(), "2");  // the boxes still show the old row
  click(w->cmdOK);
  EXPECT_EQ(shown(), (QStringList{"1", "2", "3", "1", "3", "2"}));
  EXPECT_TRUE(w->Temp[0]->text().isEmpty());
  EXPECT_FALSE(w->LArrow[0]->isVisible());
  EXPECT_TRUE(w->mnuFile->menuAction()->isEnabled());
  EXPECT_TRUE(w->cmdAssist->isVisible());

  // ERO2 with the defaults: R2 - 0 * R1, then typed 1 and cancelled.
  click(w->imgERO2);
  EXPECT_EQ(w->ERO2Num->text(), "0");
  EXPECT_TRUE(w->ERO2a[1]->isChecked());
  EXPECT_TRUE(w->ERO2b[0]->isChecked());
  w->ERO2Num->clear();
  QTest::keyClicks(w->ERO2Num, "1");
  click(w->cmdGo);
  EXPECT_EQ(w->RowMess[1]->text(), "R2  -  1  *  R1");
  EXPECT_EQ(w->Augmented(2, 1), 0);
  click(w->cmdUndo);
  EXPECT_EQ(w->Augmented(2, 1), 1);
  EXPECT_EQ(shown(), (QStringList{"1", "2", "3", "1", "3", "2"}));

  // Refusals keep the panel open and change nothing.
  click(w->imgERO2);
  click(w->ERO2b[1]);
  w->ERO2Num->clear();
  QTest::keyClicks(w->ERO2Num, "1");
  click(w->cmdGo);
  ASSERT_EQ(fakes.messageBox.shown.size(), 1u);
  EXPECT_EQ(fakes.messageBox.shown[0].text, "You cannot subtract a row from itself.");
  EXPECT_EQ(fakes.messageBox.shown[0].title, "Rennick");
  EXPECT_EQ(fakes.messageBox.shown[0].icon, MessageIcon::Exclamation);
  EXPECT_TRUE(w->Picture2->isVisible());
  w->ERO2Num->clear();
  click(w->cmdGo);
  EXPECT_EQ(fakes.messageBox.shown.back().text, "You must enter a number in the textbox.");
  EXPECT_EQ(w->Augmented(2, 1), 1);

  // Swap from the ERO3 panel: done at once.
  click(w->ERO2b[0]);
  QTest::keyClicks(w->ERO2Num, "0");
  click(w->cmdGo);
  click(w->cmdOK);
  click(w->imgERO3);
  EXPECT_EQ(w->cmdGo->text(), "OK");
  click(w->cmdGo);
  EXPECT_EQ(shown(), (QStringList{"1", "3", "2", "1", "2", "3"}));
  EXPECT_EQ(w->cmdGo->text(), "Test");
  EXPECT_TRUE(w->Picture1->isVisible());
}

TEST_F(Window, ClickedRoundedValueDividesToExactlyOne) {
  enter(2, {"3", "1", "1", "0", "1", "2"});
  click(w->cmdManual);
  click(w->imgERO1);
  click(w->cmdGo);  // R1 / 1 changes nothing
  click(w->cmdOK);
  click(w->imgERO1);
  click(w->ERO1Op[0]);
  w->ERO1Num->clear();
  QTest::keyClicks(w->ERO1Num, "0.3333333333333333");
  click(w->cmdGo);
  click(w->cmdOK);
  EXPECT_EQ(w->Coeff[0]->text(), "1");
  // The row message keeps the text exactly as shown, the value is exact.
  click(w->imgERO1);
  click(w->ERO1Op[1]);
  click(w->Coeff[1]);
  EXPECT_EQ(w->ERO1Num->text(), "0.3333");
  click(w->cmdGo);
  EXPECT_EQ(w->RowMess[0]->text(), "R1  /  0.3333");
  click(w->cmdOK);
  EXPECT_EQ(w->Augmented(1, 2), 1.0);
}

TEST_F(Window, OnlyKeysThatTypeMakeTheNumberBoxCount) {
  enter(2, {"3", "1", "1", "0", "1", "2"});
  click(w->cmdManual);
  click(w->imgERO1);
  w->ERO1Num->clear();
  QTest::keyClicks(w->ERO1Num, "3");
  click(w->cmdGo);
  click(w->cmdOK);
  ASSERT_EQ(w->Coeff[1]->text(), "0.3333");

  // Moving the caret in the box after the click keeps the exact value.
  click(w->imgERO1);
  click(w->Coeff[1]);
  for (Qt::Key k : {Qt::Key_End, Qt::Key_Left, Qt::Key_Home, Qt::Key_Shift}) QTest::keyClick(w->ERO1Num, k);
  click(w->cmdGo);
  click(w->cmdOK);
  EXPECT_EQ(w->Augmented(1, 2), 1.0);

  // A change without a key (a paste from the context menu) counts like typing.
  click(w->imgERO1);
  click(w->Coeff[0]);
  w->ERO1Num->selectAll();
  w->ERO1Num->insert("2");
  click(w->cmdGo);
  EXPECT_EQ(w->RowMess[0]->text(), "R1  /  2");
  EXPECT_EQ(w->Temp[0]->text(), "1.5");
  click(w->cmdUndo);
}

TEST_F(Window, OverflowingStepsSayWhyAndChangeNothing) {
  // Solvable, but dividing by the first pivot goes past the largest double.
  enter(2, {"1E-300", "10000000000", "1", "1", "1", "1"});
  ASSERT_TRUE(w->picManAuto->isVisible());
  const QStringList before = shown();
  click(w->cmdAutomatic);
  EXPECT_EQ(shown(), before);
  EXPECT_TRUE(w->picManAuto->isVisible());
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0], kReductionOverflow);
  EXPECT_EQ(fakes.messageBox.shown[0].icon, MessageIcon::Exclamation);

  click(w->cmdManual);
  click(w->cmdAssist);
  EXPECT_EQ(shown(), before);
  ASSERT_EQ(messages().size(), 2u);
  EXPECT_EQ(messages()[1], kAssistOverflow);

  click(w->imgERO1);
  w->ERO1Num->setText("1E-308");
  click(w->cmdGo);
  ASSERT_EQ(messages().size(), 3u);
  EXPECT_EQ(messages()[2], kRowOverflow);
  EXPECT_EQ(shown(), before);
}

TEST_F(Window, KeyboardReachesAndPressesTheOperations) {
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
  enter(2, {"1", "1", "3", "1", "-1", "1"});
  // Return presses the focused button of the main window.
  w->cmdManual->setFocus();
  QTest::keyClick(w->cmdManual, Qt::Key_Return);
  ASSERT_TRUE(w->Picture1->isVisible());

  // The pictures are in the Tab chain, left to right, and each key presses them.
  struct Case {
    Qt::Key key;
    int picture;
    QGroupBox* frame;
  } cases[] = {{Qt::Key_Space, 1, w->ERO1Fram}, {Qt::Key_Return, 2, w->ERO2Fram}, {Qt::Key_Enter, 3, w->ERO3Fram}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    w->imgERO1->setFocus();
    for (int i = 1; i < c.picture; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* focused = QApplication::focusWidget();
    ASSERT_EQ(focused, (std::vector<QWidget*>{w->imgERO1, w->imgERO2, w->imgERO3}[c.picture - 1]));
    QTest::keyClick(focused, c.key);
    EXPECT_TRUE(c.frame->isVisible());
    // Back to the pictures: test and cancel, or carry out the interchange.
    click(w->cmdGo);
    if (w->cmdUndo->isVisible()) click(w->cmdUndo);
    ASSERT_TRUE(w->Picture1->isVisible());
  }
}

TEST_F(Window, TabFollowsTheReadingOrderAndReturnRunsTest) {
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
  enter(2, {"1", "1", "3", "1", "-1", "1"});
  click(w->cmdManual);
  using Group = std::vector<QWidget*>;
  const auto rows = [](const std::array<QRadioButton*, 4>& g) { return Group{g[0], g[1]}; };
  // Each area from its first rows onwards: the stops after them in reading
  // order, and the number box whose Return runs Test with the message it gives.
  struct Area {
    const char* name;
    ClickableImage* picture;
    QGroupBox* frame;
    QRadioButton* start;
    std::vector<Group> after;
    QLineEdit* number;
    const char* message;
  };
  const Area areas[] = {
      {"multiply", w->imgERO1, w->ERO1Fram, w->ERO1[1],
       {{w->ERO1Op[0], w->ERO1Op[1]}, {w->ERO1Num}, {w->cmdGo}}, w->ERO1Num, "R2  /  2"},
      {"add a multiple", w->imgERO2, w->ERO2Fram, w->ERO2a[1],
       {{w->ERO2Op[0], w->ERO2Op[1]}, {w->ERO2Num}, rows(w->ERO2b), {w->cmdGo}}, w->ERO2Num, "R2  -  2  *  R1"},
      {"interchange", w->imgERO3, w->ERO3Fram, w->ERO3a[1], {rows(w->ERO3b), {w->cmdGo}}, nullptr, nullptr},
  };
  for (const Area& a : areas) {
    SCOPED_TRACE(a.name);
    click(a.picture);
    ASSERT_TRUE(a.frame->isVisible());
    a.start->setChecked(true);
    a.start->setFocus();
    std::vector<QWidget*> seen;
    for (int i = 0; i < 12 && QApplication::focusWidget() != w->cmdGo; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      seen.push_back(QApplication::focusWidget());
    }
    ASSERT_EQ(seen.empty() ? nullptr : seen.back(), w->cmdGo);
    const auto firstOf = [&seen](const Group& group) {
      long best = 99;
      for (QWidget* x : group)
        best = std::min<long>(best, std::find(seen.begin(), seen.end(), x) - seen.begin());
      return best;
    };
    for (size_t g = 1; g < a.after.size(); ++g)
      EXPECT_LT(firstOf(a.after[g - 1]), firstOf(a.after[g])) << "stop " << g;

    if (a.number != nullptr) {
      a.number->setFocus();
      a.number->selectAll();
      QTest::keyClicks(a.number, "2");
      QTest::keyClick(a.number, Qt::Key_Return);
      EXPECT_TRUE(w->cmdOK->isVisible());
      EXPECT_EQ(w->RowMess[1]->text(), QString::fromLatin1(a.message));
    } else {
      click(w->cmdGo);
    }
    if (w->cmdUndo->isVisible()) click(w->cmdUndo);
    ASSERT_TRUE(w->Picture1->isVisible());
  }
}

TEST_F(Window, AssistantSequenceWithItsTexts) {
  enter(2, {"0", "1", "2", "3", "4", "5"});
  click(w->cmdManual);
  struct Seen {
    QString label, box0, temp0, mess0;
    QColor base0;
  };
  std::vector<Seen> seen;
  shared::ScopedModalRunner runner([&](QDialog& d) {
    auto* a = qobject_cast<Assist*>(&d);
    ASSERT_NE(a, nullptr);
    int k = 0;
    for (int i = 0; i < 6; ++i)
      if (w->Coeff[i]->palette().color(QPalette::Base) == platform::paletteColor(14)) k = i;
    seen.push_back({a->label1->text(), w->Coeff[0]->text(), w->Temp[0]->text(), w->RowMess[0]->text(),
                    w->Coeff[k]->palette().color(QPalette::Base)});
    seen.back().box0 = w->Coeff[k]->text() + "@" + QString::number(k);
    QTest::mouseClick(a->cmdOK, Qt::LeftButton);
  });
  for (int i = 0; i < 4; ++i) click(w->cmdAssist);
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0].label,
            "We are starting work on column 1.  The usual first step is to put a 1 in the diagonal position by "
            "dividing row 1 through by the constant in the diagonal position.  But in this case that would mean "
            "dividing by 0.  To avoid this we interchange rows 1 and 2.  (This is ERO#3)");
  EXPECT_EQ(seen[0].box0, "0@0");  // box (1, 1) yellow, still showing 0
  EXPECT_EQ(seen[0].base0, platform::paletteColor(14));
  EXPECT_TRUE(seen[1].label.startsWith("We are working on column 1.  We first have to get a 1"));
  EXPECT_EQ(seen[1].temp0, "1");
  EXPECT_EQ(seen[1].mess0, "R1  /  3");
  EXPECT_EQ(seen[2].mess0, "R1  -  1.333  *  R2");
  EXPECT_TRUE(seen[2].label.startsWith("We are working on column 2, getting 0's above and below the 1 on the diagonal."
                                       "  To get a 0 in row 1 we subtract a suitable multiple of row 2 from it."));
  EXPECT_EQ(seen[2].box0, "1.333@1");
  EXPECT_EQ(seen[3].label, "We are done!");
  EXPECT_EQ(shown(), (QStringList{"1", "0", "-1", "0", "1", "2"}));
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(colour(k), kBlue) << k;
    EXPECT_EQ(w->Coeff[k]->palette().color(QPalette::Base), platform::paletteColor(15)) << k;
    EXPECT_TRUE(w->Temp[k]->text().isEmpty()) << k;
  }
  EXPECT_TRUE(w->RowMess[0]->text().isEmpty());
}

TEST_F(Window, SaveCloseAndReopenGiveTheSameSystemWithoutAQuestion) {
  const QString file = path("two.gj");
  enter(2, {"1", "2", "3", "4", "5", "6.123456789"});
  openFileMenu();
  EXPECT_TRUE(w->mnuFileSaveAs->isEnabled());
  EXPECT_EQ(w->mnuFileSaveAs->text(), "Save the equations &as ...");
  EXPECT_FALSE(w->mnuFileSave->isEnabled());
  fakes.fileDialog.answers.push_back(file);
  w->mnuFileSaveAs->trigger();
  ASSERT_EQ(fakes.fileDialog.requests.size(), 1u);
  EXPECT_EQ(fakes.fileDialog.requests[0].filterIndex, 2);
  EXPECT_EQ(bytes(file), QByteArray("2\r\n1,2,3\r\n4,5,6.123456789\r\n"));
  EXPECT_EQ(w->windowTitle(), "Rennick - " + file);
  openFileMenu();
  EXPECT_TRUE(w->mnuFileSave->isEnabled());
  click(w->cmdAutomatic);  // row operations do not change the document
  EXPECT_TRUE(w->close());
  EXPECT_TRUE(fakes.messageBox.shown.empty());

  reopen();
  EXPECT_EQ(w->recentFiles->item(1)->text(), file);
  EXPECT_TRUE(w->recentFiles->item(1)->isVisible());
  fakes.fileDialog.answers.push_back(file);
  w->mnuFileOpen->trigger();
  EXPECT_EQ(w->NumEquations, 2);
  EXPECT_EQ(w->Script, 1);
  EXPECT_EQ(shown(), (QStringList{"1", "2", "3", "4", "5", "6.123456789"}));
  EXPECT_EQ(w->windowTitle(), "Rennick - " + file);
  click(w->cmdEntryDone);
  EXPECT_FALSE(w->picErrors->isVisible());
  EXPECT_TRUE(w->close());
  EXPECT_TRUE(fakes.messageBox.shown.empty());
}

TEST_F(Window, SaveQuestionOnAChangedSystem) {
  enter(3, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "1", "2", "3"});
  fakes.messageBox.answers.push_back(MessageAnswer::No);
  newSystem(2);
  ASSERT_EQ(fakes.messageBox.shown.size(), 1u);
  EXPECT_EQ(fakes.messageBox.shown[0].text, kQuestion);
  EXPECT_EQ(fakes.messageBox.shown[0].title, "Rennick");
  EXPECT_EQ(fakes.messageBox.shown[0].icon, MessageIcon::Information);
  EXPECT_EQ(fakes.messageBox.shown[0].buttons, platform::MessageButtons::YesNo);
  // No: the new system follows, blank and untitled.
  EXPECT_EQ(w->NumEquations, 2);
  EXPECT_EQ(shown(), (QStringList{"", "", "", "", "", ""}));
  EXPECT_EQ(colour(0), kBlue);
  EXPECT_FALSE(w->Coeff[6]->isVisible());
  EXPECT_EQ(w->windowTitle(), "Rennick - [untitled]");

  // Nothing typed: no question.
  newSystem(3);
  EXPECT_EQ(fakes.messageBox.shown.size(), 1u);

  // Yes with a cancelled dialog: the save did not happen, so nothing goes on.
  type({"1"});
  fakes.messageBox.answers.push_back(MessageAnswer::Yes);
  EXPECT_FALSE(w->close());
  EXPECT_TRUE(w->isVisible());
  newSystem(4);
  EXPECT_EQ(w->NumEquations, 3);
  EXPECT_EQ(w->Coeff[0]->text(), "1");
}

TEST_F(Window, NewSystemSavesOnlyItsOwnCoefficients) {
  enter(3, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "1", "2", "3"});
  fakes.messageBox.answers.push_back(MessageAnswer::No);
  newSystem(2);
  type({"9", "8", "7", "6", "5", "4"});
  // Yes, then the dialog gives a path: the typed system of two is written.
  const QString file = path("new.gj");
  fakes.messageBox.answers.push_back(MessageAnswer::Yes);
  fakes.fileDialog.answers.push_back(file);
  EXPECT_TRUE(w->close());
  EXPECT_EQ(bytes(file), QByteArray("2\r\n9,8,7\r\n6,5,4\r\n"));

  // A typed text that is no number cannot be saved, and Exit waits.
  reopen();
  newSystem(2);
  type({"1", "x"});
  fakes.messageBox.answers.push_back(MessageAnswer::Yes);
  fakes.fileDialog.answers.push_back(path("bad.gj"));
  EXPECT_FALSE(w->close());
  EXPECT_EQ(messages().back(), "Unable to save file.");
  EXPECT_FALSE(QFile::exists(path("bad.gj")));
}

TEST_F(Window, UnreadableFilesKeepEverything) {
  enter(2, {"1", "2", "3", "4", "5", "6"});
  const QString good = path("good.gj");
  fakes.fileDialog.answers.push_back(good);
  w->mnuFileSaveAs->trigger();
  const QString bad = path("bad.gj");
  writeBytes(bad, "5\r\n1,2,3\r\n");
  fakes.fileDialog.answers.push_back(bad);
  w->mnuFileOpen->trigger();
  ASSERT_EQ(fakes.messageBox.shown.size(), 1u);
  EXPECT_EQ(fakes.messageBox.shown[0].text, "Unable to read file.  Keeping previous values.");
  EXPECT_EQ(fakes.messageBox.shown[0].icon, MessageIcon::Exclamation);
  EXPECT_EQ(w->FyleName, good);
  EXPECT_EQ(w->Script, 2);
  EXPECT_EQ(shown(), (QStringList{"1", "2", "3", "4", "5", "6"}));
  EXPECT_EQ(w->recentFiles->item(1)->text(), good);

  // A cancelled Open changes nothing either.
  w->mnuFileOpen->trigger();
  EXPECT_EQ(w->FyleName, good);

  // A recent file that was deleted: a message, and the item stays.
  QFile::remove(good);
  fakes.messageBox.answers.push_back(MessageAnswer::No);  // the file is gone, so the system counts as changed
  emit w->recentFiles->recentFileClicked(1);
  EXPECT_EQ(messages().back(), "File no longer exists.");
  EXPECT_EQ(w->recentFiles->item(1)->text(), good);
}

TEST_F(Window, ANamedPipeIsRefusedAtOnceAndEverythingStays) {
  enter(2, {"1", "2", "3", "4", "5", "6"});
  const QString pipePath = path("pipe.gj"), kept = path("kept.gj");
  for (const QString& p : {pipePath, kept}) {
    fakes.fileDialog.answers.push_back(p);
    w->mnuFileSaveAs->trigger();
  }
  platform::testing::ExpectPipeRefusedAtOnce(
      fakes, pipePath, w->mnuFileOpen, w->recentFiles->item(2), "Unable to read file.  Keeping previous values.", [&] {
        EXPECT_EQ(w->FyleName, kept);
        EXPECT_EQ(w->windowTitle(), "Rennick - " + kept);
        EXPECT_EQ(shown(), (QStringList{"1", "2", "3", "4", "5", "6"}));
        EXPECT_EQ(w->recentFiles->item(1)->data().toString(), kept);
      });
}

TEST_F(Window, LoadedTextsAndQuotedFields) {
  const QString file = path("q.gj");
  writeBytes(file, "2\r\n.5,\"abc\",3\r\n4,5,6\r\n");
  fakes.fileDialog.answers.push_back(file);
  w->mnuFileOpen->trigger();
  EXPECT_EQ(shown(), (QStringList{"0.5", "abc", "3", "4", "5", "6"}));
  EXPECT_EQ(w->Script, 1);
  EXPECT_FALSE(w->mnuFileSaveAs->isEnabled());
  click(w->cmdEntryDone);
  EXPECT_TRUE(w->picErrors->isVisible());
  EXPECT_EQ(colour(1), kRed);
}

TEST_F(Window, ReportShowsTheInitialAndCurrentMatrix) {
  enter(2, {"1", "2", "3", "4", "5", "6"});
  click(w->cmdAutomatic);
  QString text;
  shared::ScopedModalRunner runner([&](QDialog& d) {
    auto* r = qobject_cast<frmReport*>(&d);
    ASSERT_NE(r, nullptr);
    d.show();
    text = r->txtReport->toPlainText();
    QTest::mouseClick(r->cmdCopy, Qt::LeftButton);
    QTest::mouseClick(r->cmdClose, Qt::LeftButton);
  });
  w->mnuFilePrint->trigger();
  EXPECT_EQ(text.remove('\r'),
            "The initial augmented matrix is:\n\n1     2     3\n4     5     6\n\n\n"
            "The final augmented matrix is:\n\n1     0     -1\n0     1     2\n");
  EXPECT_EQ(fakes.clipboard.content.plainText, w->reportText().replace("\r\n", "\n"));
}

TEST_F(Window, LayoutFollowsTheClientSize) {
  newSystem(3);
  const QSize design = w->client->size();
  EXPECT_EQ(design, QSize(637, 446));
  EXPECT_FLOAT_EQ(w->ScaleFactor, 1);
  EXPECT_EQ(w->Coeff[0]->geometry(), QRect(24, 16, 57, 24));
  w->resize(w->width() + (1290 - 637), w->height() + (892 - 446));
  EXPECT_EQ(w->client->size(), QSize(1290, 892));
  EXPECT_FLOAT_EQ(w->ScaleFactor, 2);
  EXPECT_EQ(w->Coeff[0]->geometry(), QRect(48, 32, 114, 48));
  EXPECT_EQ(w->Coeff[4]->geometry().topLeft(), QPoint(48, 128));
  EXPECT_EQ(w->cmdUndo->y() - w->cmdGo->y(), 44);
  EXPECT_EQ(w->cmdGo->size(), QSize(57, 33));
}

// The panels of a system are laid out when it is set up: one set up in a
// window already resized is laid out as one resized after its set-up.
TEST_F(Window, ASystemSetUpAfterAResizeIsLaidOutForTheNewSize) {
  const QSize grow(1290 - 637, 892 - 446);
  w->resize(w->size() + grow);
  newSystem(3);
  Form1 reference;
  reference.show();
  reference.mnuNumber3->trigger();
  reference.resize(reference.size() + grow);
  ASSERT_EQ(w->client->size(), reference.client->size());
  const auto same = [](QWidget* a, QWidget* b) {
    SCOPED_TRACE(a->metaObject()->className());
    EXPECT_EQ(a->geometry(), b->geometry());
    EXPECT_EQ(a->font(), b->font());
    EXPECT_EQ(a->isVisibleTo(a->window()), b->isVisibleTo(b->window()));
  };
  for (int k = 0; k < 12; ++k) same(w->Coeff[k], reference.Coeff[k]);
  for (int k = 0; k < 9; ++k) same(w->lblVar[k], reference.lblVar[k]);
  for (int r = 0; r < 4; ++r) {
    same(w->RowMess[r], reference.RowMess[r]);
    same(w->LArrow[r], reference.LArrow[r]);
    same(w->ERO2b[r], reference.ERO2b[r]);
  }
  same(w->picManual, reference.picManual);
  same(w->ERO1Fram, reference.ERO1Fram);
  same(w->ERO1Num, reference.ERO1Num);
  same(w->ERO1Op[0], reference.ERO1Op[0]);
  same(w->Labl15to17[0], reference.Labl15to17[0]);
  same(w->cmdGo, reference.cmdGo);
}

TEST_F(Window, AtItsMinimumSizeEveryControlOfThePanelIsInReach) {
  enter(4, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16", "17", "18", "19",
            "20"});
  click(w->cmdManual);
  click(w->imgERO2);
  w->resize(50, 50);
  QCoreApplication::processEvents();
  const QRect client = w->client->rect();
  for (QWidget* c : std::vector<QWidget*>{w->Coeff[19], w->Temp[19], w->ERO2Num, w->ERO2b[3], w->cmdGo}) {
    SCOPED_TRACE(c->objectName().toStdString() + " " + c->metaObject()->className());
    ASSERT_TRUE(c->isVisible());
    const QRect r(c->mapTo(w->client, QPoint(0, 0)), c->size());
    EXPECT_TRUE(client.contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
  }
  // For a look by eye: the operation frame, a tested row with its message,
  // and the pictures and Assist, all at this size.
  if (!qEnvironmentVariableIsSet("TM_SCREENSHOT_DIR")) return;
  platform::testing::SaveScreenshots(w.get(), "gauss-minimum-size", "TM_SCREENSHOT_DIR");
  w->ERO2Num->setText("2");
  click(w->cmdGo);
  platform::testing::SaveScreenshots(w.get(), "gauss-minimum-size-tested", "TM_SCREENSHOT_DIR");
  click(w->cmdUndo);
  platform::testing::SaveScreenshots(w.get(), "gauss-minimum-size-pictures", "TM_SCREENSHOT_DIR");
}

TEST_F(Window, HelpTopicsHaveTheirPages) {
  registerHelpPages();
  for (const QString& topic : {HelpProgramTopic(), HelpMathTopic()}) {
    const QString page = platform::helpPagePath(topic);
    ASSERT_FALSE(page.isEmpty()) << topic.toStdString();
    QFile f(page);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << page.toStdString();
    EXPECT_TRUE(f.readAll().contains("<h1>"));
  }
  w->mnuHelpMath->trigger();  // opens the help window, changes nothing here
  EXPECT_EQ(w->Script, 0);
}

TEST_F(Window, LoadedFileWithUnconfirmedEditsClosesWithoutAQuestion) {
  const QString file = path("l.gj");
  writeBytes(file, "2\r\n1,2,3\r\n4,5,6\r\n");
  fakes.fileDialog.answers.push_back(file);
  w->mnuFileOpen->trigger();
  w->Coeff[0]->clear();
  QTest::keyClicks(w->Coeff[0], "7");
  EXPECT_TRUE(w->close());
  EXPECT_TRUE(fakes.messageBox.shown.empty());
}

TEST_F(Window, CommaLocaleShowsCommasAndWritesPoints) {
  LocaleGuard de(QLocale(QLocale::German, QLocale::Germany));
  enter(2, {"0,5", "1", "2", "3", "4", "5"});
  EXPECT_EQ(w->Script, 2);
  const QString file = path("de.gj");
  fakes.fileDialog.answers.push_back(file);
  w->mnuFileSaveAs->trigger();
  EXPECT_EQ(bytes(file), QByteArray("2\r\n0.5,1,2\r\n3,4,5\r\n"));
  click(w->cmdAutomatic);
  EXPECT_EQ(shown(), (QStringList{"1", "0", "-3", "0", "1", "3,5"}));
  EXPECT_TRUE(w->close());
  EXPECT_TRUE(fakes.messageBox.shown.empty());
}

// Whether a line edit shows its whole text: the text within its contents,
// less the two pixels each side the box keeps clear.
bool showsWhole(const QLineEdit* box) {
  QStyleOptionFrame option;
  option.initFrom(box);
  option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
  const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
  return box->fontMetrics().horizontalAdvance(box->text()) <= contents.width() - 4;
}

TEST_F(Window, ANumberWiderThanItsBoxIsShownWholeInASmallerFont) {
  enter(2, {"-3", "-8", "0.25", "-8", "1", "0.5"});
  click(w->cmdAutomatic);
  const QFont base = w->Coeff[0]->font();
  bool smaller = false;
  for (int k = 0; k < 6; ++k) {
    EXPECT_TRUE(showsWhole(w->Coeff[k])) << k << " " << w->Coeff[k]->text().toStdString();
    smaller = smaller || w->Coeff[k]->fontMetrics().height() < QFontMetrics(base).height();
  }
  EXPECT_TRUE(smaller) << shown().join(" ").toStdString();
  // The multiplier box takes a clicked coefficient's text.
  click(w->cmdManual);
  click(w->ERO1[1]);
  click(w->Coeff[5]);
  EXPECT_EQ(w->ERO1Num->text(), w->Coeff[5]->text());
  EXPECT_TRUE(showsWhole(w->ERO1Num)) << w->ERO1Num->text().toStdString();
}
