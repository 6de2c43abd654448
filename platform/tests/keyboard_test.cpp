// Return on the focused button of a plain window, as in a dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

TEST(KeyboardConventions, ReturnPressesTheFocusedButtonOnceWhileHeld) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* first = new QPushButton("First", &window);
  auto* second = new QPushButton("Second", &window);
  layout->addWidget(first);
  layout->addWidget(second);
  int firstClicks = 0, secondClicks = 0;
  // Each press moves the focus on, as a program's next step does.
  QObject::connect(first, &QPushButton::clicked, [&] {
    ++firstClicks;
    second->setFocus();
  });
  QObject::connect(second, &QPushButton::clicked, [&] { ++secondClicks; });
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  first->setFocus();
  QTest::keyClick(first, Qt::Key_Return);
  EXPECT_EQ(firstClicks, 1);
  EXPECT_EQ(QApplication::focusWidget(), second);
  // The key held down: its repeats press nothing more.
  QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString("\r"), true);
  QApplication::sendEvent(second, &repeat);
  EXPECT_EQ(secondClicks, 0);
  QTest::keyClick(second, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(secondClicks, 1);
  // With Ctrl the key is another command's.
  QTest::keyClick(second, Qt::Key_Return, Qt::ControlModifier);
  EXPECT_EQ(secondClicks, 1);
}
