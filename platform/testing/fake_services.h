#pragma once
// Test doubles for the platform services. FakeServices installs all of them
// for the life of a test and puts the previous ones back afterwards.
#include <QMap>
#include <QStringList>
#include <deque>
#include <vector>

#include "platform/services.h"

namespace platform::testing {

struct ShownMessage {
  QString text;
  QString title;
  MessageIcon icon;
  MessageButtons buttons;
};

class FakeMessageBox : public MessageBoxService {
 public:
  // Answers given in order; when none is queued: Ok, or Yes for a question.
  std::deque<MessageAnswer> answers;
  std::vector<ShownMessage> shown;
  MessageAnswer show(const QString& text, const QString& title, MessageIcon icon,
                     MessageButtons buttons) override;
};

class FakeFileDialog : public FileDialogService {
 public:
  std::deque<QString> answers;  // an empty string cancels; none queued cancels
  std::vector<FileDialogRequest> requests;
  QString getOpenFileName(const FileDialogRequest& request) override;
  QString getSaveFileName(const FileDialogRequest& request) override;
};

class MemorySettings : public SettingsStore {
 public:
  QMap<QString, QString> values;  // "app/section/key"
  QString get(const QString& app, const QString& section, const QString& key,
              const QString& defaultValue) override;
  void set(const QString& app, const QString& section, const QString& key, const QString& value) override;
};

class FakeClipboard : public ClipboardService {
 public:
  int failuresLeft = 0;  // calls that fail before the clipboard answers; -1 fails forever
  int calls = 0;
  ClipboardContent content;
  bool holdsContent = false;
  bool clear() override;
  bool put(const ClipboardContent& c) override;

 private:
  bool fails();
};

class FakeSleeper : public Sleeper {
 public:
  std::vector<int> sleeps;
  void sleepMs(int ms) override { sleeps.push_back(ms); }
};

class ScriptedRandom : public RandomSource {
 public:
  std::deque<float> values;  // when empty: 0
  float next() override;
};

class FakeServices {
 public:
  FakeServices();
  ~FakeServices();
  FakeServices(const FakeServices&) = delete;
  FakeServices& operator=(const FakeServices&) = delete;

  FakeMessageBox messageBox;
  FakeFileDialog fileDialog;
  MemorySettings settings;
  FakeClipboard clipboard;
  FakeSleeper sleeper;
  ScriptedRandom random;

 private:
  Services saved_;
};

}  // namespace platform::testing
