// The vector tutorial's window driven as a student works: cover, contents,
// the page chain with OK, Previous and Next, clicks on the figure page, the
// locale's texts, resizing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "lessons/engine/instructions_window.h"
#include "lessons/vector/ui/vectors_window.h"
#include "platform/palette.h"
#include "platform/picture_box.h"
#include "platform/testing/fake_services.h"
#include "platform/testing/recording_surface.h"

namespace {

using platform::testing::DrawnItem;
using platform::testing::RecordingSurface;
using vector::Vectors;

class LocaleGuard {
 public:
  explicit LocaleGuard(const QLocale& l) : saved_(QLocale()) { QLocale::setDefault(l); }
  ~LocaleGuard() { QLocale::setDefault(saved_); }

 private:
  QLocale saved_;
};

// One page of the chain: what it leaves in the lesson state.
struct ChainPage {
  int16_t page;
  int16_t lesson;
  int16_t pageMode;
  int16_t next;
};

const ChainPage kChain[] = {
    {100, 1, 0, 101},    {101, 1, 0, 102},     {102, 1, 0, 103},    {103, 1, 0, 104},    {104, 1, 1, 107},
    {107, 2, 0, 108},    {108, 3, 0, 109},     {109, 3, 0, 110},    {110, 3, 0, 111},    {111, 3, 0, 112},
    {112, 4, 3, 113},    {113, 5, 0, 114},     {114, 6, 7, 1141},   {1141, 7, 0, 115},   {115, 8, 0, 116},
    {116, 9, 11, 200},
};

class VectorsWindowTest : public ::testing::Test {
 protected:
  VectorsWindowTest() : locale_(QLocale::c()) { window.Form_Load(); }
  ~VectorsWindowTest() override {
    if (auto* dialog = window.instructions()) dialog->close();
  }

  void click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
  void toContents() {
    click(window.cmdOK());
    ASSERT_NE(window.instructions(), nullptr);
    click(window.instructions()->okButton());
    QApplication::processEvents();
  }
  void startLesson(int entry) {
    if (window.picCover()->isVisible()) toContents();
    if (window.lessonPage()->isVisible()) click(window.cmdContents());
    window.optLesson(entry)->setChecked(true);
    click(window.cmdContentsOK());
  }
  // Both pages drawn on recording surfaces from now on, for their texts.
  void recordPages() {
    text.Font = window.textPage()->Font;
    figure.Font = window.figurePage()->Font;
    text.setPixelSize(window.textPage()->width(), window.textPage()->height());
    figure.setPixelSize(window.figurePage()->width(), window.figurePage()->height());
    window.renderer().setPage(1, &text, window.renderer().style(1));
    window.renderer().setPage(2, &figure, window.renderer().style(2));
  }
  static QString joined(const RecordingSurface& s) {
    QString out;
    for (const QString& t : s.shownTexts()) out += t;
    return out;
  }
  void clickFigure(float worldX, float worldY, Qt::MouseButton button = Qt::LeftButton) {
    const lessons::WorldWindow& w = window.worldWindow();
    const QPoint at(static_cast<int>(std::lround(w.WorldToScreenX(worldX) / 15)),
                    static_cast<int>(std::lround(w.WorldToScreenY(worldY) / 15)));
    QTest::mouseClick(window.figurePage(), button, Qt::NoModifier, at);
  }
  int countColour(QWidget* w, int paletteIndex) {
    const QImage img = w->grab().toImage();
    const QRgb want = platform::paletteColor(paletteIndex).rgb();
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        if (img.pixel(x, y) == want) ++n;
    return n;
  }

