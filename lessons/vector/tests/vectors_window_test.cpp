// The vector tutorial's window driven as a student works: cover, contents,
// the page chain with OK, Previous and Next, clicks on the figure page, the
// locale's texts, resizing.
#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cmath>

#include "lessons/engine/instructions_window.h"
#include "lessons/engine/tests/tab_chain.h"
#include "lessons/vector/ui/vectors_window.h"
#include "platform/palette.h"
#include "platform/picture_box.h"
#include "platform/testing/fake_services.h"
#include "platform/testing/locale_guard.h"
#include "platform/testing/recording_surface.h"

namespace {

using platform::testing::DrawnItem;
using platform::testing::RecordingSurface;
using vector::Vectors;
using platform::testing::LocaleGuard;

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
    {116, 9, 11, 200},   {200, 10, 0, 2001},   {2001, 11, 2, 201},  {201, 12, 0, 202},   {202, 12, 0, 203},
    {203, 12, 0, 204},   {204, 12, 0, 205},    {205, 12, 0, 206},   {206, 12, 0, 2061},  {2061, 12, 0, 207},
    {207, 13, 12, 208},  {208, 14, 0, 209},    {209, 14, 0, 210},   {210, 14, 0, 211},   {211, 14, 0, 212},
    {212, 15, 13, 300},  {300, 16, 0, 301},    {301, 17, 0, 3011},  {3011, 17, 0, 302},  {302, 18, 0, 303},
    {303, 19, 0, 3031},  {3031, 19, 0, 3032},  {3032, 19, 0, 304},  {304, 19, 0, 3041},  {3041, 19, 0, 3042},
    {3042, 19, 0, 3043}, {3043, 19, 0, 305},   {305, 19, 0, 3051},  {3051, 19, 0, 306},  {306, 19, 0, 306},
};

const ChainPage* chainPage(int16_t page) {
  for (const ChainPage& p : kChain)
    if (p.page == page) return &p;
  return nullptr;
}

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

  // A picture for a look by eye, when TM_SCREENSHOT_DIR names a folder.
  void saveShot(const char* name) {
    const QByteArray dir = qgetenv("TM_SCREENSHOT_DIR");
    if (!dir.isEmpty()) window.grab().save(QString::fromLocal8Bit(dir) + "/" + name + ".png");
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
  // The layout at the design size: the figure page taller than wide.
  const lessons::LessonLayout& l = window.layout();
  EXPECT_FLOAT_EQ(l.lessonPage.width, 11760);
  EXPECT_FLOAT_EQ(l.frame.left, 7125);
  EXPECT_FLOAT_EQ(l.frame.top, 1185);
  EXPECT_FLOAT_EQ(l.figurePage.width, 7110);
  EXPECT_FLOAT_EQ(l.figurePage.height, 7755);
  EXPECT_FLOAT_EQ(l.buttonsTop, 7770);
  EXPECT_FLOAT_EQ(l.buttonLefts[0], 1447.5f);
  EXPECT_FLOAT_EQ(l.cover.left, 1312.5f);
  EXPECT_FLOAT_EQ(l.cover.top, 945);
  EXPECT_FLOAT_EQ(window.worldWindow().ScreenLeft, 1066.5f);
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
  QImage figureOf305;
  for (const ChainPage& p : kChain) {
    if (p.page != 100) {
      ASSERT_EQ(window.state().StepNumber, p.page);
      if (p.page == 3051) figureOf305 = window.figurePage()->shownImage();
      click(window.cmdOKLesson());
    }
    EXPECT_EQ(window.state().LessonNumber, p.lesson) << p.page;
    EXPECT_EQ(window.state().PageMode, p.pageMode) << p.page;
    EXPECT_EQ(window.state().StepNumber, p.next) << p.page;
    EXPECT_TRUE(window.optLesson(p.lesson)->isChecked()) << p.page;
    EXPECT_EQ(window.cmdPrev()->isEnabled(), p.lesson > 1) << p.page;
    EXPECT_EQ(window.cmdNext()->isEnabled(), p.lesson < 19) << p.page;
    EXPECT_EQ(window.cmdOKLesson()->isEnabled(), p.page != 306) << p.page;
  }
  EXPECT_EQ(std::size(kChain), 45u);
  EXPECT_EQ(window.figurePage()->shownImage(), figureOf305);  // the last figure stays
  // The end: OK does nothing more, Previous starts lesson 18 again.
  QTest::keyClick(window.cmdNext(), Qt::Key_Return);
  EXPECT_EQ(window.state().StepNumber, 306);
  click(window.cmdPrev());
  EXPECT_EQ(window.state().LessonNumber, 18);
  EXPECT_EQ(window.state().StepNumber, 303);
  EXPECT_TRUE(window.cmdOKLesson()->isEnabled());
  EXPECT_TRUE(window.cmdNext()->isEnabled());
}

