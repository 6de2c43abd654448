#pragma once
// Pictures of a window for a look by eye: saved only when the environment
// variable names a folder, at the window's size and at twice it.
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QString>
#include <QWidget>

namespace platform::testing {

inline void SaveScreenshots(QWidget* w, const QString& name, const char* folderVariable) {
  const QString folder = qEnvironmentVariable(folderVariable);
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  // Layouts asked for since the last event loop turn, as a user would see them.
  QCoreApplication::sendPostedEvents();
  w->grab().save(folder + "/" + name + ".png");
  QImage twice(w->size() * 2, QImage::Format_ARGB32);
  twice.setDevicePixelRatio(2);
  twice.fill(Qt::white);
  w->render(&twice);
  twice.save(folder + "/" + name + "-x2.png");
}

}  // namespace platform::testing
