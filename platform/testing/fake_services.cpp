#include "platform/testing/fake_services.h"

namespace platform::testing {

MessageAnswer FakeMessageBox::show(const QString& text, const QString& title, MessageIcon icon,
                                   MessageButtons buttons) {
  shown.push_back({text, title, icon, buttons});
  if (!answers.empty()) {
    const MessageAnswer a = answers.front();
    answers.pop_front();
    return a;
  }
  return buttons == MessageButtons::Ok || buttons == MessageButtons::OkCancel ? MessageAnswer::Ok
                                                                               : MessageAnswer::Yes;
}

static QString nextAnswer(std::deque<QString>& answers) {
  if (answers.empty()) return QString();
  QString a = answers.front();
  answers.pop_front();
  return a;
}

QString FakeFileDialog::getOpenFileName(const FileDialogRequest& request) {
  requests.push_back(request);
  return nextAnswer(answers);
}

QString FakeFileDialog::getSaveFileName(const FileDialogRequest& request) {
  requests.push_back(request);
  return nextAnswer(answers);
}

QString MemorySettings::get(const QString& app, const QString& section, const QString& key,
                            const QString& defaultValue) {
  return values.value(app + '/' + section + '/' + key, defaultValue);
}

void MemorySettings::set(const QString& app, const QString& section, const QString& key, const QString& value) {
  values[app + '/' + section + '/' + key] = value;
}

bool FakeClipboard::fails() {
  ++calls;
  if (failuresLeft == 0) return false;
  if (failuresLeft > 0) --failuresLeft;
  return true;
}

bool FakeClipboard::clear() {
  if (fails()) return false;
  content = ClipboardContent();
  holdsContent = false;
  return true;
}

bool FakeClipboard::put(const ClipboardContent& c) {
  if (fails()) return false;
  content = c;
  holdsContent = true;
  return true;
}

float ScriptedRandom::next() {
  if (values.empty()) return 0.0f;
  const float v = values.front();
  values.pop_front();
  return v;
}

FakeServices::FakeServices() : saved_(services()) {
  Services& s = services();
  s.messageBox = &messageBox;
  s.fileDialog = &fileDialog;
  s.settings = &settings;
  s.clipboard = &clipboard;
  s.sleeper = &sleeper;
  s.random = &random;
}

FakeServices::~FakeServices() { services() = saved_; }

}  // namespace platform::testing
