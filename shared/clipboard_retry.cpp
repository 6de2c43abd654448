#include "shared/clipboard_retry.h"

namespace shared {

bool ClipboardRetry::run(const std::function<bool()>& step) {
  while (!step()) {
    if (retries_ >= kClipboardRetries) return false;
    ++retries_;
    if (platform::Sleeper* sleeper = platform::services().sleeper) sleeper->sleepMs(kClipboardRetryWaitMs);
  }
  return true;
}

void ShowClipboardFailure(const QString& programTitle) {
  if (platform::MessageBoxService* box = platform::services().messageBox)
    box->show(QStringLiteral("Unable to access clipboard") + QLatin1Char('\n') + QStringLiteral("Try again later"),
              programTitle, platform::MessageIcon::None, platform::MessageButtons::Ok);
}

bool PutOnClipboard(const platform::ClipboardContent& given, const QString& programTitle) {
  platform::ClipboardContent content = given;
  content.plainText = platform::withPlatformLineEnds(content.plainText);
  platform::ClipboardService* clipboard = platform::services().clipboard;
  ClipboardRetry retry;
  const bool done = retry.run([&] { return clipboard && clipboard->clear(); }) &&
                    retry.run([&] { return clipboard && clipboard->put(content); });
  if (!done) ShowClipboardFailure(programTitle);
  return done;
}

}  // namespace shared
