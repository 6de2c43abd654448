// The window as a student meets it, on the offscreen platform: menus,
// toolbar buttons and mouse strokes by QTest, timers ticked by the test.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <memory>
#include <vector>

#include "ormandy/ui/form1.h"
#include "ormandy/ui/options_dialog.h"
#include "ormandy/ui/pictures.h"
#include "platform/controls.h"
#include "platform/help.h"
#include "platform/image_list.h"
#include "platform/slider.h"
#include "platform/testing/fake_services.h"
#include "platform/testing/screenshots.h"
#include "platform/toolbar.h"
#include "shared/forms/modal_runner.h"

using namespace ormandy;

namespace {

class Form1Test : public ::testing::Test {
 protected:
  platform::testing::FakeServices fakes;
  std::unique_ptr<Form1> w;

  void SetUp() override {
    platform::Timer::setAllManual(true);
    w = std::make_unique<Form1>();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    ASSERT_EQ(w->client->size(), QSize(710, 510));
  }
  void TearDown() override {
    w.reset();
    platform::Timer::setAllManual(false);
  }

  platform::Toolbar* toolbar() const { return w->model.task == Task::Differentiation ? w->Toolbar1 : w->Toolbar2; }
  void clickTool(int button) { QTest::mouseClick(toolbar()->button(button), Qt::LeftButton); }
  void press(int x, int y) { QTest::mousePress(w->client, Qt::LeftButton, Qt::NoModifier, QPoint(x, y)); }
  void moveTo(int x, int y) { QTest::mouseMove(w->client, QPoint(x, y)); }
  void release(int x, int y) { QTest::mouseRelease(w->client, Qt::LeftButton, Qt::NoModifier, QPoint(x, y)); }
  static void click(QPushButton* b) {
    ASSERT_TRUE(b->isEnabled() && b->isVisible()) << b->text().toStdString();
    QTest::mouseClick(b, Qt::LeftButton);
  }
  // Ticks a timer until it stops; the number of ticks it took.
  static int runOut(platform::Timer* t) {
    int n = 0;
    while (t->Enabled() && n < 1000) {
      t->tick();
      ++n;
    }
    return n;
  }
  QPushButton* digitize() const { return w->model.task == Task::Differentiation ? w->cmdDigitize : w->cmdTrapezoid; }
  QPushButton* second() const { return w->model.task == Task::Differentiation ? w->cmdDiff : w->cmdInt; }
  QPushButton* clear() const { return w->model.task == Task::Differentiation ? w->cmdClear : w->cmdClear2; }
  // Red pixels the window itself shows, outside every child control.
  int redPixels() const {
    QImage img(w->client->size(), QImage::Format_RGB32);
    w->client->render(&img, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        if (img.pixelColor(x, y) == QColor(255, 0, 0)) ++n;
    return n;
  }
  static QRect at(const QWidget* c) { return c->geometry(); }

  // Saves the window's picture at its size and at twice it when ORMANDY_SHOTS names a folder.
  void shoot(const QString& name) { shoot(w.get(), name); }
  static void shoot(QWidget* w, const QString& name) { platform::testing::SaveScreenshots(w, name, "ORMANDY_SHOTS"); }
};

}  // namespace

TEST_F(Form1Test, StartsWithTheInstructionsAndATaskLaysOutThePanels) {
  EXPECT_EQ(w->windowTitle(), "Ormandy");
  EXPECT_TRUE(w->frInstruct->isVisible());
  EXPECT_EQ(at(w->frInstruct).left(), (710 - w->frInstruct->width()) / 2);
  EXPECT_FALSE(w->Toolbar1->isVisible());
  EXPECT_FALSE(w->Toolbar2->isVisible());
  shoot("start");
  w->mnuTaskDifferentiation->trigger();
  EXPECT_EQ(w->windowTitle(), "Ormandy - Differentiation Visualization");
  EXPECT_TRUE(w->mnuTaskDifferentiation->isChecked());
  EXPECT_FALSE(w->frInstruct->isVisible());
  EXPECT_TRUE(w->Toolbar1->isVisible());
  EXPECT_EQ(w->Toolbar1->width(), 710);
  EXPECT_EQ(at(w->picInstruct[1]).topLeft(), QPoint(509, 75));
  EXPECT_TRUE(w->Image1[0]->isVisible());
  EXPECT_FALSE(w->Image1[1]->isVisible());
  EXPECT_EQ(at(w->Image1[0]).top(), 272);
  EXPECT_EQ(at(w->Label1).topLeft(), QPoint(469, 379));
  EXPECT_EQ(w->Slider1->Min(), 57);
  EXPECT_EQ(w->Slider1->Max(), 496);
  EXPECT_EQ(at(w->Slider1), QRect(0, w->Toolbar1->height(), 25, 510 - w->Toolbar1->height()));
  shoot("differentiation");
  w->mnuTaskArea->trigger();
  EXPECT_TRUE(w->mnuTaskArea->isChecked());
  EXPECT_FALSE(w->mnuTaskDifferentiation->isChecked());
  EXPECT_EQ(at(w->picInstruct[3]).topLeft(), QPoint(509, 190));
  EXPECT_TRUE(w->Image1[1]->isVisible());
  EXPECT_EQ(at(w->Image1[1]).top(), 248);
  EXPECT_EQ(at(w->Label2[1]).top(), 280);
}

// The button pictures and the captions wait until first shown; then they are
// the ones the window would have drawn at once.
TEST_F(Form1Test, ButtonPicturesAndCaptionsAreReadyWhenFirstShown) {
  const auto same = [](const QIcon& icon, const QPixmap& picture) {
    return icon.pixmap(picture.size()).toImage().convertToFormat(QImage::Format_ARGB32) ==
           picture.toImage().convertToFormat(QImage::Format_ARGB32);
  };
  for (Task task : {Task::Differentiation, Task::Integration}) {
    (task == Task::Differentiation ? w->mnuTaskDifferentiation : w->mnuTaskIntegration)->trigger();
    const int tb = task == Task::Differentiation ? 1 : 2;
    ASSERT_TRUE(toolbar()->isVisible());
    for (int b = 1; b <= 10; ++b) EXPECT_TRUE(same(toolbar()->button(b)->icon(), curvePicture(tb, b))) << tb << " " << b;
    EXPECT_TRUE(same(toolbar()->button(kPencil)->icon(), pencilPicture()));
    QLabel* caption = w->Label2[static_cast<size_t>(tb - 1)];
    ASSERT_TRUE(caption->isVisible());
    EXPECT_EQ(caption->size(), caption->sizeHint());
  }
  EXPECT_EQ(w->Label1->size(), w->Label1->sizeHint());
}

TEST_F(Form1Test, PencilSketchDifferentiatesToAConstant) {
  w->mnuTaskDifferentiation->trigger();
  clickTool(kPencil);
  EXPECT_FALSE(w->cmdDigitize->isEnabled());
  press(100, 200);
  moveTo(220, 140);
  release(340, 80);
  EXPECT_EQ(w->model.curve.LastPoint, 2);
  EXPECT_GT(redPixels(), 0);
  ASSERT_TRUE(w->cmdDigitize->hasFocus());
  click(w->cmdDigitize);
  EXPECT_EQ(redPixels(), 0);  // the curve is gone; the strips hold its chords
  for (size_t i = 1; i <= 12; ++i) {
    EXPECT_EQ(at(w->Strip[i]), QRect(100 + 20 * (static_cast<int>(i) - 1), 200 - 10 * static_cast<int>(i), 21, 10));
    EXPECT_TRUE(w->Strip[i + 12]->isVisible());
  }
  EXPECT_EQ(at(w->Label4[1]).topLeft(), QPoint(76, 180));
  EXPECT_FALSE(w->Toolbar1->isEnabled());
  shoot("digitized");
  ASSERT_TRUE(w->cmdDiff->hasFocus());
  QTest::keyClick(w->cmdDiff, Qt::Key_Return);
  EXPECT_EQ(w->Timer1->Interval(), 50);
  EXPECT_EQ(runOut(w->Timer1), Visualiser::kTimer1Ticks + 1);
  for (size_t c = 13; c <= 24; ++c) EXPECT_EQ(at(w->Strip[c]).top(), 378) << c;
  EXPECT_EQ(at(w->Label4[2]).topLeft(), QPoint(64, 362));
  EXPECT_TRUE(w->Label4[2]->isVisible());
  shoot("derivative");
  click(w->cmdClear);
  for (size_t i = 0; i < w->Strip.size(); ++i) EXPECT_FALSE(w->Strip[i]->isVisible());
  EXPECT_TRUE(w->picInstruct[1]->isVisible());
  EXPECT_TRUE(w->mnuTask->menuAction()->isEnabled());
  EXPECT_TRUE(w->Toolbar1->isEnabled());
}

TEST_F(Form1Test, FlatSketchIntegratesIntoTheAreaBar) {
  w->mnuTaskArea->trigger();
  clickTool(kPencil);
  press(100, 377);
  release(340, 377);
  click(w->cmdTrapezoid);
  EXPECT_TRUE(w->Slider1->isVisible());
  EXPECT_TRUE(w->Label3[0]->isVisible());
  w->Slider1->setValue(250);  // as the user moves it
  EXPECT_EQ(at(w->Label3[1]).top(), 250);
  EXPECT_EQ(at(w->Label4[3]).topLeft(), QPoint(88, 391));
  click(w->cmdInt);
  EXPECT_EQ(runOut(w->Timer1), Visualiser::kTimer1Ticks + 1);
  for (size_t s = 1; s <= 12; ++s) EXPECT_EQ(at(w->Strip[s + 12]).top(), 240 - 10 * (static_cast<int>(s) - 1));
  EXPECT_EQ(at(w->Image3[1]).topLeft(), QPoint(32, 72));
  // The formulas are drawn when they first show.
  EXPECT_EQ(w->Image3[1]->pixmap().toImage(), ormandy::integralFormula().toImage());
  EXPECT_EQ(w->Image3[2]->pixmap().toImage(), ormandy::areaFormula().toImage());
  ASSERT_TRUE(w->Timer2->Enabled());
  EXPECT_EQ(runOut(w->Timer2), Visualiser::kTimer2Ticks + 1);
  EXPECT_EQ(at(w->Strip[25]), QRect(464, 130, 21, 120));
  EXPECT_EQ(w->Strip[25]->grab().toImage().pixelColor(10, 60), QColor(192, 192, 192));
  EXPECT_FALSE(w->Strip[0]->isVisible());
  EXPECT_TRUE(w->Label4[5]->isVisible());
  EXPECT_EQ(at(w->Label4[6]).topLeft(), QPoint(436, 114));
  shoot("area");
  // The finished integral, bar and labels follow the slider as the arrow keys move it.
  w->Slider1->setFocus();
  for (int k = 0; k < 10; ++k) QTest::keyClick(w->Slider1, Qt::Key_Up);
  EXPECT_EQ(w->Slider1->Value(), 240);
  EXPECT_EQ(at(w->Strip[25]).top(), 120);
  EXPECT_EQ(at(w->Label4[6]).top(), 104);
  EXPECT_TRUE(w->cmdClear2->hasFocus());
  click(w->cmdClear2);
  EXPECT_FALSE(w->Slider1->isVisible());
  EXPECT_FALSE(w->Strip[25]->isVisible());
  EXPECT_EQ(w->model.CurrentTopic, 99);
}

// Every curve of both toolbars, in each task: drawn, digitized, animated to the end, cleared.
TEST_F(Form1Test, EveryCurveDrawsDigitizesAndAnimates) {
  struct Case {
    QAction* task;
    const char* name;
  };
  for (const Case& c : {Case{w->mnuTaskDifferentiation, "differentiation"}, Case{w->mnuTaskIntegration, "integration"},
                        Case{w->mnuTaskArea, "area"}}) {
    c.task->trigger();
    for (int b = 1; b <= 10; ++b) {
      SCOPED_TRACE(testing::Message() << c.name << " curve " << b);
      clickTool(b);
      EXPECT_FALSE(w->mnuTask->menuAction()->isEnabled());
      EXPECT_FALSE(w->mnuOptions->isEnabled());
      EXPECT_GT(redPixels(), 50);
      EXPECT_EQ(toolbar()->ToolTipText(b), curveToolTip(toolbar() == w->Toolbar1 ? 1 : 2, b));
      if (b == 3 && w->model.task == Task::Integration) shoot("integration-curve");
      click(digitize());
      EXPECT_EQ(redPixels(), 0);
      click(second());
      EXPECT_EQ(runOut(w->Timer1), Visualiser::kTimer1Ticks + 1);
      if (w->model.task == Task::Area) {
        EXPECT_EQ(runOut(w->Timer2), Visualiser::kTimer2Ticks + 1);
      }
      for (size_t s = 13; s <= 24; ++s) {
        EXPECT_TRUE(w->Strip[s]->isVisible());
        EXPECT_TRUE(w->client->rect().intersects(at(w->Strip[s]))) << s;
      }
      if (w->model.task == Task::Area) {
        const QRect bar = at(w->Strip[25]);
        EXPECT_EQ(bar.left() + bar.width(), 485);  // 8 pixels inside the upper panel
        EXPECT_TRUE(w->client->rect().contains(bar)) << bar.top() << " " << bar.height();
      }
      click(clear());
      EXPECT_TRUE(w->mnuTask->menuAction()->isEnabled());
    }
  }
}

// The keyboard alone: Tab reaches the curve buttons, Return presses each next button in turn.
TEST_F(Form1Test, AnExerciseByKeyboardAlone) {
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
  w->mnuTaskDifferentiation->trigger();
  QTest::keyClick(w.get(), Qt::Key_Tab);
  for (int k = 0; k < 11 && QApplication::focusWidget() != w->Toolbar1->button(4); ++k)
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), w->Toolbar1->button(4));
  shoot("keyboard-toolbar");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(w->model.CurrentTopic, 14);
  ASSERT_TRUE(w->cmdDigitize->hasFocus());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  ASSERT_TRUE(w->cmdDiff->hasFocus());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(runOut(w->Timer1), Visualiser::kTimer1Ticks + 1);
  ASSERT_TRUE(w->cmdClear->hasFocus());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_TRUE(w->picInstruct[1]->isVisible());
  // The pencil by the space bar.
  QTest::keyClick(w.get(), Qt::Key_Tab);
  for (int k = 0; k < 11 && QApplication::focusWidget() != w->Toolbar1->button(kPencil); ++k)
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), w->Toolbar1->button(kPencil));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  EXPECT_EQ(w->model.Sketching, 1);
}