TEST_F(VectorsWindowTest, EveryContentsEntryOpensItsFirstPage) {
  const int16_t firsts[] = {100, 107, 108, 112, 113, 114, 1141, 115, 116, 200,
                            2001, 201, 207, 208, 212, 300, 301, 302, 303};
  for (int entry = 1; entry <= 19; ++entry) {
    startLesson(entry);
    const ChainPage* p = chainPage(firsts[entry - 1]);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(window.state().StepNumber, p->next) << entry;
    EXPECT_EQ(window.state().LessonNumber, entry);
    EXPECT_EQ(window.state().PageMode, p->pageMode) << entry;
    EXPECT_EQ(window.cmdPrev()->isEnabled(), entry != 1) << entry;
    EXPECT_EQ(window.cmdNext()->isEnabled(), entry != 19) << entry;
    EXPECT_EQ(window.focusWidget(), window.cmdOKLesson());
  }
  // Option pairs and the formula picture are shown only by their pages.
  startLesson(13);
  EXPECT_TRUE(window.picOption(0)->isVisible());
  click(window.cmdOKLesson());
  EXPECT_FALSE(window.picOption(0)->isVisible());
  startLesson(15);
  EXPECT_TRUE(window.picOption(2)->isVisible());
  EXPECT_TRUE(window.picOption(3)->isVisible());
  EXPECT_FALSE(window.picOption(1)->isVisible());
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

TEST_F(VectorsWindowTest, AStepWithNoPageOnlyResetsTheHead) {
  startLesson(13);  // the polar-form exercise with its option pair
  recordPages();
  window.state().StepNumber = 105;
  click(window.cmdOKLesson());
  EXPECT_EQ(window.state().StepNumber, 105);
  EXPECT_EQ(window.state().PageMode, 0);
  EXPECT_FALSE(window.picOption(0)->isVisible());
  EXPECT_TRUE(window.cmdOKLesson()->isEnabled());
  EXPECT_TRUE(text.log.empty());
  EXPECT_TRUE(figure.log.empty());
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

  // A page runs under the busy pointer, which is gone again afterwards.
  bool busy = false;
  window.setPage(999, [&](Vectors&) {
    busy = QGuiApplication::overrideCursor() != nullptr &&
           QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
  });
  window.state().StepNumber = 999;
  click(window.cmdOKLesson());
  EXPECT_TRUE(busy);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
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
  EXPECT_EQ(window.state().PageMode, 11);
  clickFigure(2, 2);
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

  // The window keeps a minimum size with room to draw; a window manager may
  // still make it smaller, and then nothing is drawn or taken.
  window.resize(1, 1);
  EXPECT_TRUE(window.hasDrawingRoom());
  window.setMinimumSize(0, 0);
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

TEST_F(VectorsWindowTest, SkipAheadRunsPage212InTheSameClickAndTheChoiceStays) {
  startLesson(14);
  click(window.cmdOKLesson());  // 209
  EXPECT_TRUE(window.picOption(1)->isVisible());
  QTest::mouseClick(window.Degrees(2), Qt::LeftButton, Qt::NoModifier, QPoint(6, 6));
  ASSERT_TRUE(window.Degrees(2)->isChecked());
  EXPECT_FALSE(window.Degrees(3)->isChecked());
  click(window.cmdOKLesson());
  EXPECT_EQ(window.state().LessonNumber, 15);
  EXPECT_EQ(window.state().PageMode, 13);
  EXPECT_EQ(window.state().StepNumber, 300);
  EXPECT_TRUE(window.optLesson(15)->isChecked());
  EXPECT_FALSE(window.picOption(1)->isVisible());
  EXPECT_TRUE(window.picOption(2)->isVisible());
  EXPECT_TRUE(window.picOption(3)->isVisible());

  // A later visit keeps the choice without touching the pair.
  startLesson(14);
  click(window.cmdOKLesson());
  EXPECT_TRUE(window.Degrees(2)->isChecked());
  click(window.cmdOKLesson());
  EXPECT_EQ(window.state().StepNumber, 300);

  startLesson(14);
  click(window.cmdOKLesson());
  window.Degrees(3)->setChecked(true);
  recordPages();
  click(window.cmdOKLesson());  // 210
  EXPECT_EQ(window.state().StepNumber, 211);
  EXPECT_TRUE(joined(text).contains("from Polar to Rectangular"));
  text.clearLog();
  click(window.cmdOKLesson());  // 211
  EXPECT_TRUE(window.Pict5()->isVisible());
  // The second text starts at the left margin one picture height below the picture's top.
  const DrawnItem* second = nullptr;
  for (const DrawnItem& i : text.log)
    if (i.kind == DrawnItem::Text && i.text == "The") second = &i;
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->x1, 0);
  EXPECT_NEAR(second->y1, platform::pixelsToTwips(window.Pict5()->y()) + 1200, 15);
  EXPECT_GT(window.Pict5()->x(), 0);
  EXPECT_EQ(window.Pict5()->height(), lessons::twipsToPx(1200));
  click(window.cmdOKLesson());  // 212
  EXPECT_FALSE(window.Pict5()->isVisible());
  EXPECT_EQ(window.state().StepNumber, 300);
}

// The whole tutorial with OK from page 100 to the end, in a decimal-point and
// a decimal-comma locale, on the trigonometry path and the skip-ahead path.
TEST_F(VectorsWindowTest, WholeTutorialInBothLocalesOnBothPaths) {
  for (const bool comma : {false, true}) {
    LocaleGuard locale(comma ? QLocale(QLocale::German, QLocale::Germany) : QLocale::c());
    for (const bool skip : {false, true}) {
      window.Degrees(skip ? 2 : 3)->setChecked(true);
      startLesson(1);
      recordPages();
      QString all;
      int pages = 1;
      const auto takeText = [&] {
        for (const DrawnItem& i : text.log)
          if (i.kind == DrawnItem::Text) all += i.text;
        text.clearLog();
      };
      while (window.cmdOKLesson()->isEnabled()) {
        takeText();
        click(window.cmdOKLesson());
        ++pages;
        ASSERT_LT(pages, 60);
      }
      takeText();
      QString ring;  // everything the figure page printed, cleared or not
      for (const DrawnItem& i : figure.log)
        if (i.kind == DrawnItem::Text) ring += i.text + QLatin1Char(' ');
      EXPECT_EQ(pages, skip ? 43 : 45);
      EXPECT_EQ(window.state().StepNumber, 306);
      EXPECT_EQ(all.contains("trigonometric method"), !skip);
      const auto expectText = [&](const char* point, const char* commaForm) {
        EXPECT_TRUE(all.contains(QString::fromUtf8(comma ? commaForm : point))) << (comma ? commaForm : point);
        EXPECT_FALSE(all.contains(QString::fromUtf8(comma ? point : commaForm))) << (comma ? point : commaForm);
      };
      expectText("3.14.", "3,14.");
      expectText("(2.63, 1.44)", "(2,63, 1,44)");
      expectText("(-1.22, 3.76)", "(-1,22, 3,76)");
      expectText("3.95", "3,95");
      expectText("(1.93, -2.30) - (-3.63, -1.69)", "(1,93, -2,30) - (-3,63, -1,69)");
      expectText("(1.70, 3.99)", "(1,70, 3,99)");
      expectText("4.33", "4,33");
      expectText("2.5", "2,5");
      expectText("4.0", "4,0");
      expectText("1.0 ∠", "1,0 ∠");
      EXPECT_TRUE(all.contains("This is the end of the tutorial."));
      EXPECT_TRUE(ring.contains(comma ? " 5,2 5,8 " : " 5.2 5.8 ")) << ring.toStdString();  // page 303's ring
      window.renderer().setPage(1, window.textPage(), window.renderer().style(1));
      window.renderer().setPage(2, window.figurePage(), window.renderer().style(2));
    }
  }
}

TEST_F(VectorsWindowTest, LessonNineteenClosesItsParallelogramsAtTheTips) {
  startLesson(19);
  recordPages();
  const lessons::WorldWindow& w = window.worldWindow();
  auto arrowIn = [&](float x1, float y1, float x2, float y2, int colour) {
    for (const DrawnItem& i : figure.log)
      if (i.kind == DrawnItem::Line && i.pen.color == colour && std::fabs(i.x1 - w.WorldToScreenX(x1)) < 0.5 &&
          std::fabs(i.y1 - w.WorldToScreenY(y1)) < 0.5 && std::fabs(i.x2 - w.WorldToScreenX(x2)) < 0.5 &&
          std::fabs(i.y2 - w.WorldToScreenY(y2)) < 0.5)
        return true;
    return false;
  };
  click(window.cmdOKLesson());  // 3031
  EXPECT_TRUE(arrowIn(0, 0, -1.22f, 3.76f, 12));
  EXPECT_TRUE(arrowIn(2.63f, 1.44f, -1.22f, 3.76f, 2));
  EXPECT_TRUE(arrowIn(-3.86f, 2.32f, -1.22f, 3.76f, 9));
  for (const DrawnItem& i : figure.log) EXPECT_NE(i.kind, DrawnItem::Clear);
  click(window.cmdOKLesson());  // 3032
  click(window.cmdOKLesson());  // 304
  figure.clearLog();
  click(window.cmdOKLesson());  // 3041: the figure stays
  EXPECT_TRUE(figure.log.empty());
  click(window.cmdOKLesson());  // 3042
  EXPECT_TRUE(arrowIn(0, 0, 1.7f, 3.99f, 2));
  EXPECT_TRUE(arrowIn(0, 0, -1.93f, 2.3f, 9));
  EXPECT_TRUE(arrowIn(-1.93f, 2.3f, 1.7f, 3.99f, 12));
  // A resize in the middle of the example starts lesson 19 again.
  window.resize(window.width() + 30, window.height());
  EXPECT_EQ(window.state().StepNumber, 3031);
  EXPECT_EQ(window.state().LessonNumber, 19);
}

// The rings stand partly outside the drawing square, where no grid line is:
// there the pages that wipe them must leave nothing but white and black.
TEST_F(VectorsWindowTest, WipedRingsLeaveNoGreyOutsideTheSquare) {
  const lessons::WorldWindow& w = window.worldWindow();
  auto tracesOutside = [&] {
    const QImage img = window.figurePage()->shownImage();
    const QRgb white = platform::paletteColor(15).rgb();
    const QRgb black = platform::paletteColor(0).rgb();
    const QRect square(QPoint(static_cast<int>(w.ScreenLeft / 15) - 1, static_cast<int>(w.ScreenTop / 15) - 1),
                       QPoint(static_cast<int>(w.ScreenRight / 15) + 1, static_cast<int>(w.ScreenBottom / 15) + 1));
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        if (!square.contains(x, y) && img.pixel(x, y) != white && img.pixel(x, y) != black) ++n;
    return n;
  };
  startLesson(19);  // 303: polar grid and radian ring in grey
  EXPECT_GT(tracesOutside(), 20);
  click(window.cmdOKLesson());  // 3031 wipes them
  EXPECT_EQ(tracesOutside(), 0);
  click(window.cmdOKLesson());  // 3032: the ring again
  click(window.cmdOKLesson());  // 304: the degree ring
  EXPECT_GT(tracesOutside(), 20);
  click(window.cmdOKLesson());  // 3041
  click(window.cmdOKLesson());  // 3042 wipes it
  EXPECT_EQ(tracesOutside(), 0);
}

TEST_F(VectorsWindowTest, PolarExerciseFollowsTheUnitPairAtEachClick) {
  startLesson(13);
  recordPages();
  clickFigure(3, 4);
  EXPECT_TRUE(joined(figure).contains(QStringLiteral("  5.0∠0.9")));
  figure.clearLog();
  window.Degrees(1)->setChecked(true);
  clickFigure(-3, 4);
  EXPECT_TRUE(joined(figure).contains(QStringLiteral("∠127o"))) << joined(figure).toStdString();
  window.Degrees(0)->setChecked(true);
}

// A student reading on with Return through the last page: Return there
// never reaches Exit.
TEST_F(VectorsWindowTest, ReturnOnTheLastPageDoesNotEndTheProgram) {
  startLesson(19);
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  for (int presses = 0; presses < 20 && window.state().StepNumber != 306; ++presses)
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // page 306
  ASSERT_FALSE(window.cmdOKLesson()->isEnabled());
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  EXPECT_NE(QApplication::focusWidget(), window.cmdExitLesson());
  saveShot("vector-page-306-keyboard");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_TRUE(window.isVisible());
}

// Back on the contents page from a lesson, the keys start on the chosen
// entry: Tab goes on to OK, Return starts it, Esc is no key of this tutorial.
TEST_F(VectorsWindowTest, ContentsButtonLeavesTheKeysOnTheChosenEntry) {
  startLesson(7);
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  click(window.cmdContents());
  QRadioButton* chosen = window.optLesson(7);
  EXPECT_EQ(QApplication::focusWidget(), chosen);
  saveShot("vector-contents-from-lesson");
  for (QWidget* target : {static_cast<QWidget*>(chosen), static_cast<QWidget*>(window.cmdContentsOK()),
                          static_cast<QWidget*>(window.cmdContentsExit())}) {
    target->setFocus();
    QTest::keyClick(target, Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible()) << target->objectName().toStdString();
  }
  chosen->setFocus();
  QTest::keyClick(chosen, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), window.cmdContentsOK());
  chosen->setFocus();
  QTest::keyClick(chosen, Qt::Key_Return);
  EXPECT_TRUE(window.lessonPage()->isVisible());
  EXPECT_EQ(window.state().StepNumber, 115);
  EXPECT_EQ(QApplication::focusWidget(), window.cmdOKLesson());
}

