#include <gtest/gtest.h>

#include "gauss/tests/qt_printers.h"

#include <QFile>
#include <QTemporaryDir>

#include "gauss/core/entry_check.h"
#include "gauss/core/gj_file.h"
#include "platform/numbers.h"
#include "platform/testing/locale_guard.h"

using namespace gauss;
using platform::testing::LocaleGuard;

namespace {

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
  const QString path = dir.filePath(name);
  QFile f(path);
  f.open(QIODevice::WriteOnly);
  f.write(bytes);
  return path;
}

QByteArray readFile(const QString& path) {
  QFile f(path);
  f.open(QIODevice::ReadOnly);
  return f.readAll();
}

std::vector<double> numbers(const GjContents& c) {
  std::vector<double> v;
  for (const GjField& f : c.fields) v.push_back(f.isNumber ? f.number : -12345);
  return v;
}

}  // namespace

TEST(GjFile, WriterLayout) {
  LocaleGuard c;
  QByteArray out;
  ASSERT_TRUE(WriteGj(2, {"1", "2", "3", "4", "5", "6"}, out));
  EXPECT_EQ(out, QByteArray("2\r\n1,2,3\r\n4,5,6\r\n"));
  ASSERT_TRUE(WriteGj(2, {"0.5", "-2.5", "1E+20", "1E-05", "0.333333333333333", "0"}, out));
  EXPECT_EQ(out, QByteArray("2\r\n0.5,-2.5,1E+20\r\n1E-05,0.333333333333333,0\r\n"));
  EXPECT_FALSE(WriteGj(2, {"1", "2", "3", "4", "5", "abc"}, out));
  EXPECT_FALSE(WriteGj(2, {"1", "2", "3", "4", "5", ""}, out));
}

TEST(GjFile, NumberTextReadsBackTheSameDouble) {
  for (double v : {0.1, 1.0 / 3, 0.12345678901234567, 1.23456789, 123456789012345678.0, -2.5e-300}) {
    double back = 0;
    const QString t = GjNumberText(v);
    ASSERT_TRUE(platform::parseFileNumber(t, back)) << t.toStdString();
    EXPECT_EQ(back, v) << t.toStdString();
  }
  EXPECT_EQ(GjNumberText(1.23456789), "1.23456789");
}

namespace {
const char* const kSameValues[] = {
    "2\r\n1,2,3\r\n4,5,6\r\n",
    "2,1,2,3,4,5,6",
    "2\n1\n2\n3,4\n5,6\n",
    " 2 \r\n 1 , 2 ,3\r\n\r\n4,5,6\r\ntrailing words",
    "2\r\n1.0,2,3\r\n4,5,6E0\r\n",
};
}  // namespace

TEST(GjFile, GoodFilesReadAlike) {
  const std::vector<double> expected = {1, 2, 3, 4, 5, 6};
  for (const char* text : kSameValues) {
    GjContents c;
    ASSERT_TRUE(ParseGj(text, c)) << text;
    EXPECT_EQ(c.n, 2);
    EXPECT_EQ(numbers(c), expected) << text;
  }
  GjContents old;
  ASSERT_TRUE(ParseGj("2\r\n.5,0.3333333,-1.5E+07\r\n4,5,6\r\n", old));
  EXPECT_EQ(numbers(old), (std::vector<double>{0.5, 0.3333333, -1.5e7, 4, 5, 6}));
}

TEST(GjFile, EveryFileThatOpensSavesAndOpensAgain) {
  // Open, confirm the boxes (the check may rewrite them), save, reopen, save.
  LocaleGuard c;
  std::vector<QByteArray> files(std::begin(kSameValues), std::end(kSameValues));
  files.push_back("2\r\n.5,0.3333333,-1.5E+07\r\n4,5,6\r\n");
  files.push_back("4\r\n1E-300,2,3,4,5\r\n6,7,8,9,10\r\n11,12,13,14,15\r\n16,17,18,19,1.7976931348623157E+308\r\n");
  for (const QByteArray& file : files) {
    SCOPED_TRACE(file.toStdString());
    GjContents opened;
    ASSERT_TRUE(ParseGj(file, opened));
    QStringList boxes;
    for (const GjField& f : opened.fields) boxes << FieldBoxText(f);
    QByteArray saved, again;
    ASSERT_TRUE(WriteGj(opened.n, CheckEntries(boxes).texts, saved));
    GjContents reopened;
    ASSERT_TRUE(ParseGj(saved, reopened));
    boxes.clear();
    for (const GjField& f : reopened.fields) boxes << FieldBoxText(f);
    ASSERT_TRUE(WriteGj(reopened.n, CheckEntries(boxes).texts, again));
    EXPECT_EQ(again, saved);
  }
}

