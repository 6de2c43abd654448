// Test entry point: settings and files of the user are never touched, because
// the configuration and data folders point into a temporary folder first.
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#ifdef TM_GUI_TESTS
#include <QApplication>

#include "platform/deferred_icons.h"
#include "platform/keyboard.h"
using App = QApplication;
#else
#include <QCoreApplication>
using App = QCoreApplication;
#endif

int main(int argc, char** argv) {
  QTemporaryDir home;
  qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit());
  qputenv("XDG_DATA_HOME", (home.path() + "/data").toLocal8Bit());
  qputenv("XDG_CACHE_HOME", (home.path() + "/cache").toLocal8Bit());
#ifdef TM_GUI_TESTS
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
  QStandardPaths::setTestModeEnabled(true);
  // Test mode alone would put settings under ~/.qttest; keep them in the temporary folder.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path() + "/config");
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home.path() + "/config");
  App app(argc, argv);
  // The tests read English texts and numbers whatever the user's locale;
  // a test of another locale pins it itself.
  QLocale::setDefault(QLocale::c());
#ifdef TM_GUI_TESTS
  platform::installKeyboardConventions();
  platform::deferOverflowIcons();
#endif
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
