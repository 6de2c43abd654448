#pragma once
// A named pipe in a folder, for checking that a program refuses it at once.
// A reader that waits on it anyway is let go after a few seconds (a writer
// opens and closes the pipe, so the read ends), so a test of such a reader
// fails by the time it took instead of hanging.
#include <QAction>
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/testing/fake_services.h"

namespace platform::testing {

class NamedPipe {
 public:
  static constexpr int kReleaseAfterMs = 3000;

  explicit NamedPipe(QString path) : path_(std::move(path)) {
    made_ = ::mkfifo(QFile::encodeName(path_).constData(), 0600) == 0;
    if (made_) releaser_ = std::thread([this] { releaseWaitingReaders(); });
  }
  ~NamedPipe() {
    stop_ = true;
    if (releaser_.joinable()) releaser_.join();
    if (made_) ::unlink(QFile::encodeName(path_).constData());
  }
  NamedPipe(const NamedPipe&) = delete;
  NamedPipe& operator=(const NamedPipe&) = delete;

  bool made() const { return made_; }
  const QString& path() const { return path_; }

 private:
  void releaseWaitingReaders() {
    QElapsedTimer t;
    t.start();
    while (!stop_) {
      ::usleep(20000);
      if (t.elapsed() < kReleaseAfterMs) continue;
      // Succeeds only while a reader waits in its open.
      const int fd = ::open(QFile::encodeName(path_).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (fd >= 0) ::close(fd);
    }
  }

  QString path_;
  bool made_ = false;
  std::atomic<bool> stop_{false};
  std::thread releaser_;
};

// The saved document at pipePath becomes a named pipe; then File, Open
// (open, the dialog answering pipePath) and its recent item each give
// `message` alone at once, and `unchanged` finds the open document as it was.
inline void ExpectPipeRefusedAtOnce(FakeServices& fakes, const QString& pipePath, QAction* open,
                                    QAction* recentItem, const QString& message,
                                    const std::function<void()>& unchanged) {
  ASSERT_TRUE(QFile::remove(pipePath));
  NamedPipe pipe(pipePath);
  ASSERT_TRUE(pipe.made());
  ASSERT_EQ(recentItem->data().toString(), pipePath);
  const std::pair<const char*, std::function<void()>> routes[] = {
      {"File, Open", [&] {
         fakes.fileDialog.answers = {pipePath};
         open->trigger();
       }},
      {"recent file", [&] { recentItem->trigger(); }}};
  for (const auto& [name, route] : routes) {
    SCOPED_TRACE(name);
    fakes.messageBox.shown.clear();
    QElapsedTimer t;
    t.start();
    route();
    EXPECT_LT(t.elapsed(), 1000);
    ASSERT_EQ(fakes.messageBox.shown.size(), 1u);
    EXPECT_EQ(fakes.messageBox.shown[0].text, message);
    unchanged();
  }
}

}  // namespace platform::testing