TEST_F(Form1Test, SketchingNeedsThePencilAndStaysInItsPanel) {
  w->mnuTaskIntegration->trigger();
  press(100, 377);  // no pencil yet
  release(340, 377);
  EXPECT_EQ(redPixels(), 0);
  clickTool(kPencil);
  press(100, 100);  // the upper panel is not the integration panel
  release(340, 120);
  EXPECT_FALSE(w->cmdTrapezoid->isEnabled());
  press(100, 380);
  moveTo(200, 400);
  moveTo(150, 300);  // back to the left: not drawn
  release(300, 360);
  EXPECT_EQ(w->model.curve.LastPoint, 2);
  EXPECT_TRUE(w->cmdTrapezoid->hasFocus());
  // Another curve button replaces the sketch.
  clickTool(7);
  EXPECT_EQ(w->model.curve.LastPoint, 20);
  EXPECT_EQ(w->model.Sketching, 0);
  EXPECT_EQ(w->Slider1->Value(), 218);
}

// The pencil clears the window; a repaint before its first stroke does not bring the last curve back.
TEST_F(Form1Test, RepaintAfterThePencilShowsNoOldCurve) {
  w->mnuTaskDifferentiation->trigger();
  clickTool(9);
  clickTool(kPencil);
  EXPECT_EQ(redPixels(), 0);
  w->setClientSize(720, 520);
  EXPECT_EQ(redPixels(), 0);
  press(100, 200);
  release(340, 80);
  w->setClientSize(710, 510);
  EXPECT_GT(redPixels(), 0);  // the stroke's stored points
}

