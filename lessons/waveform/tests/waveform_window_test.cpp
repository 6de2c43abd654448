#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "lessons/engine/figures.h"
#include "lessons/engine/instructions_window.h"
#include "lessons/engine/tests/tab_chain.h"
#include "lessons/waveform/waveform_window.h"
#include "platform/controls.h"
#include "platform/picture_box.h"
#include "platform/testing/fake_services.h"

namespace {

using waveform::FrmMain;
using waveform::LessonScript;

class WaveformWindowTest : public ::testing::Test {
 protected:
  WaveformWindowTest() { window.Form_Load(); }
  ~WaveformWindowTest() override {
    if (auto* dialog = window.instructions()) dialog->close();
  }

  void click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
  // From the cover into the contents page, the instructions closed.
  void toContents() {
    click(window.cmdOK());
    ASSERT_NE(window.instructions(), nullptr);
    click(window.instructions()->okButton());
    QApplication::processEvents();
  }
  void startLesson(int lesson) {
    toContents();
    window.optLesson(lesson)->setChecked(true);
    click(window.cmdContentsOK());
  }
  void closeInstructions() {
    auto* dialog = window.instructions();
    ASSERT_NE(dialog, nullptr);
    click(dialog->okButton());
    QApplication::processEvents();
    EXPECT_EQ(window.instructions(), nullptr);
  }

  platform::testing::FakeServices fakes;
  FrmMain window;
};

TEST_F(WaveformWindowTest, StartsOnTheCoverWithItsOkFocused) {
  EXPECT_EQ(window.windowTitle(), "Undara");
  EXPECT_TRUE(window.picCover()->isVisible());
  EXPECT_FALSE(window.picContents()->isVisible());
  EXPECT_FALSE(window.lessonPage()->isVisible());
  EXPECT_EQ(window.focusWidget(), window.cmdOK());
  EXPECT_EQ(window.instructions(), nullptr);
  // No lesson yet: no page, indicator 0-0.
  EXPECT_EQ(window.ScriptNumber(), "0-0");
  EXPECT_TRUE(window.optLesson(1)->isChecked());
}

TEST_F(WaveformWindowTest, CoverOkShowsContentsThenTheInstructions) {
  click(window.cmdOK());
  EXPECT_FALSE(window.picCover()->isVisible());
  EXPECT_TRUE(window.picContents()->isVisible());
  ASSERT_NE(window.instructions(), nullptr);
  EXPECT_TRUE(window.instructions()->isVisible());
  EXPECT_TRUE(window.instructions()->isModal());
  EXPECT_EQ(window.instructions()->windowTitle(), "Instructions");
  closeInstructions();
  EXPECT_EQ(window.focusWidget(), window.cmdContentsOK());
}

TEST_F(WaveformWindowTest, InstructionsCloseWithEnterOrEsc) {
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
    window.showInstructions();
    ASSERT_NE(window.instructions(), nullptr);
    QTest::keyClick(window.instructions()->okButton(), key);
    QApplication::processEvents();
    EXPECT_EQ(window.instructions(), nullptr) << key;
  }
}

TEST_F(WaveformWindowTest, F1WithAnyModifierOnEveryScreen) {
  const Qt::KeyboardModifiers mods[] = {Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier,
                                        Qt::ShiftModifier | Qt::ControlModifier};
  auto check = [&](QWidget* target, const char* screen) {
    for (auto m : mods) {
      QTest::keyClick(target, Qt::Key_F1, m);
      ASSERT_NE(window.instructions(), nullptr) << screen << " " << m;
      auto* first = window.instructions();
      // F1 again while it is open opens nothing more.
      QTest::keyClick(&window, Qt::Key_F1);
      EXPECT_EQ(window.instructions(), first);
      closeInstructions();
    }
  };
  check(window.cmdOK(), "cover");
  toContents();
  check(window.optLesson(3), "contents");
  click(window.cmdContentsOK());
  check(window.cmdOKLesson(), "lesson");
}

