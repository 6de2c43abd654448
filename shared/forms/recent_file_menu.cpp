#include "shared/forms/recent_file_menu.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QMenu>
#include <QScreen>
#include <algorithm>

#include "platform/services.h"

namespace shared {

namespace {

// A long path is shortened in the middle to this many average characters, at
// most half the screen's width: the start says where, the end which file.
constexpr int kCaptionChars = 70;

QString itemCaption(const QString& path, const QFont& font, int maxWidth) {
  // A control or format character would show as a box, or turn the text
  // around (a right-to-left mark), so it shows as "?".
  QString shown;
  for (const char32_t c : path.toUcs4()) {
    if (QChar::isPrint(c))
      shown += QString::fromUcs4(&c, 1);
    else
      shown += QLatin1Char('?');
  }
  shown = QFontMetrics(font).elidedText(shown, Qt::ElideMiddle, maxWidth);
  // A "&" in a path is a character of the path, not an access key.
  return shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

}  // namespace

RecentFileMenu::RecentFileMenu(const QString& appName, const QString& programTitle, QMenu* fileMenu,
                               QObject* parent, const QString& programFolder)
    : QObject(parent), list_(appName, programFolder), programTitle_(programTitle), menu_(fileMenu) {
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
  const QFont font = menu_ ? menu_->font() : QApplication::font("QMenu");
  const QScreen* screen = menu_ && menu_->screen() ? menu_->screen() : QGuiApplication::primaryScreen();
  int maxWidth = QFontMetrics(font).averageCharWidth() * kCaptionChars;
  if (screen) maxWidth = std::min(maxWidth, screen->availableGeometry().width() / 2);
  for (int i = 0; i <= kRecentFileCount; ++i) {
    QAction* action = items_[i];
    if (i > 0) {
      const QString path = list_.Caption(i);
      action->setText(itemCaption(path, font, maxWidth));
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
