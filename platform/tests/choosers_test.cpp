// Tab strip, slider and up-down: values, ranges and the order of events,
// from the user and from code.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSignalSpy>
#include <QStyleOptionSlider>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <string>

#include "platform/slider.h"
#include "platform/tab_strip.h"
#include "platform/up_down.h"

using namespace platform;

TEST(TabStrip, SelectingATabRaisesBeforeClickThenClick) {
  QWidget window;
  TabStrip tabs(&window);
  QLineEdit other(&window);
  other.setGeometry(0, 210, 100, 20);
  EXPECT_EQ(tabs.SelectedItem(), 0);
  EXPECT_EQ(tabs.addTab("Counting the unknowns and the equations", "count"), 1);
  EXPECT_EQ(tabs.addTab("The equations and their solutions"), 2);
  EXPECT_EQ(tabs.SelectedItem(), 1);  // the first tab, without events
  tabs.setGeometry(0, 0, 600, 200);
  window.resize(600, 240);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  other.setFocus();

  std::string log;
  bool cancel = false;
  int selectedAtBefore = -1, selectedAtClick = -1;
  QObject::connect(&tabs, &TabStrip::BeforeClick, [&](bool& c) {
    log += "BeforeClick ";
    selectedAtBefore = tabs.SelectedItem();
    c = cancel;
  });
  QObject::connect(&tabs, &TabStrip::Click, [&] {
    log += "Click ";
    selectedAtClick = tabs.SelectedItem();
  });
  QTabBar* bar = tabs.tabBar();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
  EXPECT_EQ(log, "BeforeClick Click ");
  EXPECT_EQ(selectedAtBefore, 1);  // still the old tab
  EXPECT_EQ(selectedAtClick, 2);

  struct Case {
    const char* what;
    std::function<void()> act;
    bool cancel;
    const char* events;
    int selected;
  };
  const std::vector<Case> cases = {
      {"the selected tab again", [&] { QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center()); }, false, "", 2},
      {"cancelled", [&] { QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center()); }, true, "BeforeClick ", 2},
      {"from code", [&] { tabs.setSelectedItem(1); }, false, "BeforeClick Click ", 1},
      {"from code, same tab", [&] { tabs.setSelectedItem(1); }, false, "", 1},
      {"from code, no such tab", [&] { tabs.setSelectedItem(3); }, false, "", 1},
      {"Ctrl+Tab in the window", [&] { QTest::keyClick(&other, Qt::Key_Tab, Qt::ControlModifier); }, false, "BeforeClick Click ", 2},
      {"and round", [&] { QTest::keyClick(&other, Qt::Key_PageDown, Qt::ControlModifier); }, false, "BeforeClick Click ", 1},
      {"back", [&] { QTest::keyClick(&other, Qt::Key_PageUp, Qt::ControlModifier); }, false, "BeforeClick Click ", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    log.clear();
    cancel = c.cancel;
    c.act();
    EXPECT_EQ(log, c.events);
    EXPECT_EQ(tabs.SelectedItem(), c.selected);
    EXPECT_EQ(bar->currentIndex(), c.selected - 1);
  }
  EXPECT_EQ(tabs.tabIndex("count"), 1);
  EXPECT_EQ(tabs.TabCaption(2), "The equations and their solutions");

  // The client area lies below the tabs and inside the strip.
  tabs.move(30, 45);
  const QRect client = tabs.clientRect();
  EXPECT_GE(client.top(), bar->height());
  EXPECT_LE(client.bottom(), tabs.height() - 1);
  EXPECT_DOUBLE_EQ(tabs.ClientTop(), (45 + client.top()) * 15.0);
  EXPECT_DOUBLE_EQ(tabs.ClientLeft(), (30 + client.left()) * 15.0);
  EXPECT_DOUBLE_EQ(tabs.ClientWidth(), client.width() * 15.0);
}

namespace {

// One step of a table: what is done, the events it raises, the value after.
struct ValueCase {
  const char* what;
  std::function<void()> act;
  const char* events;
  int value;
};

QRect thumbRect(QSlider& s) {
  QStyleOptionSlider opt;
  opt.initFrom(&s);
  opt.orientation = s.orientation();
  opt.minimum = s.minimum();
  opt.maximum = s.maximum();
  opt.sliderPosition = s.sliderPosition();
  opt.sliderValue = s.value();
  opt.upsideDown = s.orientation() == Qt::Horizontal ? s.invertedAppearance() : !s.invertedAppearance();
  opt.tickPosition = s.tickPosition();
  opt.tickInterval = s.tickInterval();
  return s.style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, &s);
}
}  // namespace