TEST_F(WaveformWindowTest, ContentsOkWithoutTouchingTheListStartsLessonOne) {
  toContents();
  click(window.cmdContentsOK());
  EXPECT_EQ(window.state().LessonNumber, 1);
  EXPECT_EQ(window.state().StepNumber, 101);
  EXPECT_EQ(window.ScriptNumber(), "1-101");
  EXPECT_TRUE(window.lessonPage()->isVisible());
  EXPECT_FALSE(window.picContents()->isVisible());
  EXPECT_FALSE(window.cmdPrev()->isEnabled());
  EXPECT_TRUE(window.cmdNext()->isEnabled());
  EXPECT_EQ(window.focusWidget(), window.cmdOKLesson());
}

TEST_F(WaveformWindowTest, PreviousAndNextEnablingAtTheEnds) {
  startLesson(19);
  EXPECT_FALSE(window.cmdNext()->isEnabled());
  EXPECT_TRUE(window.cmdPrev()->isEnabled());
  EXPECT_EQ(window.state().StepNumber, 1901);
  click(window.cmdPrev());
  EXPECT_EQ(window.state().LessonNumber, 18);
  EXPECT_EQ(window.state().StepNumber, 1801);
  EXPECT_TRUE(window.cmdNext()->isEnabled());
  EXPECT_TRUE(window.optLesson(18)->isChecked());
  EXPECT_EQ(window.focusWidget(), window.cmdOKLesson());

  click(window.cmdContents());
  window.optLesson(2)->setChecked(true);
  click(window.cmdContentsOK());
  click(window.cmdPrev());
  EXPECT_EQ(window.state().LessonNumber, 1);
  EXPECT_FALSE(window.cmdPrev()->isEnabled());
  click(window.cmdNext());
  EXPECT_EQ(window.state().LessonNumber, 2);
  EXPECT_TRUE(window.cmdPrev()->isEnabled());
  EXPECT_TRUE(window.optLesson(2)->isChecked());
  EXPECT_EQ(window.ScriptNumber(), "2-201");
}

TEST_F(WaveformWindowTest, DoubleClickOnAnEntryStartsIt) {
  toContents();
  QTest::mouseDClick(window.optLesson(12), Qt::LeftButton);
  EXPECT_TRUE(window.optLesson(12)->isChecked());
  EXPECT_EQ(window.state().LessonNumber, 12);
  EXPECT_EQ(window.ScriptNumber(), "12-1201");
  EXPECT_TRUE(window.lessonPage()->isVisible());
}