TEST_F(Form1Test, OptionsDialogSetsSpeedGridLinesAndLabels) {
  w->mnuTaskDifferentiation->trigger();
  {
    shared::ScopedModalRunner runner([](QDialog& d) {
      auto& o = dynamic_cast<frmOptions&>(d);
      o.show();
      shoot(&o, "options");
      EXPECT_EQ(o.windowTitle(), "Options");
      EXPECT_TRUE(o.optSlow->isChecked());
      EXPECT_TRUE(o.optShow->isChecked());
      EXPECT_TRUE(o.optInvisible->isChecked());
      o.optFast->setChecked(true);
      o.optVisible->setChecked(true);
      o.optHide->setChecked(true);
      o.OKButton->click();
    });
    w->mnuOptions->trigger();
  }
  EXPECT_EQ(w->Timer1->Interval(), 25);
  EXPECT_EQ(w->Timer2->Interval(), 25);
  EXPECT_TRUE(w->model.gridLineVisible[0]);
  EXPECT_FALSE(w->Label4[1]->isVisible());
  {
    shared::ScopedModalRunner runner([](QDialog& d) {
      auto& o = dynamic_cast<frmOptions&>(d);
      EXPECT_TRUE(o.optFast->isChecked());
      o.optSlow->setChecked(true);
      o.CancelButton->click();
    });
    w->mnuOptions->trigger();
  }
  EXPECT_EQ(w->Timer1->Interval(), 25);
  clickTool(kPencil);
  press(100, 200);
  release(340, 80);
  click(w->cmdDigitize);
  click(w->cmdDiff);
  // Half the interval, the same ticks and the same end.
  EXPECT_EQ(runOut(w->Timer1), Visualiser::kTimer1Ticks + 1);
  EXPECT_EQ(at(w->Strip[13]).top(), 378);
  EXPECT_FALSE(w->Label4[2]->isVisible());
  shoot("grid-lines");
}

