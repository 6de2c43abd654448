#include "platform/qt_services.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QMimeData>
#include <QSettings>
#include <QKeyEvent>
#include <QThread>

#include "platform/deferred_icons.h"
#include "platform/folders.h"
#include "platform/keyboard.h"
#include "platform/on_screen.h"

namespace platform {

namespace {

class NoEscapeFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
      if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) return true;
    } else if (event->type() == QEvent::Close) {
      auto* box = static_cast<QMessageBox*>(watched);
      // Closing after a button was clicked is the box's own doing.
      if (!box->clickedButton()) {
        event->ignore();
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }
};

// Icons and type names from the names alone. Qt's own provider reads the
// first bytes of a file whose name it does not know, and a file such as
// /proc/kmsg never answers: the dialog would hang.
class NameOnlyIconProvider : public QFileIconProvider {
 public:
  using QFileIconProvider::icon;
  QIcon icon(const QFileInfo& info) const override {
    if (info.isRoot()) return icon(Drive);
    if (info.isDir()) return icon(Folder);
    const QMimeType mime = mimeOf(info);
    if (mime.isValid() && !mime.isDefault()) {
      const QIcon themed = QIcon::fromTheme(mime.iconName(), QIcon::fromTheme(mime.genericIconName()));
      if (!themed.isNull()) return themed;
    }
    return icon(File);
  }
  QString type(const QFileInfo& info) const override {
    if (!info.isFile()) return QFileIconProvider::type(info);  // no content read for these
    const QMimeType mime = mimeOf(info);
    return mime.comment().isEmpty() ? mime.name() : mime.comment();
  }

 private:
  QMimeType mimeOf(const QFileInfo& info) const {
    return mimeDatabase_.mimeTypeForFile(info, QMimeDatabase::MatchExtension);
  }
  QMimeDatabase mimeDatabase_;
};

QAbstractFileIconProvider* nameOnlyIconProvider() {
  static NameOnlyIconProvider provider;
  return &provider;
}

}  // namespace

QWidget* dialogOwner() {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  if (QWidget* active = QApplication::activeWindow()) return active;
  if (QWidget* focus = QApplication::focusWidget()) return focus->window();
  // No window has focus yet (a question asked while the window manager is
  // still activating us): the visible main window the user sees.
  QWidget* owner = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->isVisible() || w->windowType() == Qt::ToolTip || w->windowType() == Qt::Popup) continue;
    if (!owner || (w->windowType() == Qt::Window && w->parentWidget() == nullptr)) owner = w;
  }
  return owner;
}

std::unique_ptr<QMessageBox> createMessageBox(const QString& text, const QString& title, MessageIcon icon,
                                              MessageButtons buttons, QWidget* parent) {
  auto box = std::make_unique<QMessageBox>(parent);
  // Untitled boxes carry the program's title, as the classic ones do.
  box->setWindowTitle(title.isEmpty() ? QCoreApplication::applicationName() : title);
  box->setText(text);
  switch (icon) {
    case MessageIcon::None: box->setIcon(QMessageBox::NoIcon); break;
    case MessageIcon::Critical: box->setIcon(QMessageBox::Critical); break;
    case MessageIcon::Exclamation: box->setIcon(QMessageBox::Warning); break;
    case MessageIcon::Information: box->setIcon(QMessageBox::Information); break;
    case MessageIcon::Question: box->setIcon(QMessageBox::Question); break;
  }
  switch (buttons) {
    case MessageButtons::Ok:
      box->setStandardButtons(QMessageBox::Ok);
      box->setDefaultButton(QMessageBox::Ok);
      box->setEscapeButton(QMessageBox::Ok);
      break;
    case MessageButtons::OkCancel:
      box->setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
      box->setDefaultButton(QMessageBox::Ok);
      box->setEscapeButton(QMessageBox::Cancel);
      break;
    case MessageButtons::YesNo:
      box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      box->setDefaultButton(QMessageBox::Yes);
      // Without Cancel there is no answer for Esc or the close button: taking
      // either as No would throw unsaved work away.
      box->installEventFilter(new NoEscapeFilter(box.get()));
      break;
    case MessageButtons::YesNoDefaultNo:
      box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      box->setDefaultButton(QMessageBox::No);
      box->installEventFilter(new NoEscapeFilter(box.get()));
      break;
    case MessageButtons::YesNoCancel:
      box->setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      box->setDefaultButton(QMessageBox::Yes);
      box->setEscapeButton(QMessageBox::Cancel);
      break;
  }
  return box;
}

MessageAnswer answerOf(QMessageBox::StandardButton button) {
  switch (button) {
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    case QMessageBox::Cancel: return MessageAnswer::Cancel;
    default: return MessageAnswer::Ok;
  }
}