TEST_F(WaveformWindowTest, PageStepsGoToTheScriptOfTheirRange) {
  std::vector<std::string> ran;
  auto page = [&](const char* name, int16_t next) {
    return [&ran, name, next](FrmMain& w) {
      ran.push_back(name);
      w.state().StepNumber = next;
    };
  };
  window.setPageStep(LessonScript::A, 100, page("A100", 399));
  window.setPageStep(LessonScript::A, 399, page("A399", 400));
  window.setPageStep(LessonScript::A, 400, page("wrong", 0));
  window.setPageStep(LessonScript::B, 400, page("B400", 1199));
  window.setPageStep(LessonScript::B, 1199, page("B1199", 1200));
  window.setPageStep(LessonScript::C, 1200, [&](FrmMain& w) {
    // A page step runs under the busy pointer.
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    ran.push_back("C1200");
    w.state().StepNumber = 1250;
  });
  startLesson(1);
  for (int i = 0; i < 5; ++i) click(window.cmdOKLesson());
  EXPECT_EQ(ran, (std::vector<std::string>{"A100", "A399", "B400", "B1199", "C1200"}));
  // 1250 has no page: OK runs nothing and the indicator stays.
  EXPECT_EQ(window.ScriptNumber(), "1-1250");
  click(window.cmdOKLesson());
  EXPECT_EQ(ran.size(), 5u);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(WaveformWindowTest, ARejectingPageRunsTheEarlierStepInTheSameClick) {
  int shown400 = 0;
  window.setPageStep(LessonScript::B, 400, [&](FrmMain& w) {
    ++shown400;
    w.state().StepNumber = 401;
  });
  window.setPageStep(LessonScript::B, 401, [](FrmMain& w) {
    w.state().StepNumber = 400;
    w.runSelectionAgain();
  });
  startLesson(4);
  EXPECT_EQ(shown400, 1);
  click(window.cmdOKLesson());
  EXPECT_EQ(shown400, 2);
  EXPECT_EQ(window.ScriptNumber(), "4-401");
}

TEST_F(WaveformWindowTest, ResizeRestartsTheLessonOnlyOnARealChange) {
  window.setPageStep(LessonScript::A, 100, [](FrmMain& w) { w.state().StepNumber = 101; });
  window.setPageStep(LessonScript::A, 101, [](FrmMain& w) { w.state().StepNumber = 102; });
  startLesson(1);
  click(window.cmdOKLesson());
  EXPECT_EQ(window.ScriptNumber(), "1-102");

  // An extra configure event of the same size changes nothing.
  window.resize(window.size());
  QResizeEvent same(window.size(), window.size());
  QApplication::sendEvent(&window, &same);
  EXPECT_EQ(window.ScriptNumber(), "1-102");

  window.resize(window.width() + 60, window.height() - 30);
  EXPECT_EQ(window.ScriptNumber(), "1-101");
  EXPECT_EQ(window.focusWidget(), window.cmdOKLesson());

  // Minimising does nothing; restoring restarts.
  click(window.cmdOKLesson());
  window.setWindowState(Qt::WindowMinimized);
  QApplication::processEvents();
  EXPECT_EQ(window.ScriptNumber(), "1-102");
  window.setWindowState(Qt::WindowNoState);
  QApplication::processEvents();
  EXPECT_EQ(window.ScriptNumber(), "1-101");
}

TEST_F(WaveformWindowTest, ResizeOnTheContentsPageRedrawsTheHiddenLessonAndKeepsTheFocus) {
  int shown500 = 0;
  window.setPageStep(LessonScript::B, 500, [&](FrmMain& w) {
    ++shown500;
    w.state().StepNumber = 501;
  });
  startLesson(5);
  click(window.cmdOKLesson());
  click(window.cmdContents());
  EXPECT_TRUE(window.picContents()->isVisible());
  EXPECT_EQ(window.state().LessonNumber, 5);  // nothing else changes
  EXPECT_EQ(window.ScriptNumber(), "5-502");
  window.cmdContentsOK()->setFocus();
  window.resize(window.width() - 45, window.height());
  EXPECT_EQ(window.ScriptNumber(), "5-501");
  EXPECT_EQ(window.focusWidget(), window.cmdContentsOK());
  EXPECT_EQ(shown500, 2);  // the resize redrew the first page
  // Contents OK on the same entry restarts it from its first page.
  click(window.cmdContentsOK());
  EXPECT_EQ(shown500, 3);
  EXPECT_EQ(window.ScriptNumber(), "5-501");
  EXPECT_EQ(window.state().LessonNumber, 5);
}

TEST_F(WaveformWindowTest, OkGoesOnIntoTheNextLessonAndPreviousAndNextFollowIt) {
  // The last page of lesson 1 leads into lesson 2, whose first page takes
  // over the lesson number, its contents entry and the Previous button.
  window.setPageStep(LessonScript::A, 100, [](FrmMain& w) { w.state().StepNumber = 200; });
  window.setPageStep(LessonScript::A, 200, [](FrmMain& w) {
    w.state().LessonNumber = 2;
    w.optLesson(2)->setChecked(true);
    w.cmdPrev()->setEnabled(true);
    w.state().StepNumber = 201;
  });
  startLesson(1);
  click(window.cmdOKLesson());
  EXPECT_EQ(window.ScriptNumber(), "2-201");
  EXPECT_TRUE(window.optLesson(2)->isChecked());
  click(window.cmdNext());
  EXPECT_EQ(window.ScriptNumber(), "3-301");
  EXPECT_TRUE(window.optLesson(3)->isChecked());
  click(window.cmdPrev());
  click(window.cmdPrev());
  EXPECT_EQ(window.state().LessonNumber, 1);
  EXPECT_FALSE(window.cmdPrev()->isEnabled());
  EXPECT_EQ(window.ScriptNumber(), "1-200");
}

TEST_F(WaveformWindowTest, FigurePageScaleFollowsTheWindowAndTinyWindowsDoNotFail) {
  startLesson(2);
  EXPECT_FLOAT_EQ(window.figurePage()->ScaleHeight(), 5865);
  EXPECT_GT(window.figurePage()->ScaleWidth(), 4785);
  window.resize(700, 900);  // narrow and tall: scaled by the width
  EXPECT_FLOAT_EQ(window.figurePage()->ScaleWidth(), 4785);
  EXPECT_GT(window.figurePage()->ScaleHeight(), 5865);
  for (QSize tiny : {QSize(40, 30), QSize(1, 1), QSize(300, 2)}) {
    window.resize(tiny);
    EXPECT_EQ(window.ScriptNumber(), "2-201");
    EXPECT_GE(window.figurePage()->width(), 0);
  }
  window.resize(lessons::twipsToPx(12285), lessons::twipsToPx(9165));
  EXPECT_EQ(window.textPage()->width(), lessons::twipsToPx(4215));
  EXPECT_EQ(window.cmdExitLesson()->y(), lessons::twipsToPx(8925 - 855));
}

TEST_F(WaveformWindowTest, EnterClicksOkOnTheLessonPageAndEscQuitsFromTheContents) {
  int runs = 0;
  window.setPageStep(LessonScript::A, 100, [&](FrmMain& w) {
    ++runs;
    w.state().StepNumber = 100;
  });
  startLesson(1);
  EXPECT_EQ(runs, 1);
  QTest::keyClick(window.cmdNext(), Qt::Key_Escape);  // the lesson page has no cancel
  EXPECT_TRUE(window.isVisible());
  window.cmdOKLesson()->setFocus();
  QTest::keyClick(window.cmdOKLesson(), Qt::Key_Return);
  EXPECT_EQ(runs, 2);
  click(window.cmdContents());
  QTest::keyClick(window.optLesson(1), Qt::Key_Escape);
  EXPECT_FALSE(window.isVisible());
}

// With the keyboard alone: Tab to Contents, Return, then Return again starts
// the chosen lesson.
TEST_F(WaveformWindowTest, ContentsButtonLeavesTheFocusOnTheContentsPage) {
  startLesson(3);
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  ASSERT_EQ(QApplication::focusWidget(), window.cmdOKLesson());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), window.cmdContents());
  QTest::keyClick(window.cmdContents(), Qt::Key_Return);
  ASSERT_TRUE(window.picContents()->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), window.cmdContentsOK());
  window.optLesson(4)->setChecked(true);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(window.ScriptNumber(), "4-401");
}

