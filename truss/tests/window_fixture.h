#pragma once
// The main window driven with the mouse on the offscreen platform; dialogs
// and message boxes are answered by the fake services.
#include <gtest/gtest.h>

#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <memory>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/picture_box.h"
#include "platform/testing/fake_services.h"
#include "platform/testing/locale_guard.h"
#include "truss/ui/main_form.h"

namespace truss::testing {

using platform::testing::LocaleGuard;

class Window : public ::testing::Test {
 public:
  LocaleGuard locale;
  platform::testing::FakeServices fakes;
  std::unique_ptr<MainForm> w;
  QTemporaryDir dir;

  void SetUp() override { open(); }
  void open() {
    w = std::make_unique<MainForm>();
    w->show();
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
    QTest::mouseClick(w->cmdOKInstruct1, Qt::LeftButton);
  }
  // The picture point of a world point.
  QPoint at(double x, double y) const {
    return QPoint(static_cast<int>(std::lround(w->graph.ScreenX(static_cast<float>(x)))),
                  static_cast<int>(std::lround(w->graph.ScreenY(static_cast<float>(y)))));
  }
  void tool(int i) { QTest::mouseClick(w->imgTool[static_cast<size_t>(i)], Qt::LeftButton); }
  void press(QPoint p) { QTest::mousePress(w->picDraw, Qt::LeftButton, {}, p); }
  void moveTo(QPoint p) { QTest::mouseMove(w->picDraw, p); }
  void release(QPoint p) { QTest::mouseRelease(w->picDraw, Qt::LeftButton, {}, p); }
  void drag(QPoint a, QPoint b) {
    press(a);
    moveTo((a + b) / 2);
    moveTo(b);
    release(b);
  }
  void clickAt(QPoint p) {
    press(p);
    release(p);
  }
  void member(double x1, double y1, double x2, double y2) {
    tool(1);
    drag(at(x1, y1), at(x2, y2));
  }
  void clamp(double x, double y) {
    tool(2);
    clickAt(at(x, y));
  }
  void roller(double x, double y) {
    tool(3);
    clickAt(at(x, y));
  }
  void force(double x, double y, double dx, double dy) {
    tool(4);
    drag(at(x, y), at(x + dx, y + dy));
  }
  // For helpers outside the fixture.
  void clampAt(double x, double y) { clamp(x, y); }
  void rollerAt(double x, double y) { roller(x, y); }
  void forceAt(double x, double y, double dx, double dy) { force(x, y, dx, dy); }
  void memberAt(double x1, double y1, double x2, double y2) { member(x1, y1, x2, y2); }
  void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }
  std::vector<QString> messages() const {
    std::vector<QString> t;
    for (const auto& m : fakes.messageBox.shown) t.push_back(m.text);
    return t;
  }
  QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
};

// Clamp at (2, 2), roller at (10, 2), members D, E, F.
inline void triangle(Window& t) {
  t.clampAt(2, 2);
  t.rollerAt(10, 2);
  t.memberAt(2, 2, 10, 2);
  t.memberAt(2, 2, 6, 5);
  t.memberAt(10, 2, 6, 5);
}

// Loaded with 1000 down at the top, named and taken to the report step.
inline void solvedTriangle(Window& t) {
  triangle(t);
  t.forceAt(6, 5, 0, -1);
  t.click(t.w->cmdNext1);
  t.click(t.w->cmdAutoName[1]);
  t.click(t.w->cmdNext2);
}

}  // namespace truss::testing
