// Help topics open our own pages from a resource.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QTextBrowser>

#include "platform/help.h"

using namespace platform;

TEST(HelpTopic, ParsesTheClassicTopicText) {
  struct Case {
    const char* topic;
    const char* file;
    const char* page;
  } cases[] = {
      {"/opt/gauss\\rennick.chm::\\gauss help\\backgd3.htm", "rennick.chm", "gauss help/backgd3.htm"},
      {"/opt/tm/halvick.chm::html\\index.htm", "halvick.chm", "html/index.htm"},
      {"C:\\Prog\\Simplex.CHM::/html/simp3 eg1.htm", "simplex.chm", "html/simp3 eg1.htm"},
      {"nodal.chm::index.htm", "nodal.chm", "index.htm"},
      {"zephran.chm", "zephran.chm", ""},
  };
  for (const Case& c : cases) {
    const HelpTopic t = parseHelpTopic(c.topic);
    EXPECT_EQ(t.file, c.file) << c.topic;
    EXPECT_EQ(t.page, c.page) << c.topic;
  }
}

TEST(HelpTopic, FindsPagesWithoutCaseAndOnlyInsideTheFolder) {
  registerHelpFile("Rennick.chm", ":/help/test/");
  EXPECT_EQ(helpPagePath("/x\\rennick.chm::\\gauss help\\backgd3.htm"), ":/help/test/gauss help/backgd3.htm");
  EXPECT_EQ(helpPagePath("/x/RENNICK.CHM::Gauss Help/BACKGD3.HTM"), ":/help/test/gauss help/backgd3.htm");
  EXPECT_EQ(helpPagePath("/x\\rennick.chm::index.htm"), ":/help/test/index.htm");
  EXPECT_EQ(helpPagePath("/x\\rennick.chm::nothing.htm"), "");
  EXPECT_EQ(helpPagePath("/x\\rennick.chm::gauss help"), "");  // a folder is no page
  EXPECT_EQ(helpPagePath("/x\\rennick.chm::gauss help\\..\\index.htm"), "");
  EXPECT_EQ(helpPagePath("/x\\other.chm::index.htm"), "");
  unregisterHelpFile("rennick.chm");
  EXPECT_EQ(helpPagePath("/x\\rennick.chm::index.htm"), "");
}

TEST(HelpWindow, TitleNamesTheProgram) {
  QCoreApplication::setApplicationName("Rennick");
  EXPECT_EQ(helpWindowTitle(), "Rennick Help");
}

TEST(HelpWindow, ShowsThePageOrAShortNote) {
  registerHelpFile("rennick.chm", ":/help/test");
  HelpWindow* w = showHelp("/x\\rennick.chm::\\gauss help\\backgd3.htm");
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(w->browser()->toPlainText().contains("Row operations keep the solutions."));
  EXPECT_EQ(w->windowTitle(), helpWindowTitle());
  EXPECT_EQ(showHelp("/x\\rennick.chm::index.htm"), w);  // one help window, one title
  EXPECT_EQ(w->windowTitle(), helpWindowTitle());
  QTest::keyClick(w->browser(), Qt::Key_Escape);
  EXPECT_FALSE(w->isVisible());
  showHelp("/x\\rennick.chm::index.htm");
  EXPECT_TRUE(w->isVisible());
  showHelp("/x\\missing.chm::index.htm");
  EXPECT_EQ(w->browser()->toPlainText(), missingHelpText());
  delete w;
  unregisterHelpFile("rennick.chm");
}
