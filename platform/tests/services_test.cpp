// The services holder, the default random source and the test doubles.
#include <gtest/gtest.h>

#include <set>

#include "platform/services.h"
#include "platform/testing/fake_services.h"

using namespace platform;

TEST(SeededRandom, FixedSequenceInTheUnitInterval) {
  SeededRandom a, b;
  std::set<float> seen;
  for (int i = 0; i < 10000; ++i) {
    const float v = a.next();
    ASSERT_GE(v, 0.0f);
    ASSERT_LT(v, 1.0f);
    ASSERT_EQ(v, b.next());
    seen.insert(v);
  }
  EXPECT_GT(seen.size(), 9000u);  // not stuck in a short cycle
  ASSERT_NE(services().random, nullptr);  // a program that installs nothing still has one
}

TEST(FakeServices, InstallForTheirLifetimeAndAnswerInOrder) {
  const Services before = services();
  {
    platform::testing::FakeServices fakes;
    EXPECT_EQ(services().messageBox, &fakes.messageBox);
    fakes.messageBox.answers = {MessageAnswer::No};
    EXPECT_EQ(services().messageBox->show("Save changes?", "Halvick", MessageIcon::Question, MessageButtons::YesNo),
              MessageAnswer::No);
    EXPECT_EQ(services().messageBox->show("Done", "Halvick", MessageIcon::None, MessageButtons::Ok),
              MessageAnswer::Ok);
    ASSERT_EQ(fakes.messageBox.shown.size(), 2u);
    EXPECT_EQ(fakes.messageBox.shown[0].title, "Halvick");

    FileDialogRequest r;
    r.filterIndex = 2;
    EXPECT_EQ(services().fileDialog->getOpenFileName(r), "");  // nothing queued: cancelled
    fakes.fileDialog.answers = {"/tmp/a.dc"};
    EXPECT_EQ(services().fileDialog->getSaveFileName(r), "/tmp/a.dc");
    EXPECT_EQ(fakes.fileDialog.requests.back().filterIndex, 2);

    EXPECT_EQ(services().settings->get("Halvick", "Recent Files", "RecentFile1", "x"), "x");
    services().settings->set("Halvick", "Recent Files", "RecentFile1", "/a");
    EXPECT_EQ(services().settings->get("Halvick", "Recent Files", "RecentFile1"), "/a");
    EXPECT_EQ(services().settings->get("Quentor", "Recent Files", "RecentFile1"), "");

    fakes.clipboard.failuresLeft = 2;
    ClipboardContent c;
    c.rtf = "{\\rtf1}";
    EXPECT_FALSE(services().clipboard->put(c));
    EXPECT_FALSE(services().clipboard->put(c));
    EXPECT_TRUE(services().clipboard->put(c));
    EXPECT_EQ(fakes.clipboard.content.rtf, QByteArray("{\\rtf1}"));

    fakes.random.values = {0.25f};
    EXPECT_EQ(services().random->next(), 0.25f);
  }
  EXPECT_EQ(services().messageBox, before.messageBox);
  EXPECT_EQ(services().random, before.random);
}
