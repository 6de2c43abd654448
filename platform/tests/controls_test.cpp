// Controls with the classic semantics: scroll bar events, timers, keys.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTextEdit>

#include "platform/controls.h"

using namespace platform;

TEST(VScrollBar, MinAboveMaxPutsMinAtTheTop) {
  VScrollBar bar;
  bar.setRange(100, 0);  // Min 100 at the top, Max 0 at the bottom
  bar.setSmallChange(5);
  bar.setValue(100);
  EXPECT_EQ(bar.Value(), 100);
  EXPECT_EQ(bar.value(), 0);  // the thumb at the top
  bar.triggerAction(QAbstractSlider::SliderSingleStepAdd);  // the down arrow
  EXPECT_EQ(bar.Value(), 95);
  bar.setValue(-20);  // clamped into the range
  EXPECT_EQ(bar.Value(), 0);
  EXPECT_EQ(bar.value(), 100);
  bar.setValue(500);
  EXPECT_EQ(bar.Value(), 100);

  VScrollBar up;
  up.setRange(-10, 10);
  up.setValue(-10);
  up.triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(up.Value(), -9);
}

TEST(VScrollBar, WritingValueRaisesChangeAtOnceButNotWhenUnchanged) {
  VScrollBar bar;
  bar.setRange(0, 100);
  std::vector<int> seen;
  QObject::connect(&bar, &VScrollBar::Change, [&] { seen.push_back(bar.Value()); });
  bar.setValue(40);
  ASSERT_EQ(seen, std::vector<int>{40});  // synchronously, with the new value in place
  bar.setValue(40);
  EXPECT_EQ(seen.size(), 1u);
  bar.setRange(0, 30);  // the value moves into the new range: a change
  EXPECT_EQ(seen, (std::vector<int>{40, 30}));
  bar.setRange(0, 50);
  EXPECT_EQ(seen.size(), 2u);
}

TEST(VScrollBar, GotFocusComesBeforeTheChangeOfTheFocusingClick) {
  QWidget window;
  QLineEdit other(&window);
  VScrollBar bar(&window);
  bar.setGeometry(100, 0, 20, 200);
  bar.setRange(10, 0);
  bar.setValue(10);
  window.resize(200, 220);
  window.show();
  other.setFocus();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  std::vector<std::string> events;
  QObject::connect(&bar, &VScrollBar::GotFocus, [&] { events.push_back("GotFocus"); });
  QObject::connect(&bar, &VScrollBar::Change, [&] { events.push_back("Change"); });
  QStyleOptionSlider opt;
  opt.initFrom(&bar);
  opt.orientation = Qt::Vertical;
  opt.minimum = bar.minimum();
  opt.maximum = bar.maximum();
  opt.sliderPosition = bar.value();
  opt.sliderValue = bar.value();
  opt.singleStep = bar.singleStep();
  opt.pageStep = bar.pageStep();
  const QRect down = bar.style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarAddLine, &bar);
  ASSERT_TRUE(down.isValid());
  QTest::mouseClick(&bar, Qt::LeftButton, {}, down.center());
  ASSERT_GE(events.size(), 2u);
  EXPECT_EQ(events[0], "GotFocus");
  EXPECT_EQ(events[1], "Change");
  EXPECT_EQ(bar.Value(), 9);  // towards Max, which is below
}

TEST(VScrollBar, DraggingTheThumbScrollsThenChangesOnRelease) {
  QWidget window;
  VScrollBar bar(&window);
  bar.setGeometry(0, 0, 20, 300);
  bar.setRange(50, 0);
  bar.setValue(50);
  bar.setLargeChange(10);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QStyleOptionSlider opt;
  opt.initFrom(&bar);
  opt.orientation = Qt::Vertical;
  opt.minimum = bar.minimum();
  opt.maximum = bar.maximum();
  opt.sliderPosition = bar.value();
  opt.sliderValue = bar.value();
  opt.pageStep = bar.pageStep();
  const QRect thumb = bar.style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, &bar);
  ASSERT_TRUE(thumb.isValid());
  QSignalSpy scroll(&bar, &VScrollBar::Scroll), change(&bar, &VScrollBar::Change);
  QTest::mousePress(&bar, Qt::LeftButton, {}, thumb.center());
  QTest::mouseMove(&bar, thumb.center() + QPoint(0, 60));
  EXPECT_GE(scroll.count(), 1);
  EXPECT_EQ(change.count(), 0);
  EXPECT_LT(bar.Value(), 50);  // down the bar, towards Max 0
  QTest::mouseRelease(&bar, Qt::LeftButton, {}, thumb.center() + QPoint(0, 60));
  EXPECT_EQ(change.count(), 1);
}

TEST(VScrollBar, DisabledBarSendsNothing) {
  QWidget window;
  VScrollBar bar(&window);
  bar.setGeometry(0, 0, 20, 200);
  bar.setRange(0, 10);
  bar.setEnabled(false);
  window.show();
  QSignalSpy change(&bar, &VScrollBar::Change);
  QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(10, 190));
  EXPECT_EQ(change.count(), 0);
}

