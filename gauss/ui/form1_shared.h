#pragma once
// What the main window's files share: the title, the colours and font of its
// texts, and the message box.
#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

#include "gauss/ui/form1.h"
#include "platform/fonts.h"
#include "platform/palette.h"
#include "platform/services.h"

namespace gauss {

inline const QString kTitle = QString::fromLatin1(kProgramTitle);

inline QColor blue() { return platform::paletteColor(9); }
inline QColor red() { return platform::paletteColor(12); }
inline QColor green() { return QColor(0, 192, 0); }

inline QFont uiFont(double points, bool bold = false) {
  return platform::makeFont(QStringLiteral("MS Sans Serif"), points, bold);
}

inline void setTextColour(QWidget* w, const QColor& c) {
  QPalette p = w->palette();
  p.setColor(QPalette::Text, c);
  p.setColor(QPalette::WindowText, c);
  w->setPalette(p);
}

inline void showMessage(const QString& text, platform::MessageIcon icon) {
  if (platform::MessageBoxService* m = platform::services().messageBox)
    m->show(text, kTitle, icon, platform::MessageButtons::Ok);
}

}  // namespace gauss