// A clock left running behind the contents page, and a lesson restarted
// there by a resize, do not pull the focus onto the hidden lesson page.
TEST_F(WaveformWindowTest, NothingOnTheHiddenLessonPageTakesTheFocus) {
  platform::Timer::setAllManual(true);
  startLesson(15);
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  click(window.cmdOKLesson());
  ASSERT_TRUE(window.Timer1()->Enabled());
  click(window.cmdContents());
  window.cmdContentsOK()->setFocus();
  while (window.Timer1()->tick()) {
  }
  EXPECT_TRUE(window.cmdOKLesson()->isEnabled());
  EXPECT_EQ(QApplication::focusWidget(), window.cmdContentsOK());
  window.optLesson(4)->setChecked(true);
  click(window.cmdContentsOK());
  click(window.cmdContents());
  window.cmdContentsOK()->setFocus();
  window.resize(window.size() + QSize(20, 20));  // lesson 4 restarts behind the contents page
  EXPECT_EQ(window.ScriptNumber(), "4-401");
  EXPECT_EQ(QApplication::focusWidget(), window.cmdContentsOK());
  click(window.cmdContentsOK());
  EXPECT_EQ(QApplication::focusWidget(), window.cmdOKLesson());
  platform::Timer::setAllManual(false);
}

TEST_F(WaveformWindowTest, ExitFromTheLessonPageEndsTheProgram) {
  startLesson(3);
  click(window.cmdExitLesson());
  EXPECT_FALSE(window.isVisible());
}