  LocaleGuard locale_;
  platform::testing::FakeServices fakes;
  Vectors window;
  RecordingSurface text{281, 401};
  RecordingSurface figure{474, 517};
};

TEST_F(VectorsWindowTest, StartsOnTheCoverAndRunsNoPage) {
  EXPECT_EQ(window.windowTitle(), "Ambrel");
  EXPECT_TRUE(window.picCover()->isVisible());
  EXPECT_FALSE(window.lessonPage()->isVisible());
  EXPECT_EQ(window.focusWidget(), window.cmdOK());
  EXPECT_EQ(window.state().LessonNumber, 0);
  EXPECT_EQ(window.state().StepNumber, 0);
  EXPECT_TRUE(window.optLesson(1)->isChecked());
  EXPECT_EQ(window.width(), lessons::twipsToPx(12000));
  EXPECT_EQ(window.height(), lessons::twipsToPx(8865));
  EXPECT_EQ(window.optLesson(4)->text(), "     try it yourself");
  EXPECT_EQ(window.optLesson(10)->x(), lessons::twipsToPx(6000));
  // Start-up selections of the option pairs.
  for (int i : {0, 3, 4, 6}) EXPECT_TRUE(window.Degrees(i)->isChecked()) << i;
  for (int i : {1, 2, 5, 7}) EXPECT_FALSE(window.Degrees(i)->isChecked()) << i;
}

TEST_F(VectorsWindowTest, OkWalksThePageChainWithItsLessonsAndModes) {
  toContents();
  click(window.cmdContentsOK());  // entry 1 untouched
  EXPECT_FALSE(window.cmdPrev()->isEnabled());
  EXPECT_TRUE(window.cmdNext()->isEnabled());
  for (const ChainPage& p : kChain) {
    if (p.page != 100) {
      ASSERT_EQ(window.state().StepNumber, p.page);
      click(window.cmdOKLesson());
    }
    EXPECT_EQ(window.state().LessonNumber, p.lesson) << p.page;
    EXPECT_EQ(window.state().PageMode, p.pageMode) << p.page;
    EXPECT_EQ(window.state().StepNumber, p.next) << p.page;
    EXPECT_TRUE(window.optLesson(p.lesson)->isChecked()) << p.page;
    EXPECT_EQ(window.cmdPrev()->isEnabled(), p.lesson > 1) << p.page;
    EXPECT_TRUE(window.cmdOKLesson()->isEnabled()) << p.page;
  }
}

TEST_F(VectorsWindowTest, EveryContentsEntryOpensItsFirstPage) {
  const int16_t firsts[] = {100, 107, 108, 112, 113, 114, 1141, 115, 116};
  for (int entry = 1; entry <= 9; ++entry) {
    startLesson(entry);
    const int16_t first = firsts[entry - 1];
    const auto p = std::find_if(std::begin(kChain), std::end(kChain), [&](const ChainPage& c) { return c.page == first; });
    ASSERT_NE(p, std::end(kChain));
    EXPECT_EQ(window.state().StepNumber, p->next) << entry;
    EXPECT_EQ(window.state().LessonNumber, entry);
    EXPECT_EQ(window.state().PageMode, p->pageMode) << entry;
    EXPECT_EQ(window.cmdPrev()->isEnabled(), entry != 1) << entry;
    EXPECT_TRUE(window.cmdNext()->isEnabled()) << entry;
    EXPECT_EQ(window.focusWidget(), window.cmdOKLesson());
  }
}

TEST_F(VectorsWindowTest, PreviousAndNextStartTheNeighbouringEntries) {
  startLesson(2);
  click(window.cmdPrev());
  EXPECT_EQ(window.state().LessonNumber, 1);
  EXPECT_EQ(window.state().StepNumber, 101);
  EXPECT_FALSE(window.cmdPrev()->isEnabled());
  click(window.cmdNext());
  click(window.cmdNext());
  EXPECT_EQ(window.state().LessonNumber, 3);
  EXPECT_EQ(window.state().StepNumber, 109);
  EXPECT_TRUE(window.optLesson(3)->isChecked());
  EXPECT_TRUE(window.cmdPrev()->isEnabled());
}

TEST_F(VectorsWindowTest, TextCarriesOverFromPage110ToPage111) {
  startLesson(3);
  recordPages();
  click(window.cmdOKLesson());  // 109
  text.clearLog();
  click(window.cmdOKLesson());  // 110
  const QString first = joined(text);
  EXPECT_TRUE(first.endsWith("....")) << first.toStdString();
  EXPECT_FALSE(first.contains("we put"));
  figure.clearLog();
  click(window.cmdOKLesson());  // 111: no clearing, the rest of the text
  const QString rest = joined(text);
  EXPECT_TRUE(rest.startsWith(first)) << "page 111 must not clear the text page";
  EXPECT_TRUE(rest.contains(".... we put a copy")) << rest.toStdString();
  EXPECT_TRUE(rest.contains("parallelogram construction"));
  for (const DrawnItem& i : figure.log) EXPECT_NE(i.kind, DrawnItem::Clear);
  EXPECT_EQ(window.state().StepNumber, 112);
}

TEST_F(VectorsWindowTest, ExercisePageAnswersClicksOnTheFigurePageOnly) {
  startLesson(4);
  recordPages();
  EXPECT_EQ(window.state().PageMode, 3);
  QTest::mouseClick(window.textPage(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 40));
  EXPECT_EQ(window.state().PageMode, 3);
  clickFigure(1, 2, Qt::RightButton);
  EXPECT_EQ(window.state().PageMode, 4);
  clickFigure(3, -1, Qt::MiddleButton);
  clickFigure(0, 0);
  EXPECT_EQ(window.state().PageMode, 6);
  EXPECT_TRUE(joined(figure).contains("  A+B"));
  // The next page ends the exercise.
  click(window.cmdOKLesson());
  EXPECT_EQ(window.state().PageMode, 0);
  figure.clearLog();
  clickFigure(1, 1);
  EXPECT_TRUE(figure.log.empty());
}

TEST_F(VectorsWindowTest, ResizeRestartsTheLessonAndATinyWindowDrawsNothing) {
  startLesson(9);
  click(window.cmdOKLesson());
  EXPECT_EQ(window.state().StepNumber, 2001 - 1801);  // 200, past lesson 9
  window.resize(window.width() + 90, window.height() + 30);
  EXPECT_EQ(window.state().StepNumber, 200);
  EXPECT_EQ(window.state().PageMode, 11);
  EXPECT_EQ(window.focusWidget(), window.cmdOKLesson());
  // Wider than high: the square takes 0.7 of the figure page's height.
  window.resize(lessons::twipsToPx(16000), lessons::twipsToPx(8865));
  const lessons::WorldWindow& w = window.worldWindow();
  const float h = window.layout().figurePage.height;
  EXPECT_FLOAT_EQ(w.ScreenTop, 0.15f * h);
  EXPECT_NEAR(w.ScreenLeft + w.ScreenRight, window.layout().figurePage.width, 0.01);

  for (QSize tiny : {QSize(300, 200), QSize(1, 1)}) {
    window.resize(tiny);
    EXPECT_FALSE(window.hasDrawingRoom()) << tiny.width();
    EXPECT_GE(window.figurePage()->width(), 0);
    EXPECT_EQ(window.state().PageMode, 11);
    QTest::mouseClick(window.figurePage(), Qt::LeftButton, Qt::NoModifier, QPoint(0, 0));
    EXPECT_EQ(window.state().PageMode, 11);
  }
  window.resize(lessons::twipsToPx(12000), lessons::twipsToPx(8865));
  EXPECT_TRUE(window.hasDrawingRoom());
  EXPECT_FLOAT_EQ(w.ScreenLeft, 1066.5f);
  EXPECT_FLOAT_EQ(w.ScreenBottom, 6366);
  EXPECT_GT(countColour(window.figurePage(), 0), 100);  // the axes are back
}

TEST_F(VectorsWindowTest, PagesAreWhiteWithBlackTextUnderADarkTheme) {
  QPalette dark;
  dark.setColor(QPalette::Window, QColor(30, 30, 30));
  dark.setColor(QPalette::Base, QColor(30, 30, 30));
  dark.setColor(QPalette::WindowText, Qt::white);
  dark.setColor(QPalette::Text, Qt::white);
  const QPalette saved = QApplication::palette();
  QApplication::setPalette(dark);
  Vectors dim;
  dim.Form_Load();
  QApplication::setPalette(saved);
  dim.cmdOK_Click();
  dim.instructions()->close();
  dim.optLesson(5)->setChecked(true);
  dim.cmdContentsOK_Click();
  QApplication::processEvents();
  for (platform::PictureBox* page : {dim.textPage(), dim.figurePage()}) {
    const QImage shot = page->grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(2, 2)), QColor(Qt::white)) << page->objectName().toStdString();
  }
  EXPECT_GT(countColour(dim.textPage(), 0), 200);  // black text
  dim.close();
}

// Screenshots for a look by eye; written only when asked for.
TEST_F(VectorsWindowTest, Screenshots) {
  const QByteArray dirText = qgetenv("TM_SCREENSHOT_DIR");
  if (dirText.isEmpty()) GTEST_SKIP() << "set TM_SCREENSHOT_DIR to save screenshots";
  const QString dir = QString::fromLocal8Bit(dirText);
  window.grab().save(dir + "/vector-cover.png");
  toContents();
  window.grab().save(dir + "/vector-contents.png");
  const int16_t shots[] = {101, 104, 107, 109, 111, 113, 1141, 115, 116};
  startLesson(1);
  for (int16_t page : shots) {
    while (window.state().StepNumber != page && window.cmdOKLesson()->isEnabled()) click(window.cmdOKLesson());
    click(window.cmdOKLesson());
    if (window.state().PageMode != 0) {
      clickFigure(2, 3);
      clickFigure(-3, 1);
      clickFigure(0, 0);
    }
    window.grab().save(dir + QStringLiteral("/vector-page-%1.png").arg(page));
  }
  window.resize(window.width() * 2, window.height() * 2);
  window.grab().save(dir + "/vector-double.png");
}

}  // namespace