// The options by keyboard: an arrow key picks the other option of a pair, Return closes with OK, Esc with Cancel.
TEST_F(Form1Test, OptionsDialogByKeyboard) {
  w->mnuTaskDifferentiation->trigger();
  auto keys = [](std::vector<Qt::Key> sequence) {
    return [sequence](QDialog& d) {
      d.show();
      d.activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
      auto& o = dynamic_cast<frmOptions&>(d);
      o.optSlow->setFocus();
      QTRY_VERIFY(o.optSlow->hasFocus());
      for (Qt::Key k : sequence) QTest::keyClick(QApplication::focusWidget(), k);
      EXPECT_FALSE(d.isVisible());
    };
  };
  {
    shared::ScopedModalRunner runner(keys({Qt::Key_Down, Qt::Key_Return}));
    w->mnuOptions->trigger();
  }
  EXPECT_EQ(w->model.FastAnimation, -1);
  EXPECT_EQ(w->Timer1->Interval(), 25);
  {
    shared::ScopedModalRunner runner(keys({Qt::Key_Up, Qt::Key_Escape}));
    w->mnuOptions->trigger();
  }
  EXPECT_EQ(w->model.FastAnimation, -1);
  EXPECT_EQ(w->Timer2->Interval(), 25);
}

TEST_F(Form1Test, F1OpensThePageOfTheCurveOnTheScreen) {
  auto shownPage = [] {
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* h = qobject_cast<platform::HelpWindow*>(top))
        if (h->isVisible()) return h->browser()->source().path();
    return QString();
  };
  w->mnuTaskDifferentiation->trigger();
  clickTool(3);
  QTest::keyClick(w.get(), Qt::Key_F1);
  EXPECT_TRUE(shownPage().endsWith("/html/d3.htm")) << shownPage().toStdString();
  click(w->cmdDigitize);
  click(w->cmdDiff);
  runOut(w->Timer1);
  click(w->cmdClear);
  QTest::keyClick(w.get(), Qt::Key_F1);
  EXPECT_TRUE(shownPage().endsWith("/html/index.htm")) << shownPage().toStdString();
  w->mnuTaskIntegration->trigger();
  clickTool(10);
  w->activateWindow();
  QTest::keyClick(w.get(), Qt::Key_F1);
  EXPECT_TRUE(shownPage().endsWith("/html/i10.htm")) << shownPage().toStdString();
  w->mnuHelpTopics->trigger();
  EXPECT_TRUE(shownPage().endsWith("/html/index.htm")) << shownPage().toStdString();
  // Every topic the window can name has a page of its own.
  for (int id : {99, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30})
    EXPECT_FALSE(platform::helpPagePath(HelpTopicPath("/any", id)).isEmpty()) << id;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (qobject_cast<platform::HelpWindow*>(top)) top->close();
}

