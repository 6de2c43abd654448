#include "shared/forms/recent_file_menu.h"

#include <QAction>
#include <QMenu>

#include "platform/services.h"

namespace shared {

RecentFileMenu::RecentFileMenu(const QString& appName, const QString& programTitle, QMenu* fileMenu,
                               QObject* parent, const QString& programFolder)
    : QObject(parent), list_(appName, programFolder), programTitle_(programTitle) {
  for (int i = 0; i <= kRecentFileCount; ++i) {
    auto* action = new QAction(fileMenu ? static_cast<QObject*>(fileMenu) : this);
    action->setObjectName(QStringLiteral("mnuRecentFile%1").arg(i));
    if (i == 0) {
      action->setSeparator(true);
    } else {
      connect(action, &QAction::triggered, this, [this, i] { emit recentFileClicked(i); });
    }
    action->setVisible(false);
    if (fileMenu) fileMenu->addAction(action);
    items_[i] = action;
  }
}

void RecentFileMenu::showItems() {
  for (int i = 0; i <= kRecentFileCount; ++i) {
    QAction* action = items_[i];
    if (i > 0) {
      const QString path = list_.Caption(i);
      // A "&" in a path is a character of the path, not an access key.
      action->setText(QString(path).replace(QLatin1Char('&'), QStringLiteral("&&")));
      action->setData(path);
    }
    action->setVisible(list_.Visible(i));
  }
}

void RecentFileMenu::Form_Load() {
  list_.Form_Load();
  showItems();
}

void RecentFileMenu::AddRecentFile(const QString& FileName) {
  list_.AddRecentFile(FileName);
  showItems();
}

QString RecentFileMenu::GetRecentFolder() const { return list_.GetRecentFolder(); }

QString RecentFileMenu::ChosenFile(int Index) {
  if (Index < 1 || Index > kRecentFileCount) return QString();
  const QString path = items_[Index]->data().toString();
  if (!FileExists(path)) {
    if (platform::MessageBoxService* box = platform::services().messageBox)
      box->show(QStringLiteral("File no longer exists."), programTitle_, platform::MessageIcon::Exclamation,
                platform::MessageButtons::Ok);
    return QString();
  }
  return path;
}

QAction* RecentFileMenu::item(int Index) const {
  if (Index < 0 || Index > kRecentFileCount) return nullptr;
  return items_[Index];
}

}  // namespace shared