TEST(GjFile, TextsAmongTheValuesLoadAsTexts) {
  LocaleGuard c;
  GjContents g;
  ASSERT_TRUE(ParseGj("2\r\n1,\"abc\",3\r\n4,five,6\r\n", g));
  EXPECT_FALSE(g.fields[1].isNumber);
  EXPECT_EQ(FieldBoxText(g.fields[1]), "abc");
  EXPECT_EQ(FieldBoxText(g.fields[4]), "five");
  EXPECT_EQ(FieldBoxText(g.fields[0]), "1");
}

TEST(GjFile, BadFilesAreRefused) {
  const char* files[] = {"5\r\n1,2,3\r\n", "0\r\n", "1\r\n1,2\r\n", "-1\r\n", "abc\r\n1,2,3\r\n4,5,6\r\n",
                         "2.5\r\n1,2,3\r\n4,5,6\r\n", "2\r\n1,2,3\r\n4,5\r\n", "", "2\r\n1,2,3\r\n4,5,",
                         // a blank first line is an empty count, not a way to the second line
                         "\r\n2\r\n1,2,3\r\n4,5,6\r\n", "  \n2,1,2,3,4,5,6"};
  for (const char* text : files) {
    GjContents c;
    c.n = 7;
    EXPECT_FALSE(ParseGj(text, c)) << text;
    EXPECT_EQ(c.n, 7) << text;
  }
  GjContents c;
  EXPECT_FALSE(ReadGjFile("/nonexistent/folder/x.gj", c));

  // A system that starts a megabyte into the file is not read.
  QTemporaryDir dir;
  const QString big = dir.filePath("big.gj");
  QFile f(big);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(QByteArray(kGjFileReadLimit, ' ') + "2\r\n1,2,3\r\n4,5,6\r\n");
  f.close();
  EXPECT_FALSE(ReadGjFile(big, c));
}

TEST(GjFile, SaveThenChangeTestAnswersUnchanged) {
  LocaleGuard c;
  QTemporaryDir dir;
  const QString path = dir.filePath("sys.gj");
  const QStringList entry = {"1.23456789", "0.1", "3", "-4", "5E-20", "0.333333333333333"};
  ASSERT_TRUE(SaveGjFile(path, 2, entry));
  EXPECT_FALSE(EquationsChanged(entry, path, 2, entry));
  QStringList edited = entry;
  edited[2] = "3.5";
  EXPECT_TRUE(EquationsChanged(entry, path, 2, edited));
  GjContents back;
  ASSERT_TRUE(ReadGjFile(path, back));
  EXPECT_EQ(FieldBoxText(back.fields[0]), "1.23456789");
}

TEST(GjFile, FailedSaveLeavesTheOldFile) {
  LocaleGuard c;
  QTemporaryDir dir;
  const QString path = writeFile(dir, "old.gj", "2\r\n1,2,3\r\n4,5,6\r\n");
  EXPECT_FALSE(SaveGjFile(path, 2, {"9", "9", "9", "9", "9", "bad"}));
  EXPECT_EQ(readFile(path), QByteArray("2\r\n1,2,3\r\n4,5,6\r\n"));
  EXPECT_FALSE(SaveGjFile(dir.filePath("missing/sub/x.gj"), 2, {"1", "2", "3", "4", "5", "6"}));
}

TEST(GjFile, ChangeTestCases) {
  LocaleGuard c;
  QTemporaryDir dir;
  const QString path = writeFile(dir, "a.gj", "2\r\n1,2,3\r\n4,\"t\",6\r\n");
  const QStringList entry = {"1", "2", "3", "4", "t", "6"};
  const QStringList boxes = entry;
  EXPECT_FALSE(EquationsChanged({"", "0", "", "", "", ""}, QString(), 2, {}));
  EXPECT_FALSE(EquationsChanged({}, QString(), 0, {}));
  EXPECT_TRUE(EquationsChanged(boxes, QString(), 2, entry));
  EXPECT_FALSE(EquationsChanged(boxes, path, 2, entry));
  EXPECT_TRUE(EquationsChanged(boxes, dir.filePath("gone.gj"), 2, entry));
  EXPECT_TRUE(EquationsChanged(boxes, path, 3, entry));
  EXPECT_TRUE(EquationsChanged(boxes, path, 2, {"1", "2", "3", "4", "u", "6"}));
  EXPECT_TRUE(EquationsChanged(boxes, path, 2, {"x", "2", "3", "4", "t", "6"}));
  EXPECT_FALSE(EquationsChanged(boxes, path, 2, {"1.0", "2", "3", "4", "t", "6"}));
  // The file replaced by one of another count.
  writeFile(dir, "a.gj", "3\r\n1,2,3,4\r\n1,2,3,4\r\n1,2,3,4\r\n");
  EXPECT_TRUE(EquationsChanged(boxes, path, 2, entry));
}