TEST_F(WaveformWindowTest, PagesAreWhiteUnderADarkTheme) {
  QPalette dark;
  dark.setColor(QPalette::Window, QColor(30, 30, 30));
  dark.setColor(QPalette::Base, QColor(30, 30, 30));
  dark.setColor(QPalette::WindowText, Qt::white);
  const QPalette saved = QApplication::palette();
  QApplication::setPalette(dark);
  FrmMain dim;
  dim.Form_Load();
  QApplication::setPalette(saved);
  dim.cmdOK_Click();
  dim.instructions()->close();
  dim.cmdContentsOK_Click();
  QApplication::processEvents();
  for (platform::PictureBox* page : {dim.textPage(), dim.figurePage()}) {
    const QImage shot = page->grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(5, 5)), QColor(Qt::white)) << page->objectName().toStdString();
  }
  dim.close();
}

TEST_F(WaveformWindowTest, ScreensHaveTheSystemWindowColourNotTheDialogGrey) {
  QPalette scheme = QApplication::palette();
  scheme.setColor(QPalette::Window, QColor(200, 200, 200));
  scheme.setColor(QPalette::Base, QColor(255, 250, 230));
  const QPalette saved = QApplication::palette();
  QApplication::setPalette(scheme);
  FrmMain w;
  w.Form_Load();
  const QColor windowColour(255, 250, 230);
  // A corner of the cover outside its picture, of the contents page, and of
  // the lesson page below the text page's shadow.
  EXPECT_EQ(QColor(w.picCover()->grab().toImage().pixel(2, 2)), windowColour);
  w.cmdOK_Click();
  w.instructions()->close();
  EXPECT_EQ(QColor(w.picContents()->grab().toImage().pixel(2, 2)), windowColour);
  w.cmdContentsOK_Click();
  QApplication::processEvents();
  const QImage page = w.lessonPage()->grab().toImage();
  EXPECT_EQ(QColor(page.pixel(page.width() - 2, page.height() - 2)), windowColour);
  w.close();
  QApplication::setPalette(saved);
}

TEST_F(WaveformWindowTest, ContentsPageEntries) {
  EXPECT_EQ(window.optLesson(1)->text(), "review of angular measure");
  EXPECT_EQ(window.optLesson(19)->text(), "your own example of waveform addition");
  EXPECT_EQ(window.optLesson(10)->x(), lessons::twipsToPx(5280));
  EXPECT_EQ(window.optLesson(9)->x(), lessons::twipsToPx(720));
  EXPECT_EQ(window.optLesson(8)->width(), lessons::twipsToPx(255));
  // Entry 8's formula: its Greek pieces through the Symbol map.
  QStringList texts;
  for (auto* l : window.picContents()->findChildren<QLabel*>()) texts << l->text();
  EXPECT_TRUE(texts.contains(QString::fromUtf8("(\u03C9")));
  EXPECT_TRUE(texts.contains(QString::fromUtf8("\u03C6)")));
  EXPECT_TRUE(texts.contains("and the method of phasors"));
}