TEST_F(VectorsWindowTest, InstructionsNamePreviousAndNextBeforeContents) {
  click(window.cmdOK());
  ASSERT_NE(window.instructions(), nullptr);
  int contentsTop = -1, previousNextTop = -1;
  for (QLabel* l : window.instructions()->findChildren<QLabel*>()) {
    if (l->text().startsWith("Click on Contents")) contentsTop = l->y();
    if (l->text().startsWith("Click on < Previous")) previousNextTop = l->y();
  }
  ASSERT_GE(contentsTop, 0);
  ASSERT_GE(previousNextTop, 0);
  EXPECT_LT(previousNextTop, contentsTop);
}

// Screenshots for a look by eye; written only when asked for.
TEST_F(VectorsWindowTest, Screenshots) {
  const QByteArray dirText = qgetenv("TM_SCREENSHOT_DIR");
  if (dirText.isEmpty()) GTEST_SKIP() << "set TM_SCREENSHOT_DIR to save screenshots";
  const QString dir = QString::fromLocal8Bit(dirText);
  window.grab().save(dir + "/vector-cover.png");
  toContents();
  window.grab().save(dir + "/vector-contents.png");
  const int16_t shots[] = {101, 104, 107, 109, 111, 113, 1141, 115, 116, 200, 2001, 202, 204, 205, 2061,
                           207, 209, 211, 212, 300, 3011, 302, 303, 3031, 3032, 304, 3042, 3043, 305, 3051, 306};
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

namespace {

// The option buttons and the formulas' picture are built when first asked
// for; built after the contents page, they must still lie above the lesson
// OK and come right after the lesson page's buttons on Tab.
TEST_F(VectorsWindowTest, PageControlsBuiltLateKeepTheirStackingAndTabOrder) {
  window.optLesson(1);  // the contents page first
  QWidget* pict5 = window.Pict5();
  const QObjectList siblings = window.textPage()->children();
  const auto at = [&](QObject* w) { return siblings.indexOf(w); };
  std::vector<QObject*> stacking{window.cmdOKLesson()};
  for (int i = 0; i < 4; ++i) stacking.push_back(window.picOption(i));
  stacking.push_back(pict5);
  for (size_t i = 1; i < stacking.size(); ++i) EXPECT_LT(at(stacking[i - 1]), at(stacking[i])) << i;

  QWidget* before = window.findChild<QPushButton*>(QStringLiteral("cmdNext"));
  ASSERT_NE(before, nullptr);
  std::vector<QWidget*> expected;
  for (int i = 0; i < 8; ++i) expected.push_back(window.Degrees(i));
  expected.push_back(window.optLesson(1));
  EXPECT_EQ(lessons::testing::tabChainAfter(before, expected.size()), expected);
}

}  // namespace
