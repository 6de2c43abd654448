#include <gtest/gtest.h>

#include "platform/testing/locale_guard.h"
#include "zephran/core/stack.h"

using namespace zephran;
using platform::testing::LocaleGuard;

namespace {
std::string s(const QString& q) { return q.toStdString(); }

void push(Stack& st, const char* text, double re, double im, const char* level = "1") {
  if (st.firstIsPlaceholder()) st.removeFirst();
  ComplexNumber n{re, im, 0, 0};
  RectToPolar(Degrees, re, im, n);
  st.append(QString::fromLatin1(text), FormatParts(n, 6), EncodeTag(n, QString::fromLatin1(level)));
}
}  // namespace

TEST(Stack, KeepsSixRowsWithPlaceholdersOnTop) {
  Stack st;
  ASSERT_EQ(st.count(), 6);
  for (int i = 0; i < 7; ++i) push(st, "a", i, 0);
  EXPECT_EQ(st.count(), 7);
  EXPECT_FALSE(st.firstIsPlaceholder());
  st.removeLast();
  EXPECT_EQ(st.count(), 6);
  EXPECT_FALSE(st.firstIsPlaceholder());
  st.removeLast();
  EXPECT_EQ(st.count(), 6);
  EXPECT_TRUE(st.firstIsPlaceholder());
  EXPECT_EQ(s(st.row(6).sub[0]), "4");

  st.removeRows({6, 2, 4});
  EXPECT_EQ(st.count(), 6);
  EXPECT_TRUE(st.row(4).isPlaceholder());
  EXPECT_EQ(s(st.row(5).sub[0]), "1");
  EXPECT_EQ(s(st.row(6).sub[0]), "3");
}

TEST(Stack, RowsKeepTheirIdentity) {
  Stack st;
  push(st, "a", 1, 0);
  const int id = st.row(6).id;
  push(st, "b", 2, 0);
  EXPECT_EQ(st.row(5).id, id);
  EXPECT_NE(st.row(6).id, id);
}

TEST(Stack, RegenerateRecomputesThePolarTextsInTheUnit) {
  LocaleGuard locale;
  Stack st;
  push(st, "a", 1, 1);
  st.row(6).sub[3] = QStringLiteral("270");  // as typed
  st.Regenerate(Radians, 6);
  EXPECT_EQ(s(st.row(6).sub[3]), "0.785398");
  EXPECT_EQ(s(st.row(6).sub[2]), "1.41421");
  st.Regenerate(Degrees, 3);
  EXPECT_EQ(s(st.row(6).sub[3]), "45");
  EXPECT_EQ(s(st.row(6).sub[2]), "1.41");
  EXPECT_TRUE(st.row(1).sub[0].isEmpty());
}

TEST(StackReport, EmptyStackIsTheHeadingAndTheRule) {
  Stack st;
  const QString heading = QStringLiteral("Description     Real part     Imag part     Magnitude     Angle");
  ASSERT_EQ(heading.size(), 63);
  EXPECT_EQ(s(StackReport(st.rows())), s(heading + "\r\n" + QString(63, '_') + "\r\n\r\n"));
}

TEST(StackReport, ColumnsWidenForLongTextsAndEmptyDescriptionsStillShow) {
  LocaleGuard locale;
  Stack st;
  push(st, "twenty characters ab", 1.23456789e10, 0);
  push(st, "", 2, 0);
  const QString text = StackReport(st.rows());
  const QStringList lines = text.split(QStringLiteral("\r\n"));
  ASSERT_EQ(lines.size(), 6);
  EXPECT_EQ(s(lines[0]), s("Description" + QString(14, ' ') + "Real part" + QString(7, ' ') + "Imag part" +
                           QString(7, ' ') + "Magnitude" + QString(7, ' ') + "Angle"));
  EXPECT_EQ(s(lines[1]), std::string(lines[0].size(), '_'));
  EXPECT_EQ(s(lines[2]), "");
  EXPECT_EQ(s(lines[3]), s("twenty characters ab" + QString(5, ' ') + "1.23457E+10" + QString(5, ' ') + "0" +
                           QString(15, ' ') + "1.23457E+10" + QString(5, ' ') + "0"));
  EXPECT_EQ(s(lines[4]), s(QString(25, ' ') + "2" + QString(15, ' ') + "0" + QString(15, ' ') + "2" +
                           QString(15, ' ') + "0"));
  EXPECT_EQ(s(lines[5]), "");
}
