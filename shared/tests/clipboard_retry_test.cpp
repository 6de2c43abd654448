#include <gtest/gtest.h>

#include "platform/testing/fake_services.h"
#include "shared/clipboard_retry.h"

namespace {

using platform::testing::FakeServices;

platform::ClipboardContent report() {
  platform::ClipboardContent c;
  c.rtf = "{\\rtf1 x}";
  c.html = "<b>x</b>";
  return c;
}

TEST(ClipboardRetry, RetriesUpToTenTimesThenTellsTheUser) {
  struct Case {
    int failures;  // -1: the clipboard never answers
    bool done;
    size_t waits;
  };
  // clear() and put() share the call's ten retries.
  const Case cases[] = {{0, true, 0}, {1, true, 1}, {10, true, 10}, {11, false, 10}, {-1, false, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.failures);
    FakeServices fakes;
    fakes.clipboard.failuresLeft = c.failures;
    EXPECT_EQ(shared::PutOnClipboard(report(), "Halvick"), c.done);
    EXPECT_EQ(fakes.sleeper.sleeps, std::vector<int>(c.waits, 100));
    EXPECT_EQ(fakes.clipboard.holdsContent, c.done);
    if (c.done) {
      EXPECT_TRUE(fakes.messageBox.shown.empty());
      EXPECT_EQ(fakes.clipboard.content.rtf, report().rtf);
      EXPECT_TRUE(fakes.clipboard.content.plainText.isEmpty());
    } else {
      ASSERT_EQ(fakes.messageBox.shown.size(), 1u);
      EXPECT_EQ(fakes.messageBox.shown[0].text, "Unable to access clipboard\nTry again later");
      EXPECT_EQ(fakes.messageBox.shown[0].title, "Halvick");
      EXPECT_EQ(fakes.messageBox.shown[0].icon, platform::MessageIcon::None);
      EXPECT_EQ(fakes.messageBox.shown[0].buttons, platform::MessageButtons::Ok);
    }
  }
}

TEST(ClipboardRetry, EveryCallStartsAtZero) {
  FakeServices fakes;
  fakes.clipboard.failuresLeft = 8;
  EXPECT_TRUE(shared::PutOnClipboard(report(), "T"));
  fakes.clipboard.failuresLeft = 8;
  EXPECT_TRUE(shared::PutOnClipboard(report(), "T"));
  EXPECT_EQ(fakes.sleeper.sleeps.size(), 16u);
}

}  // namespace
