#include "platform/help.h"

#include "platform/keyboard.h"
#include "platform/scroll_bar.h"

#include <QDir>
#include <QFileInfo>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace platform {

namespace {

QHash<QString, QString>& helpFolders() {
  static QHash<QString, QString> folders;
  return folders;
}

// One step of a path, matched without case inside a resource folder.
QString findEntry(const QString& folder, const QString& name) {
  const QString exact = folder + QLatin1Char('/') + name;
  if (QFileInfo::exists(exact)) return exact;
  const QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
  for (const QString& e : entries)
    if (e.compare(name, Qt::CaseInsensitive) == 0) return folder + QLatin1Char('/') + e;
  return QString();
}

}  // namespace

HelpTopic parseHelpTopic(const QString& topic) {
  HelpTopic t;
  QString text = topic.trimmed();
  text.replace(QLatin1Char('\\'), QLatin1Char('/'));
  const int sep = text.indexOf(QStringLiteral("::"));
  const QString filePart = sep < 0 ? text : text.left(sep);
  t.file = filePart.section(QLatin1Char('/'), -1).trimmed().toLower();
  if (sep >= 0) {
    QString page = text.mid(sep + 2);
    while (page.startsWith(QLatin1Char('/'))) page.remove(0, 1);
    t.page = page;
  }
  return t;
}

void registerHelpFile(const QString& helpFileName, const QString& resourceFolder) {
  QString folder = resourceFolder;
  while (folder.endsWith(QLatin1Char('/'))) folder.chop(1);
  helpFolders().insert(helpFileName.trimmed().toLower(), folder);
}

void unregisterHelpFile(const QString& helpFileName) { helpFolders().remove(helpFileName.trimmed().toLower()); }

QString helpPagePath(const QString& topic) {
  const HelpTopic t = parseHelpTopic(topic);
  const auto it = helpFolders().constFind(t.file);
  if (it == helpFolders().constEnd() || t.page.isEmpty()) return QString();
  QString path = it.value();
  const QStringList steps = t.page.split(QLatin1Char('/'), Qt::SkipEmptyParts);
  for (const QString& step : steps) {
    if (step == QLatin1String("..") || step == QLatin1String(".")) return QString();  // stays inside the folder
    path = findEntry(path, step);
    if (path.isEmpty()) return QString();
  }
  return QFileInfo(path).isFile() ? path : QString();
}

QString missingHelpText() { return QStringLiteral("There is no help page for this topic."); }

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this)) {
  setWindowTitle(helpWindowTitle());
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  useKeptScrollBars(*browser_);
  layout->addWidget(browser_);
  browser_->setOpenExternalLinks(true);
  closeOnEscape(*this);
  resize(640, 480);
}

void HelpWindow::showTopic(const QString& topic) {
  const QString path = helpPagePath(topic);
  if (path.isEmpty()) {
    browser_->clear();
    browser_->setPlainText(missingHelpText());
  } else {
    const QUrl url = path.startsWith(QLatin1Char(':')) ? QUrl(QStringLiteral("qrc") + path) : QUrl::fromLocalFile(path);
    browser_->setSource(url);
  }
  show();
  raise();
  activateWindow();
}

QString helpWindowTitle() {
  QString program = QGuiApplication::applicationDisplayName();
  if (program.isEmpty()) program = QCoreApplication::applicationName();
  return program.isEmpty() ? QStringLiteral("Help") : program + QStringLiteral(" Help");
}

HelpWindow* showHelp(const QString& topic) {
  static QPointer<HelpWindow> window;
  if (!window) window = new HelpWindow;
  window->showTopic(topic);
  return window;
}

}  // namespace platform
