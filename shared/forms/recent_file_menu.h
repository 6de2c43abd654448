#pragma once
// The host side of the recent-file list: the five menu items mnuRecentFile(0..4)
// at the foot of a File menu, item 0 the separator, all hidden at creation.
// See shared/recent_files.h for how a main window wires it.
#include <QObject>
#include <QPointer>
#include <QString>
#include <array>

#include "shared/recent_files.h"

class QAction;
class QMenu;

namespace shared {

class RecentFileMenu : public QObject {
  Q_OBJECT

 public:
  // Appends the five items to fileMenu. appName is the settings application
  // name ("Rennick"), programTitle titles the message box.
  RecentFileMenu(const QString& appName, const QString& programTitle, QMenu* fileMenu,
                 QObject* parent = nullptr, const QString& programFolder = QString());

  // Shows the stored entries: call from the window's load handler.
  void Form_Load();
  // After a successful Open (also of a recent file) and after Save As.
  void AddRecentFile(const QString& FileName);
  QString GetRecentFolder() const;

  // For a click on item Index (1..4): the path when the file can still be
  // read; otherwise "File no longer exists." is shown, the entry stays and the
  // result is empty.
  QString ChosenFile(int Index);

  // mnuRecentFile(Index), 0..4; its data is the whole path.
  QAction* item(int Index) const;
  const RecentFileList& list() const { return list_; }

 signals:
  // A click on item Index (1..4); the host asks its own question first, then
  // calls ChosenFile.
  void recentFileClicked(int Index);

 private:
  void showItems();

  RecentFileList list_;
  QString programTitle_;
  QPointer<QMenu> menu_;
  std::array<QAction*, kRecentFileCount + 1> items_{};
};

}  // namespace shared
