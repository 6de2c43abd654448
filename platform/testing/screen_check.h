#pragma once
// Whether a window and the controls it shows lie on the available area of
// the screen it opened on, and whether a status text can be read whole.
#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QToolTip>
#include <QLineEdit>
#include <QScreen>
#include <QStringList>
#include <QWidget>
#include <QList>
#include <string>

#include "platform/status_bar.h"

namespace platform::testing {

inline QRect availableArea(const QWidget* window) {
  return window->screen() ? window->screen()->availableGeometry() : QRect();
}

// The part of a widget its parents below the window let show, in the
// window's coordinates: a control scrolled out of a box is not shown.
inline QRect shownPart(const QWidget* w, const QWidget* window) {
  QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
  for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
    r &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
  return r;
}

// The shown controls not wholly in the window or not on the screen, and the
// `whole` widgets not shown whole, by object name or class; empty when all are.
inline std::string offScreen(const QWidget* window, const QList<const QWidget*>& whole = {}) {
  QStringList out;
  const QRect area = availableArea(window);
  if (!area.contains(window->frameGeometry())) out << QStringLiteral("the window");
  const auto name = [](const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
  };
  const auto onScreen = [&](const QRect& r) {
    return window->rect().contains(r) && area.contains(r.translated(window->mapToGlobal(QPoint(0, 0))));
  };
  for (const QWidget* w : window->findChildren<QWidget*>()) {
    if (!w->isVisible() || w->window() != window) continue;
    if (whole.contains(w)) {
      const QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
      if (shownPart(w, window) != r || !onScreen(r)) out << name(w);
      continue;
    }
    if (!(qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QAbstractSlider*>(w) ||
          qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w) ||
          qobject_cast<const QLineEdit*>(w)))
      continue;
    const QRect part = shownPart(w, window);
    if (!part.isEmpty() && !onScreen(part)) out << name(w);
  }
  return out.join(QStringLiteral(", ")).toStdString();
}

// What a student can read whole of a status panel at the bar's size: its
// text where it fits, else what the pointer resting on it shows.
inline QString readableStatus(platform::StatusBar* bar, int panel) {
  const QString text = bar->PanelText(panel);
  const QRect r = bar->panelRect(panel);
  if (bar->fontMetrics().horizontalAdvance(text) <= r.width() - 6) return text;
  QHelpEvent rest(QEvent::ToolTip, r.center(), bar->mapToGlobal(r.center()));
  QApplication::sendEvent(bar, &rest);
  const QString tip = QToolTip::isVisible() ? QToolTip::text() : QString();
  // At once: a tip fading out would take the pointer's next moves.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->inherits("QTipLabel")) w->hide();
  return tip;
}

}  // namespace platform::testing