// Screenshots for a look by eye; written only when asked for.
TEST_F(WaveformWindowTest, Screenshots) {
  const QByteArray dir = qgetenv("TM_SCREENSHOT_DIR");
  if (dir.isEmpty()) GTEST_SKIP() << "set TM_SCREENSHOT_DIR to save screenshots";
  window.grab().save(QString::fromLocal8Bit(dir) + "/waveform-cover.png");
  click(window.cmdOK());
  window.instructions()->grab().save(QString::fromLocal8Bit(dir) + "/waveform-instructions.png");
  closeInstructions();
  window.grab().save(QString::fromLocal8Bit(dir) + "/waveform-contents.png");
  click(window.cmdContentsOK());
  // A sample page, to look at the renderer and the primitives with real fonts.
  QString text = QStringLiteral(
      "@x@s@bSample page@b@s@p@pThe vector of length @iA@i turns at @iw@i = 2.5 rads/s; "
      "its tip traces @iy@i = @iA@i sin(@gw@g@it@i + @gj@g), 60@ho@h = @gp@g/3 and @iy@l1@l@i.@p@t@cred@c @uunder@u");
  window.renderer().RenderText(1, 1, 0, 0, text);
  lessons::WorldWindow& world = window.worldWindow();
  lessons::DrawPolarGrid(*window.figurePage(), world, 7);
  lessons::DrawArrow(*window.figurePage(), world.WorldToScreenX(0), world.WorldToScreenY(0), world.WorldToScreenX(3),
                     world.WorldToScreenY(4), 2, 150, 12);
  lessons::DrawAngleArc(*window.figurePage(), world.WorldToScreenX(0), world.WorldToScreenY(0), 700, 0, 0.927f, 2,
                        1, 150, 2);
  window.figurePage()->ForeColor = 9;
  lessons::DrawAxis(*window.figurePage(), 500, 5300, QStringLiteral("t (s)"), 3500, 100, 1, 6, 0, 0.5f, 1);
  window.figurePage()->ForeColor = 0;
  window.figurePage()->CurrentX = 2400;
  window.figurePage()->CurrentY = 1300;
  window.renderer().PrintPolarForm(2, QStringLiteral("5.0"), QStringLiteral("53.1"), 1);
  window.grab().save(QString::fromLocal8Bit(dir) + "/waveform-lesson.png");
  // Narrow and tall, then wide and low: the figure keeps its proportions.
  for (QSize size : {QSize(640, 760), QSize(1100, 520)}) {
    window.resize(size);
    lessons::DrawPolarGrid(*window.figurePage(), world, 7);
    window.figurePage()->Box(0, 0, 4785, 5865, 12);
    window.grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/waveform-lesson-%1x%2.png")
                                                          .arg(size.width())
                                                          .arg(size.height()));
  }
}

}  // namespace

