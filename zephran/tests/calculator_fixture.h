#pragma once
// The program as a student meets it: the calculator with its basic window
// shown, on the offscreen platform, with fake services answering the message
// boxes and the clipboard.
#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <string>

#include "platform/testing/fake_services.h"
#include "platform/testing/locale_guard.h"
#include "platform/testing/screenshots.h"
#include "zephran/ui/calculator.h"
#include "zephran/ui/form1.h"
#include "zephran/ui/form2.h"

class CalculatorTest : public ::testing::Test {
 protected:
  platform::testing::LocaleGuard locale;
  platform::testing::FakeServices fakes;
  std::unique_ptr<zephran::Calculator> calc = std::make_unique<zephran::Calculator>();
  zephran::Form1* basic = calc->basic();

  void SetUp() override { basic->show(); }

  zephran::Form2* openStack() {
    basic->mnuView->trigger();
    return calc->stack();
  }
  // Replaces a box's text keystroke by keystroke, as typing does.
  static void type(QLineEdit* box, const char* text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, QString::fromLatin1(text));
  }
  static void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
  static std::string text(const QLineEdit* box) { return box->text().toStdString(); }
  // The failure messages shown so far.
  std::vector<std::string> messages() const {
    std::vector<std::string> out;
    for (const auto& m : fakes.messageBox.shown) out.push_back(m.text.toStdString());
    return out;
  }
  // Saves a window's picture at its size and at twice it when ZEPHRAN_SHOTS names a folder.
  static void shoot(QWidget* w, const QString& name) { platform::testing::SaveScreenshots(w, name, "ZEPHRAN_SHOTS"); }
};