TEST_F(Form1Test, ResizeMovesThePanelsButNotTheExercise) {
  w->mnuTaskIntegration->trigger();
  clickTool(9);
  click(w->cmdTrapezoid);
  const QRect strip = at(w->Strip[5]);
  w->setClientSize(1420, 1020);
  EXPECT_EQ(w->client->size(), QSize(1420, 1020));
  EXPECT_EQ(at(w->picInstruct[5]).left(), 1420 - 58 - 185 + 42);
  EXPECT_EQ(w->Slider1->Max(), 1020 - 14);
  EXPECT_EQ(at(w->Strip[5]), strip);
  EXPECT_EQ(w->Toolbar2->width(), 1420);
  shoot("twice-size");
}

// A resize in the middle of an exercise leaves the curve and the strips on
// the screen where they are; what is built from them afterwards stands on the
// axis and the panel edge that are drawn.
TEST_F(Form1Test, ResizeDuringAnExerciseBuildsOnTheDrawnAxis) {
  // A line drawn, the window resized, then digitized: the derivative's bars
  // stand on the new axis (900 x 700: at 529.5), not 130 pixels above it.
  w->mnuTaskDifferentiation->trigger();
  clickTool(kPencil);
  press(100, 200);
  release(340, 80);
  w->setClientSize(900, 700);
  ASSERT_FLOAT_EQ(w->model.layout.AxisY, 529.5f);
  click(w->cmdDigitize);
  click(w->cmdDiff);
  runOut(w->Timer1);
  for (size_t c = 13; c <= 24; ++c) EXPECT_NEAR(at(w->Strip[c]).bottom() + 1, 530.5, 1) << c;  // rising: on it
  shoot("resized-derivative");
  click(w->cmdClear);
  w->setClientSize(710, 510);

  // A curve drawn, the window resized before digitizing: the rectangles reach
  // down to the axis as it is drawn now.
  w->mnuTaskArea->trigger();
  clickTool(8);  // y = x^2 + 1, above the axis
  w->setClientSize(900, 700);
  click(w->cmdTrapezoid);
  for (size_t s = 1; s <= 12; ++s) EXPECT_NEAR(at(w->Strip[s]).bottom() + 1, 529.5, 1) << s;
  EXPECT_EQ(at(w->Label4[3]).top(), 534);
  click(w->cmdInt);
  runOut(w->Timer1);
  runOut(w->Timer2);
  const QRect bar = at(w->Strip[25]);
  EXPECT_EQ(bar.left() + bar.width(), 26 + (900 - 58 - 185) - 8);  // 8 inside the panel as it is drawn
  EXPECT_NEAR(w->model.GridLine[13].x2, bar.left(), 1);  // the level line at F(a) meets it
  EXPECT_GT(bar.height(), 0);
  EXPECT_EQ(w->Strip[25]->grab().toImage().pixelColor(bar.width() / 2, bar.height() / 2), QColor(192, 192, 192));
  shoot("resized-area");
  // Cleared, the next exercise is cut against the axis of the window as it is now.
  click(w->cmdClear2);
  w->setClientSize(800, 600);
  clickTool(8);
  click(w->cmdTrapezoid);
  for (size_t s = 1; s <= 12; ++s) EXPECT_NEAR(at(w->Strip[s]).bottom() + 1, 454.5, 1) << s;
}

TEST_F(Form1Test, AboutBoxFromTheHelpMenu) {
  QString caption;
  shared::ScopedModalRunner runner([&](QDialog& d) {
    caption = d.windowTitle();
    d.accept();
  });
  w->mnuHelpAbout->trigger();
  EXPECT_EQ(caption, "About Ormandy");
}

// Exit ends the program even while the help window is open.
TEST_F(Form1Test, ExitEndsTheProgram) {
  w->mnuHelpTopics->trigger();
  QTimer::singleShot(0, w.get(), [this] { w->mnuTaskExit->trigger(); });
  QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_FALSE(w->isVisible());
  for (QWidget* top : QApplication::topLevelWidgets())
    if (qobject_cast<platform::HelpWindow*>(top)) top->close();
}
