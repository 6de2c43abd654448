#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/folders.h"
#include "platform/testing/fake_services.h"
#include "platform/testing/named_pipe.h"
#include "shared/recent_files.h"

namespace {

using platform::testing::FakeServices;
using shared::RecentFileList;

const QString kApp = QStringLiteral("Rennick");

QString storedKey(FakeServices& fakes, int i) {
  return fakes.settings.values.value(kApp + "/Recent Files/RecentFile" + QString::number(i), "<missing>");
}

void store(FakeServices& fakes, const QStringList& paths) {
  for (int i = 0; i < paths.size(); ++i)
    fakes.settings.set(kApp, "Recent Files", "RecentFile" + QString::number(i + 1), paths[i]);
}

QStringList captions(const RecentFileList& list) {
  QStringList out;
  for (int i = 1; i <= 4; ++i) out << list.Caption(i);
  return out;
}

TEST(RecentFileList, MovesAnEntryToTheTop) {
  struct Case {
    const char* name;
    QString added;
    QStringList expected;
  };
  const QStringList start = {"/d/A", "/d/B", "/d/C", "/d/D"};
  const Case cases[] = {
      {"third", "/d/C", {"/d/C", "/d/A", "/d/B", "/d/D"}},
      {"fourth", "/d/D", {"/d/D", "/d/A", "/d/B", "/d/C"}},
      {"first", "/d/A", {"/d/A", "/d/B", "/d/C", "/d/D"}},
      {"new", "/d/E", {"/d/E", "/d/A", "/d/B", "/d/C"}},
      {"case differs", "/d/a", {"/d/a", "/d/A", "/d/B", "/d/C"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeServices fakes;
    store(fakes, start);
    RecentFileList list(kApp);
    list.Form_Load();
    list.AddRecentFile(c.added);
    EXPECT_EQ(captions(list), c.expected);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(storedKey(fakes, i), c.expected[i - 1]);
  }
}

TEST(RecentFileList, FiveAddsKeepTheLastFour) {
  FakeServices fakes;
  RecentFileList list(kApp);
  list.Form_Load();
  for (const char* p : {"/1", "/2", "/3", "/4", "/5"}) list.AddRecentFile(p);
  EXPECT_EQ(captions(list), (QStringList{"/5", "/4", "/3", "/2"}));
}

TEST(RecentFileList, VisibilityFollowsTheFilledEntries) {
  FakeServices fakes;
  RecentFileList list(kApp);
  for (int i = 0; i <= 4; ++i) EXPECT_FALSE(list.Visible(i)) << i;  // hidden at creation
  list.Form_Load();
  for (int i = 0; i <= 4; ++i) EXPECT_FALSE(list.Visible(i)) << "empty store, item " << i;
  EXPECT_EQ(list.Caption(0), "-");

  store(fakes, {"/x/one", "/x/two"});
  list.Form_Load();
  EXPECT_TRUE(list.Visible(0));
  EXPECT_TRUE(list.Visible(2));
  EXPECT_FALSE(list.Visible(3));

  list.AddRecentFile("/x/three");
  EXPECT_TRUE(list.Visible(3));
  EXPECT_FALSE(list.Visible(4));
  EXPECT_EQ(storedKey(fakes, 4), "");  // written, as an empty value
  EXPECT_EQ(storedKey(fakes, 1), "/x/three");
}

TEST(RecentFileList, ReReadsTheStoreBeforeEveryChange) {
  FakeServices fakes;
  RecentFileList first(kApp);
  first.Form_Load();
  first.AddRecentFile("/a");
  // A second running copy adds its own file meanwhile.
  RecentFileList second(kApp);
  second.Form_Load();
  second.AddRecentFile("/b");
  first.AddRecentFile("/c");
  EXPECT_EQ(captions(first), (QStringList{"/c", "/b", "/a", ""}));
}

TEST(RecentFileList, ProgramsKeepSeparateLists) {
  FakeServices fakes;
  RecentFileList gauss(kApp);
  RecentFileList simplex(QStringLiteral("Tabrin"));
  gauss.AddRecentFile("/g.gj");
  simplex.Form_Load();
  EXPECT_EQ(simplex.Caption(1), "");
  EXPECT_EQ(fakes.settings.values.value("Tabrin/Recent Files/RecentFile1", "<missing>"), "<missing>");
}

TEST(RecentFileList, RecentFolder) {
  struct Case {
    QString stored;
    QString folder;
  };
  const Case cases[] = {
      {"/home/ann/circuits/a.dc", "/home/ann/circuits"},
      {"/home/a.dc files/a.dc", "/home/a.dc files"},
      {"/a.dc", "/"},
      {"", "/program/folder"},
      {"a.dc", "/program/folder"},  // no folder at all
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.toStdString());
    FakeServices fakes;
    store(fakes, {c.stored});
    RecentFileList list(kApp, "/program/folder");
    EXPECT_EQ(list.GetRecentFolder(), c.folder);
  }
}

TEST(RecentFileList, RecentFolderDefaultsToTheDocumentsFolder) {
  FakeServices fakes;
  RecentFileList list(kApp);
  EXPECT_EQ(list.GetRecentFolder(), platform::documentsFolder());
  EXPECT_NE(list.GetRecentFolder(), QCoreApplication::applicationDirPath());
  EXPECT_TRUE(QFileInfo(list.GetRecentFolder()).isDir());
}

TEST(FieldHelpers, CountAndGet) {
  struct Case {
    QString text;
    QString sep;
    int field;
    int count;
    QString expected;
  };
  const Case cases[] = {
      {"a\\b\\c", "\\", 2, 3, "b"},
      {"a\\b\\c", "\\", 1, 3, "a"},
      {"a\\b\\c", "\\", 3, 3, "c"},
      {"a\\b\\c", "\\", 4, 3, "Error"},
      {"a\\b\\c", "\\", 0, 3, "Error"},
      {"a\\\\b", "\\", 2, 3, ""},
      {"abc", "\\", 1, 1, "abc"},
      {"", ";", 1, 1, ""},
      {"", ";", 2, 1, "Error"},
      {"1,2;3,4;", ";", 3, 3, ""},
      {"1,2;3,4;", ";", 2, 3, "3,4"},
      {"aaa", "aa", 2, 3, ""},  // overlapping occurrences count separately
      {"x--y", "--", 2, 2, "y"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((c.text + " | " + c.sep + " | " + QString::number(c.field)).toStdString());
    EXPECT_EQ(shared::CountFields(c.text, c.sep), c.count);
    EXPECT_EQ(shared::GetField(c.text, c.field, c.sep), c.expected);
  }
}

TEST(FieldHelpers, Bounds) {
  int first = 0;
  int last = 0;
  shared::GetFieldBounds("ab;cd;ef", 2, ";", first, last);
  EXPECT_EQ(first, 4);
  EXPECT_EQ(last, 5);
  shared::GetFieldBounds("ab;;ef", 2, ";", first, last);
  EXPECT_EQ(last, first - 1);
  shared::GetFieldBounds("ab;cd", 1, ";", first, last);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(last, 2);
}

TEST(FileExists, OnlyReadableFiles) {
  QTemporaryDir dir;
  const QString file = dir.filePath("a b&c.gj");
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  EXPECT_TRUE(shared::FileExists(file));
  EXPECT_FALSE(shared::FileExists(dir.filePath("missing.gj")));
  EXPECT_FALSE(shared::FileExists(dir.filePath("no/such/folder.gj")));
  EXPECT_FALSE(shared::FileExists(dir.path()));  // a folder is not a file
  EXPECT_FALSE(shared::FileExists(""));
  QFile::setPermissions(file, QFileDevice::Permissions());
  if (!QFile(file).open(QIODevice::ReadOnly)) {  // root reads it anyway
    EXPECT_FALSE(shared::FileExists(file));
  }
}

TEST(FileExists, APipeIsThereAtOnceForItsReaderToRefuse) {
  QTemporaryDir dir;
  platform::testing::NamedPipe pipe(dir.filePath("pipe.gj"));
  ASSERT_TRUE(pipe.made());
  QElapsedTimer t;
  t.start();
  EXPECT_TRUE(shared::FileExists(pipe.path()));
  EXPECT_LT(t.elapsed(), 1000);
}

}  // namespace