TEST(Timer, IntervalZeroNeverTicks) {
  Timer t;
  QSignalSpy ticks(&t, &Timer::Tick);
  EXPECT_TRUE(t.Enabled());
  EXPECT_FALSE(t.isRunning());
  EXPECT_FALSE(t.tick());
  QTest::qWait(30);
  EXPECT_EQ(ticks.count(), 0);
  t.setInterval(5);
  EXPECT_TRUE(ticks.wait(1000));  // a real interval ticks by itself
  t.setInterval(0);
  const int before = ticks.count();
  QTest::qWait(30);
  EXPECT_EQ(ticks.count(), before);
}

TEST(Timer, TicksByHandOnlyWhileRunningAndNeverReenters) {
  Timer::setAllManual(true);
  Timer t(nullptr, 100);
  int depth = 0, maxDepth = 0, count = 0;
  QObject::connect(&t, &Timer::Tick, [&] {
    ++count;
    maxDepth = std::max(maxDepth, ++depth);
    t.tick();  // a tick from inside a tick is dropped
    --depth;
  });
  EXPECT_TRUE(t.tick());
  EXPECT_EQ(count, 1);
  EXPECT_EQ(maxDepth, 1);
  QTest::qWait(150);
  EXPECT_EQ(count, 1);  // manual: no tick by itself
  t.setEnabled(false);
  EXPECT_FALSE(t.tick());
  EXPECT_EQ(count, 1);
  Timer::setAllManual(false);
}

TEST(KeyPreview, F1WithAnyModifierReachesTheWindowFirst) {
  QWidget window;
  QLineEdit edit(&window);
  window.show();
  edit.setFocus();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  int f1 = 0;
  KeyPreview::onF1(&window, [&] { ++f1; });
  for (Qt::KeyboardModifiers m : {Qt::KeyboardModifiers{}, Qt::KeyboardModifiers{Qt::ShiftModifier},
                                  Qt::KeyboardModifiers{Qt::ControlModifier | Qt::AltModifier}})
    QTest::keyClick(&edit, Qt::Key_F1, m);
  EXPECT_EQ(f1, 3);
  QTest::keyClicks(&edit, "ab");
  EXPECT_EQ(edit.text(), "ab");  // other keys go on to the control
}

TEST(ButtonKeys, EnterClicksFocusedOrDefaultAndEscClicksCancel) {
  QWidget window;
  QLineEdit edit(&window);
  QTextEdit memo(&window);
  QPushButton ok("OK", &window), cancel("Cancel", &window), other("Other", &window);
  ButtonKeys keys(&window);
  keys.setDefaultButton(&ok);
  keys.setCancelButton(&cancel);
  QSignalSpy okSpy(&ok, &QPushButton::clicked), cancelSpy(&cancel, &QPushButton::clicked),
      otherSpy(&other, &QPushButton::clicked);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  edit.setFocus();
  QTest::keyClick(&edit, Qt::Key_Return);
  EXPECT_EQ(okSpy.count(), 1);
  QTest::keyClick(&edit, Qt::Key_Escape);
  EXPECT_EQ(cancelSpy.count(), 1);
  other.setFocus();
  QTest::keyClick(&other, Qt::Key_Enter);
  EXPECT_EQ(otherSpy.count(), 1);
  EXPECT_EQ(okSpy.count(), 1);
  memo.setFocus();
  QTest::keyClick(&memo, Qt::Key_Return);
  EXPECT_EQ(okSpy.count(), 1);  // a new line in the text, not the default button
  ok.setEnabled(false);
  cancel.hide();
  edit.setFocus();
  QTest::keyClick(&edit, Qt::Key_Return);
  QTest::keyClick(&edit, Qt::Key_Escape);
  EXPECT_EQ(okSpy.count(), 1);
  EXPECT_EQ(cancelSpy.count(), 1);
}

TEST(BusyCursor, RestoresThePointer) {
  {
    BusyCursor busy;
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  }
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(ControlArray, LoadsAndUnloadsElementsAtRunTime) {
  QWidget parent;
  std::vector<int> wired;
  ControlArray<QLabel> images([&](int i) { return new QLabel(QString::number(i), &parent); },
                              [&](int i, QLabel*) { wired.push_back(i); });
  auto* design = new QLabel("design", &parent);
  images.add(0, design);
  QLabel* loaded = images.load(15);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->text(), "15");
  EXPECT_EQ(images.load(15), loaded);  // loading again keeps the element
  EXPECT_EQ(images.indexOf(loaded), 15);
  EXPECT_EQ(images.indices(), (std::vector<int>{0, 15}));
  EXPECT_EQ(wired, (std::vector<int>{0, 15}));
  QPointer<QLabel> watch(loaded);
  images.unload(15);
  EXPECT_TRUE(watch.isNull());
  EXPECT_FALSE(images.exists(15));
  delete design;  // deleted elsewhere: drops out
  EXPECT_EQ(images(0), nullptr);
  EXPECT_TRUE(images.indices().empty());
}