TEST_F(WaveformWindowTest, ArrowKeysWalkEveryContentsEntry) {
  toContents();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  struct Case {
    Qt::Key key;
    int from, to;
  } cases[] = {{Qt::Key_Down, 1, 19}, {Qt::Key_Right, 1, 19}, {Qt::Key_Up, 19, 1}, {Qt::Key_Left, 19, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    window.optLesson(c.from)->setChecked(true);
    window.optLesson(c.from)->setFocus();
    const int step = c.to > c.from ? 1 : -1;
    for (int i = c.from + step; i != c.to + step; i += step) {
      QTest::keyClick(QApplication::focusWidget(), c.key);
      EXPECT_TRUE(window.optLesson(i)->isChecked()) << i;
      EXPECT_EQ(QApplication::focusWidget(), window.optLesson(i)) << i;
    }
    // Round at the end.
    QTest::keyClick(QApplication::focusWidget(), c.key);
    EXPECT_TRUE(window.optLesson(c.from)->isChecked());
  }
}

TEST_F(WaveformWindowTest, ClickOnAnyPartOfACaptionSelectsItsEntry) {
  toContents();
  struct Case {
    const char* text;
    int entry;
  } cases[] = {{"the formula  y = A sin", 8}, {"(\u03c9", 8}, {"t+", 8}, {"\u03c6)", 8},
               {"waveform", 9},  {"and the method of phasors", 18}, {"by phasors", 19}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    QLabel* part = nullptr;
    for (QLabel* l : window.picContents()->findChildren<QLabel*>())
      if (l->text() == QString::fromUtf8(c.text)) part = l;
    ASSERT_NE(part, nullptr);
    window.optLesson(1)->setChecked(true);
    QTest::mouseClick(part, Qt::LeftButton);
    EXPECT_TRUE(window.optLesson(c.entry)->isChecked());
  }
  // A double click on the formula opens lesson 8.
  QLabel* formula = nullptr;
  for (QLabel* l : window.picContents()->findChildren<QLabel*>())
    if (l->text() == "t+") formula = l;
  QTest::mouseDClick(formula, Qt::LeftButton);
  EXPECT_FALSE(window.picContents()->isVisible());
  EXPECT_EQ(window.state().LessonNumber, 8);
}

TEST_F(WaveformWindowTest, AtItsMinimumSizeEveryLessonControlIsInReach) {
  startLesson(2);
  window.resize(1, 1);
  QApplication::processEvents();
  const QRect client = window.rect();
  for (QWidget* c : std::vector<QWidget*>{window.textPage(), window.figurePage(), window.cmdExitLesson(),
                                          window.cmdContents(), window.cmdPrev(), window.cmdNext(),
                                          window.cmdOKLesson()}) {
    SCOPED_TRACE(c->objectName().toStdString());
    const QRect r(c->mapTo(&window, QPoint(0, 0)), c->size());
    EXPECT_TRUE(client.contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
    EXPECT_GT(r.width(), 0);
  }
}

TEST_F(WaveformWindowTest, TabReachesTheChosenEntryAndThenTheButtons) {
  toContents();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  window.optLesson(5)->setChecked(true);
  window.cmdContentsExit()->setFocus();
  std::vector<QWidget*> seen;
  for (int i = 0; i < 6; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    seen.push_back(QApplication::focusWidget());
  }
  int entries = 0;
  for (QWidget* w : seen)
    for (int i = 1; i <= 19; ++i)
      if (w == window.optLesson(i)) {
        EXPECT_EQ(i, 5);
        ++entries;
      }
  EXPECT_GE(entries, 1);
  EXPECT_NE(std::find(seen.begin(), seen.end(), window.cmdContentsOK()), seen.end());
}

namespace {

// Once the instructions close, the keys act at once on the control that had
// them: Return leaves the cover, then starts the chosen lesson.
TEST_F(WaveformWindowTest, ReturnActsAtOnceAfterTheInstructionsClose) {
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  auto closeWith = [&](Qt::Key key) {
    ASSERT_NE(window.instructions(), nullptr);
    QTest::keyClick(window.instructions()->okButton(), key);
    QApplication::processEvents();
    ASSERT_EQ(window.instructions(), nullptr);
  };
  QTest::keyClick(window.cmdOK(), Qt::Key_F1);
  closeWith(Qt::Key_Escape);
  ASSERT_EQ(QApplication::focusWidget(), window.cmdOK());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  ASSERT_TRUE(window.picContents()->isVisible());
  closeWith(Qt::Key_Return);
  ASSERT_EQ(QApplication::focusWidget(), window.cmdContentsOK());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_TRUE(window.lessonPage()->isVisible());
  // F1 on the lesson page gives the keys back to its OK.
  QTest::keyClick(window.cmdOKLesson(), Qt::Key_F1);
  closeWith(Qt::Key_Escape);
  EXPECT_EQ(QApplication::focusWidget(), window.cmdOKLesson());
}

// The bar panels and the input panels of lessons 12 and 19 are built when
// first asked for; they must still lie under the later controls and come
// between the same controls on Tab, whatever is asked for first.
TEST_F(WaveformWindowTest, PanelsBuiltLateKeepTheirStackingAndTabOrder) {
  // Next, the lesson page's last button, comes before the bars.
  QWidget* before = window.findChild<QPushButton*>(QStringLiteral("cmdNext"));
  ASSERT_NE(before, nullptr);

  QWidget* pict5 = window.Pict(5);  // the input panels asked for before the bars
  const QObjectList siblings = window.textPage()->children();
  const auto at = [&](QWidget* w) { return siblings.indexOf(w); };
  ASSERT_GE(at(pict5), 0);
  const std::vector<QWidget*> stacking{window.Pict(4), window.Pict(7), window.Pict(3), pict5, window.Pict(8),
                                       window.Text1()};
  for (size_t i = 1; i < stacking.size(); ++i) EXPECT_LT(at(stacking[i - 1]), at(stacking[i])) << i;

  const std::vector<QWidget*> expected{window.W(),      window.Freq(),    window.Period(),  window.Amp(),
                                       window.Phi(),    window.AVal(),    window.WVal(),    window.PhiVal(),
                                       window.YVal(),   window.PhiRads(), window.PhiDegs(), window.A1Val(),
                                       window.A2Val(),  window.Phi1Val(), window.Phi2Val(), window.PhiDeg(),
                                       window.PhiRad(), window.Text1()};
  EXPECT_EQ(lessons::testing::tabChainAfter(before, expected.size()), expected);
}

}  // namespace
