#pragma once
// Keyboard checks that every report, help and equation window shares: Tab
// walks its controls in a ring, Esc closes it from wherever the focus is.
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace platform::testing {

// Shows the window and makes it the active one, as a click on it would.
inline bool ActivateWindow(QWidget& window) {
  window.show();
  window.raise();
  window.activateWindow();
  if (!QTest::qWaitForWindowActive(&window)) return false;
  // A window hidden and shown again offscreen stays active without telling
  // the widgets, which learn of any activation only a moment later.
  if (QApplication::activeWindow() != &window && window.windowHandle()->isActive())
    QApplication::setActiveWindow(&window);
  return QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; });
}

// From the first control, each Tab gives the next one, and the last leads
// back to the first.
inline void ExpectTabRing(const std::vector<QWidget*>& ring) {
  ASSERT_FALSE(ring.empty());
  ring.front()->setFocus(Qt::OtherFocusReason);
  ASSERT_EQ(QApplication::focusWidget(), ring.front());
  for (size_t i = 1; i <= ring.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), ring[i % ring.size()]) << "after Tab " << i;
  }
}

// Esc with the focus on each control closes the window; reopen shows it again.
inline void ExpectEscapeCloses(QWidget& window, const std::vector<QWidget*>& focusPlaces,
                               const std::function<void()>& reopen) {
  for (QWidget* place : focusPlaces) {
    SCOPED_TRACE(place->objectName().toStdString());
    ASSERT_TRUE(window.isVisible());
    place->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(place, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    reopen();
  }
}

}  // namespace platform::testing