MessageAnswer QtMessageBox::show(const QString& text, const QString& title, MessageIcon icon,
                                 MessageButtons buttons) {
  auto box = createMessageBox(text, title, icon, buttons, dialogOwner());
  box->exec();
  const auto pressed = box->standardButton(box->clickedButton());
  if (pressed == QMessageBox::NoButton) {
    // Closed without a button: the box's escape answer.
    return buttons == MessageButtons::Ok ? MessageAnswer::Ok
           : buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoDefaultNo ? MessageAnswer::No
                                              : MessageAnswer::Cancel;
  }
  return answerOf(pressed);
}

std::unique_ptr<QFileDialog> createFileDialog(const FileDialogRequest& request, bool save, QWidget* parent) {
  auto dialog = std::make_unique<QFileDialog>(parent, request.title);
  dialog->setIconProvider(nameOnlyIconProvider());
  dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  const QStringList filters = request.filter.split(QStringLiteral(";;"), Qt::SkipEmptyParts);
  if (!filters.isEmpty()) {
    dialog->setNameFilters(filters);
    const int index = request.filterIndex >= 1 && request.filterIndex <= filters.size() ? request.filterIndex : 1;
    dialog->selectNameFilter(filters[index - 1]);
  }
  // A folder that is gone (a stick taken out, a folder deleted) would leave the
  // dialog in the working folder: the documents folder instead.
  const auto isFolder = [](const QString& path) { return QFileInfo(path).isDir(); };
  QString folder = request.initialFolder;
  QString name = request.fileName;
  const QFileInfo named(name);
  if (!name.isEmpty() && named.isAbsolute() && !isFolder(named.path())) name = named.fileName();
  if (!isFolder(folder)) folder = documentsFolder();
  dialog->setDirectory(folder);
  if (!name.isEmpty()) dialog->selectFile(name);
  if (!request.defaultSuffix.isEmpty()) dialog->setDefaultSuffix(request.defaultSuffix);
  return dialog;
}

static QString runFileDialog(const FileDialogRequest& request, bool save) {
  auto dialog = createFileDialog(request, save, dialogOwner());
  if (dialog->exec() != QDialog::Accepted) return QString();
  const QStringList files = dialog->selectedFiles();
  return files.isEmpty() ? QString() : files.first();
}

QString QtFileDialog::getOpenFileName(const FileDialogRequest& request) { return runFileDialog(request, false); }
QString QtFileDialog::getSaveFileName(const FileDialogRequest& request) { return runFileDialog(request, true); }

QtSettingsStore::QtSettingsStore(QString organization) : organization_(std::move(organization)) {}

QString QtSettingsStore::get(const QString& app, const QString& section, const QString& key,
                             const QString& defaultValue) {
  QSettings s(QSettings::IniFormat, QSettings::UserScope, organization_, app);
  return s.value(section + QLatin1Char('/') + key, defaultValue).toString();
}

void QtSettingsStore::set(const QString& app, const QString& section, const QString& key, const QString& value) {
  QSettings s(QSettings::IniFormat, QSettings::UserScope, organization_, app);
  s.setValue(section + QLatin1Char('/') + key, value);
  s.sync();
}

QMimeData* createMimeData(const ClipboardContent& content) {
  auto* data = new QMimeData;
  if (!content.plainText.isEmpty()) data->setText(withPlatformLineEnds(content.plainText));
  if (!content.rtf.isEmpty()) data->setData(QStringLiteral("text/rtf"), content.rtf);
  if (!content.html.isEmpty()) data->setHtml(content.html);
  if (!content.image.isNull()) data->setImageData(content.image);
  return data;
}

static QClipboard* clipboard() {
  return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
}

bool QtClipboard::clear() {
  QClipboard* cb = clipboard();
  if (!cb) return false;
  cb->clear();
  return true;
}

bool QtClipboard::put(const ClipboardContent& content) {
  QClipboard* cb = clipboard();
  if (!cb) return false;
  QMimeData* data = createMimeData(content);
  const QStringList offered = data->formats();
  cb->setMimeData(data);
  // Read back: another program may hold the clipboard, or it may refuse us.
  const QMimeData* now = cb->mimeData();
  if (!now) return false;
  for (const QString& f : offered)
    if (!now->hasFormat(f)) return false;
  return true;
}

void QtSleeper::sleepMs(int ms) {
  if (ms > 0) QThread::msleep(static_cast<unsigned long>(ms));
}

void installQtServices() {
  static QtMessageBox messageBox;
  static QtFileDialog fileDialog;
  static QtSettingsStore settings;
  static QtClipboard clipboard;
  static QtSleeper sleeper;
  Services& s = services();
  s.messageBox = &messageBox;
  s.fileDialog = &fileDialog;
  s.settings = &settings;
  s.clipboard = &clipboard;
  s.sleeper = &sleeper;
  installKeyboardConventions();
  keepWindowsOnScreen();
  deferOverflowIcons();
}

}  // namespace platform
