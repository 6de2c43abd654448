#pragma once
// The Qt implementations of the platform services, for program mains:
// installQtServices() puts them in force (the random source stays the
// fixed-seed default), with the keyboard conventions and windows kept on the
// screen.
#include <QMessageBox>
#include <memory>

#include "platform/services.h"

class QFileDialog;
class QMimeData;

namespace platform {

class QtMessageBox : public MessageBoxService {
 public:
  MessageAnswer show(const QString& text, const QString& title, MessageIcon icon,
                     MessageButtons buttons) override;
};

class QtFileDialog : public FileDialogService {
 public:
  QString getOpenFileName(const FileDialogRequest& request) override;
  QString getSaveFileName(const FileDialogRequest& request) override;
};

// Values in the per-user QSettings store of the application `app`, as
// "section/key". Each call opens the store afresh, so what another running
// copy wrote is seen.
class QtSettingsStore : public SettingsStore {
 public:
  explicit QtSettingsStore(QString organization = QStringLiteral("TechMath"));
  QString get(const QString& app, const QString& section, const QString& key,
              const QString& defaultValue = QString()) override;
  void set(const QString& app, const QString& section, const QString& key, const QString& value) override;

 private:
  QString organization_;
};

class QtClipboard : public ClipboardService {
 public:
  bool clear() override;
  bool put(const ClipboardContent& content) override;
};

class QtSleeper : public Sleeper {
 public:
  void sleepMs(int ms) override;
};

void installQtServices();

// The window a message box or file dialog belongs to, and opens centred over:
// the modal window, else the active one, else the visible main window.
QWidget* dialogOwner();

// The building blocks of the Qt services, open to tests.
std::unique_ptr<QMessageBox> createMessageBox(const QString& text, const QString& title, MessageIcon icon,
                                              MessageButtons buttons, QWidget* parent = nullptr);
MessageAnswer answerOf(QMessageBox::StandardButton button);
std::unique_ptr<QFileDialog> createFileDialog(const FileDialogRequest& request, bool save,
                                              QWidget* parent = nullptr);
// The clipboard data for a content: only the forms that it holds.
QMimeData* createMimeData(const ClipboardContent& content);

}  // namespace platform
