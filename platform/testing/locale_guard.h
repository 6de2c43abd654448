#pragma once
// Pins the default locale for one test and puts the previous one back.
#include <QLocale>

namespace platform::testing {

class LocaleGuard {
 public:
  explicit LocaleGuard(const QLocale& l = QLocale::c()) : saved_(QLocale()) { QLocale::setDefault(l); }
  ~LocaleGuard() { QLocale::setDefault(saved_); }
  LocaleGuard(const LocaleGuard&) = delete;
  LocaleGuard& operator=(const LocaleGuard&) = delete;

 private:
  QLocale saved_;
};

}  // namespace platform::testing
