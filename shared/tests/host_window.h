#pragma once
// A small host main window that drives every shared form the way a program does.
#include <QMainWindow>
#include <QStringList>

class QMenu;

namespace shared {
class RecentFileMenu;
class frmReport;
}  // namespace shared

class HostWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit HostWindow(const QString& programFolder = QString());

  void Form_Load();
  void mnuFileOpen();
  void mnuFileSaveAs();
  void mnuHelpAbout();
  // Builds a report the way a program's builder does and shows the window.
  void mnuFilePrint();
  QString askValue(const QString& prompt, const QString& def);

  QMenu* mnuFile;
  QMenu* mnuHelp;
  shared::RecentFileMenu* recent;
  shared::frmReport* report;
  QString dialogFolder;
  QStringList opened;       // files "read", in order
  bool refuseToLeave = false;  // the unsaved-changes question answered Cancel

 private:
  bool readFile(const QString& path);
};

QPixmap hostIcon();
