#pragma once
// The clipboard may be held by another program for a moment. A failed step
// is retried: up to 10 retries per call in all, each after a wait of 100 ms
// (platform::services().sleeper); then the message "Unable to access
// clipboard" / "Try again later" tells the user, titled with the program.
#include <QString>
#include <functional>

#include "platform/services.h"

namespace shared {

constexpr int kClipboardRetries = 10;
constexpr int kClipboardRetryWaitMs = 100;

class ClipboardRetry {
 public:
  // Runs step until it succeeds or the call's retries are used up.
  bool run(const std::function<bool()>& step);
  int retries() const { return retries_; }

 private:
  int retries_ = 0;
};

// Shows the message that the clipboard could not be used.
void ShowClipboardFailure(const QString& programTitle);

// Clears the clipboard and puts content on it under the retry rule; false
// (after the message) when it could not. Plain text goes out with this
// platform's line ends, whatever the text held.
bool PutOnClipboard(const platform::ClipboardContent& content, const QString& programTitle);

}  // namespace shared
