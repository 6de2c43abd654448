#pragma once
// A waveform window on the lesson page, driven the way a student works it.
#include <QApplication>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "lessons/engine/instructions_window.h"
#include "lessons/engine/number_utils.h"
#include "lessons/waveform/waveform_window.h"
#include "platform/controls.h"
#include "platform/picture_box.h"
#include "platform/testing/fake_services.h"
#include "platform/testing/locale_guard.h"
#include "platform/testing/recording_surface.h"

namespace waveform::testing {

class LessonFixture : public ::testing::Test {
 public:
  explicit LessonFixture(const QLocale& locale = QLocale::c()) : locale_(locale) {
    platform::Timer::setAllManual(true);
    window.Form_Load();
  }
  ~LessonFixture() override {
    if (auto* dialog = window.instructions()) dialog->close();
    platform::Timer::setAllManual(false);
  }

  void click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
  void ok() { click(window.cmdOKLesson()); }
  void startLesson(int lesson) {
    if (window.picCover()->isVisible()) {
      click(window.cmdOK());
      if (auto* dialog = window.instructions()) click(dialog->okButton());
      QApplication::processEvents();
    }
    if (!window.picContents()->isVisible()) click(window.cmdContents());
    window.optLesson(lesson)->setChecked(true);
    click(window.cmdContentsOK());
  }
  // Ticks Timer1 while it runs, at most `limit` times; the count of ticks.
  int runAnimation(int limit = 100000) {
    int ticks = 0;
    while (ticks < limit && window.Timer1()->tick()) ++ticks;
    return ticks;
  }
  // A click on the figure page at a point in its scale units.
  void clickFigure(double x, double y) {
    platform::PictureBox* f = window.figurePage();
    QTest::mouseClick(f, Qt::LeftButton, Qt::NoModifier,
                      QPoint(platform::roundPixel(f->toPixelX(x)), platform::roundPixel(f->toPixelY(y))));
  }
  QImage figure() const { return window.figurePage()->shownImage(); }

  // The words the text page prints from here on, joined by single blanks.
  class TextPageReader {
   public:
    explicit TextPageReader(FrmMain& w)
        : w_(w), page_(w.textPage()->pixelWidth(), w.textPage()->pixelHeight()) {
      w.renderer().setPage(1, &page_, w.renderer().style(1));
    }
    ~TextPageReader() { w_.renderer().setPage(1, w_.textPage(), w_.renderer().style(1)); }
    TextPageReader(const TextPageReader&) = delete;
    TextPageReader& operator=(const TextPageReader&) = delete;
    QString words() const {
      QStringList out;
      for (const QString& t : page_.shownTexts()) out << t;
      return out.join(QLatin1Char(' ')).simplified();
    }

   private:
    FrmMain& w_;
    platform::testing::RecordingSurface page_;
  };

 private:
  // Form_Load reads the separator from the locale; the next test reads it again.
  struct SeparatorReset {
    ~SeparatorReset() { lessons::DetectDecimalSeparator(); }
  } separatorReset_;
  platform::testing::LocaleGuard locale_;

 public:
  platform::testing::FakeServices fakes;
  FrmMain window;
};

}  // namespace waveform::testing
