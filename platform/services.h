#pragma once
// The services a program asks of its desktop, behind small interfaces so tests
// answer them and never block on a modal loop. Qt implementations live in
// qt_services.h; test doubles in testing/fake_services.h.
#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>

namespace platform {

enum class MessageIcon { None, Critical, Exclamation, Information, Question };
// YesNoDefaultNo: Yes and No with No as the default button.
enum class MessageButtons { Ok, YesNo, YesNoCancel, OkCancel, YesNoDefaultNo };
enum class MessageAnswer { Ok, Yes, No, Cancel };

class MessageBoxService {
 public:
  virtual ~MessageBoxService() = default;
  virtual MessageAnswer show(const QString& text, const QString& title, MessageIcon icon = MessageIcon::None,
                             MessageButtons buttons = MessageButtons::Ok) = 0;
};

struct FileDialogRequest {
  QString title;
  QString filter;       // Qt filter list: "All Files (*);;Halvick Files (*.dc)"
  int filterIndex = 1;  // 1-based, as the programs count
  QString initialFolder;
  QString fileName;     // proposed name
  QString defaultSuffix;
};

class FileDialogService {
 public:
  virtual ~FileDialogService() = default;
  // The chosen full path, or an empty string when cancelled.
  virtual QString getOpenFileName(const FileDialogRequest& request) = 0;
  virtual QString getSaveFileName(const FileDialogRequest& request) = 0;
};

// Per-user string values by application, section and key.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  virtual QString get(const QString& app, const QString& section, const QString& key,
                      const QString& defaultValue = QString()) = 0;
  virtual void set(const QString& app, const QString& section, const QString& key, const QString& value) = 0;
};

// Rich text is offered as RTF ("text/rtf") and HTML ("text/html") together.
struct ClipboardContent {
  QString plainText;  // empty: no plain-text form
  QByteArray rtf;
  QString html;
  QImage image;
};

// Text with this platform's line ends (LF), whichever ends it held.
QString withPlatformLineEnds(QString text);

class ClipboardService {
 public:
  virtual ~ClipboardService() = default;
  // False when the clipboard could not be used; the caller owns any retry.
  virtual bool clear() = 0;
  virtual bool put(const ClipboardContent& content) = 0;
};

class Sleeper {
 public:
  virtual ~Sleeper() = default;
  virtual void sleepMs(int ms) = 0;
};

// Uniform numbers in [0, 1); the default source has a fixed seed.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual float next() = 0;
};

}  // namespace platform

namespace platform {

// The services in force for the process. A program's main installs the Qt
// ones (installQtServices, in the widget library); a test installs fakes.
struct Services {
  MessageBoxService* messageBox = nullptr;
  FileDialogService* fileDialog = nullptr;
  SettingsStore* settings = nullptr;
  ClipboardService* clipboard = nullptr;
  Sleeper* sleeper = nullptr;
  RandomSource* random = nullptr;
};

Services& services();

// A fixed-seed uniform source, the default random source.
class SeededRandom : public RandomSource {
 public:
  explicit SeededRandom(unsigned seed = 327680u) : state_(seed) {}
  float next() override;

 private:
  unsigned state_;
};

}  // namespace platform
