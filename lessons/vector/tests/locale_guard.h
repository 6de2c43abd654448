#pragma once
// Pins the default locale for one scope and puts the previous one back.
#include <QLocale>

class LocaleGuard {
 public:
  explicit LocaleGuard(const QLocale& l) : saved_(QLocale()) { QLocale::setDefault(l); }
  ~LocaleGuard() { QLocale::setDefault(saved_); }

 private:
  QLocale saved_;
};