TEST(Slider, ValueFromCodeRaisesChangeAndDraggingScrollsThenChanges) {
  QWidget window;
  Slider slider(&window, Qt::Vertical);
  slider.setGeometry(0, 0, 25, 300);
  slider.setRange(40, 240);
  slider.setLargeChange(20);
  window.resize(100, 300);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_EQ(slider.Value(), 40);
  std::string log;
  QObject::connect(&slider, &Slider::Change, [&] { log += "Change" + std::to_string(slider.Value()) + " "; });
  QObject::connect(&slider, &Slider::Scroll, [&] { log += "Scroll "; });

  const std::vector<ValueCase> cases = {
      {"from code", [&] { slider.setValue(90); }, "Change90 ", 90},
      {"same value", [&] { slider.setValue(90); }, "", 90},
      {"clamped to Max", [&] { slider.setValue(1000); }, "Change240 ", 240},
      {"range moves the value in", [&] { slider.setRange(40, 200); }, "Change200 ", 200},
      {"range that keeps it", [&] { slider.setRange(0, 200); }, "", 200},
      {"key towards Min (up)", [&] { slider.setFocus(); QTest::keyClick(&slider, Qt::Key_Up); }, "Scroll Change199 ", 199},
      {"page key", [&] { QTest::keyClick(&slider, Qt::Key_PageDown); }, "Scroll Change200 ", 200},
  };
  for (const ValueCase& c : cases) {
    SCOPED_TRACE(c.what);
    log.clear();
    c.act();
    EXPECT_EQ(log, c.events);
    EXPECT_EQ(slider.Value(), c.value);
  }

  // Min is at the top: the thumb at Min sits above the thumb at Max.
  slider.setValue(0);
  const QRect atMin = thumbRect(slider);
  slider.setValue(200);
  const QRect atMax = thumbRect(slider);
  EXPECT_LT(atMin.top(), atMax.top());

  // Dragging the thumb up: Scroll as it moves, one Change at release.
  log.clear();
  int moves = 0;
  QObject::connect(&slider, &Slider::MouseMove, [&](int, int, double, double) { ++moves; });
  QTest::mousePress(&slider, Qt::LeftButton, {}, atMax.center());
  QTest::mouseMove(&slider, atMax.center() - QPoint(0, 60));
  QTest::mouseMove(&slider, atMax.center() - QPoint(0, 120));
  EXPECT_NE(log.find("Scroll"), std::string::npos);
  EXPECT_EQ(log.find("Change"), std::string::npos);
  QTest::mouseRelease(&slider, Qt::LeftButton, {}, atMax.center() - QPoint(0, 120));
  EXPECT_LT(slider.Value(), 200);
  EXPECT_EQ(log.substr(log.rfind(' ', log.size() - 2) + 1), "Change" + std::to_string(slider.Value()) + " ");
  EXPECT_GE(moves, 2);
}

// Children go in the order they were made, so a window's box dies while the
// up-down made after it still watches it (checked by the sanitizer build).
TEST(UpDown, OutlivesItsBuddyBox) {
  auto* window = new QWidget;
  auto* box = new QLineEdit(window);
  auto* spin = new UpDown(window);
  spin->setRange(0, 9);
  spin->setBuddyControl(box);
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  delete box;
  spin->up();
  EXPECT_EQ(spin->Value(), 1);
  spin->setBuddyControl(new QLineEdit(window));
  delete window;
}

TEST(UpDown, StepsTheBuddyBoxWithinTheRangeOrRound) {
  QWidget window;
  QLineEdit box(&window);
  box.setGeometry(10, 10, 60, 22);
  UpDown spin(&window);
  spin.setRange(2, 50);
  spin.setValue(2);
  spin.setBuddyControl(&box, true);
  EXPECT_EQ(box.text(), "2");
  EXPECT_TRUE(box.isReadOnly());
  EXPECT_EQ(spin.geometry().left(), box.geometry().right() + 1);  // just right of the box
  EXPECT_EQ(spin.height(), box.height());

  std::string log;
  QObject::connect(&spin, &UpDown::Change, [&] { log += "Change(" + box.text().toStdString() + ") "; });
  QObject::connect(&spin, &UpDown::UpClick, [&] { log += "UpClick "; });
  QObject::connect(&spin, &UpDown::DownClick, [&] { log += "DownClick "; });
  const std::vector<ValueCase> cases = {
      {"up", [&] { QTest::mouseClick(spin.upButton(), Qt::LeftButton); }, "Change(3) UpClick ", 3},
      {"down", [&] { QTest::mouseClick(spin.downButton(), Qt::LeftButton); }, "Change(2) DownClick ", 2},
      {"down at Min stops", [&] { spin.down(); }, "DownClick ", 2},
      {"from code", [&] { spin.setValue(50); }, "Change(50) ", 50},
      {"up at Max stops", [&] { spin.up(); }, "UpClick ", 50},
      {"wrap goes round", [&] { spin.setWrap(true); spin.up(); }, "Change(2) UpClick ", 2},
      {"and back", [&] { spin.down(); }, "Change(50) DownClick ", 50},
      {"increment", [&] { spin.setWrap(false); spin.setIncrement(5); spin.down(); }, "Change(45) DownClick ", 45},
      {"typed number counts", [&] { box.setText("20"); spin.up(); }, "Change(25) UpClick ", 25},
      {"typed text is ignored", [&] { box.setText("abc"); spin.up(); }, "Change(30) UpClick ", 30},
      {"arrow key in the box", [&] { QTest::keyClick(&box, Qt::Key_Down); }, "Change(25) DownClick ", 25},
  };
  for (const ValueCase& c : cases) {
    SCOPED_TRACE(c.what);
    log.clear();
    c.act();
    EXPECT_EQ(log, c.events);
    EXPECT_EQ(spin.Value(), c.value);
    EXPECT_EQ(box.text().toInt(), c.value);
  }
  // The arrows follow the box, and its showing and hiding.
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  box.move(100, 50);
  EXPECT_EQ(spin.geometry().topLeft(), QPoint(box.geometry().right() + 1, 50));
  box.hide();
  EXPECT_FALSE(spin.isVisible());
  box.show();
  EXPECT_TRUE(spin.isVisible());
}
