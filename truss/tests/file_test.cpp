#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "truss/core/truss_file.h"
#include "truss/core/truss_session.h"
#include "truss_fixtures.h"

namespace truss {
namespace {

using testing::triangleTruss;

const char* const kTriangleFile =
    "Gantrel 5\r\n#TRUE#,#TRUE#,#TRUE#,#TRUE#\r\n0\r\n20\r\n2\r\n0.5\r\n0\r\n0.5\r\n1000\r\n4\r\n"
    "2\r\n2,2,1\r\n\"A\",\"B\"\r\n10,2,5\r\n\"C\"\r\n"
    "3\r\n2,2,10,2,\"D\",\"D\"\r\n2,2,6,5,\"E\",\"E\"\r\n10,2,6,5,\"F\",\"F\"\r\n"
    "1\r\n6,5,0,-1000\r\n"
    "3\r\n2,2,\"1\"\r\n10,2,\"2\"\r\n6,5,\"3\"\r\n";

QByteArray replaced(const char* text, const char* from, const char* to) {
  QByteArray b(text);
  b.replace(from, to);
  return b;
}

void writeFile(const QString& path, const QByteArray& data) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(data);
}

QByteArray readFile(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

TEST(TrussFile, WritesTheCurrentLayout) {
  TrussModel m = triangleTruss();
  EXPECT_EQ(TrussFileText(m), QByteArray(kTriangleFile));
}

TEST(TrussFile, JointsAreWrittenInNameOrderAndOnlyLiveObjects) {
  TrussModel m = triangleTruss();
  m.label(m.joint(1).Label).caption = "z";
  m.addMember(20, 20, 21, 21);
  m.eraseMember(4);
  m.addSupport(6, 3, 3);
  m.eraseSupport(3);
  m.addForce(2, 2, 5, 5);
  m.eraseForce(2);
  const QByteArray text = TrussFileText(m);
  EXPECT_TRUE(text.endsWith("3\r\n10,2,\"2\"\r\n6,5,\"3\"\r\n2,2,\"z\"\r\n")) << text.toStdString();
  EXPECT_TRUE(text.contains("\r\n2\r\n2,2,1\r\n")) << "two supports";
  EXPECT_TRUE(text.contains("\r\n3\r\n2,2,10,2")) << "three members";
  EXPECT_TRUE(text.contains("\r\n1\r\n6,5,0,-1000\r\n")) << "one force";
  EXPECT_EQ(TrussFileText(m), text);  // saving twice writes the same file
}

TEST(TrussFile, ReadsBackWhatWasWritten) {
  TrussModel m = triangleTruss();
  m.Settings.ShowGrid = false;
  m.Settings.MinX = -1.5f;
  m.Settings.GridSpacingX = 0.1f;
  m.Settings.ForcePerRulerUnit = 333.3f;
  m.Settings.SigFigs = 6;
  m.support(2).Type = 6;
  m.addSupport(2, 0.1f, 0.7f);  // a clamp: two names
  m.addForce(0.1f, 0.7f, 1e-7f, 12345.678f);
  m.CheckJoints();
  m.label(m.support(3).Label1).caption = "Rx, left";
  m.label(m.support(3).Label2).caption = QString::fromUtf8("R\u00e9");
  const QByteArray text = TrussFileText(m);
  TrussSettings other;
  other.FontSize = 14;
  const TrussReadResult r = ParseTrussFile(text, other, DrawingRect());
  ASSERT_TRUE(r.ok);
  const TrussModel& b = r.model;
  EXPECT_FALSE(b.Settings.ShowGrid);
  EXPECT_TRUE(b.Settings.ShowRulers && b.Settings.SnapToGrid && b.Settings.SnapToObject);
  EXPECT_EQ(b.Settings.MinX, -1.5f);
  EXPECT_EQ(b.Settings.GridSpacingX, 0.1f);
  EXPECT_EQ(b.Settings.ForcePerRulerUnit, 333.3f);
  EXPECT_EQ(b.Settings.SigFigs, 6);
  EXPECT_EQ(b.Settings.FontSize, 14);  // not in the file
  ASSERT_EQ(b.nSupports(), 3);
  EXPECT_EQ(b.support(2).Type, 6);
  EXPECT_EQ(b.caption(b.support(3).Label2), QString::fromUtf8("R\u00e9"));
  EXPECT_EQ(b.caption(b.support(3).Label1), "Rx, left");
  ASSERT_EQ(b.nForces(), 2);
  EXPECT_EQ(b.force(2).Fx, 1e-7f);
  EXPECT_EQ(b.force(2).Fy, 12345.678f);
  EXPECT_EQ(b.nJoints(), m.nJoints());
  TrussModel again = r.model;
  EXPECT_EQ(TrussFileText(again), text);
  EXPECT_FALSE(TrussDiffersFromText(again, text));
}

TEST(TrussFile, ReaderTakesOtherLineEndsAndNumberForms) {
  QByteArray lf = replaced(kTriangleFile, "\r\n", "\n");
  lf.replace("\n0.5\n0\n0.5\n", "\n.5\n0\n5E-1\n");
  const TrussReadResult r = ParseTrussFile(lf, TrussSettings(), DrawingRect());
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.model.Settings.GridSpacingX, 0.5f);
  EXPECT_EQ(r.model.Settings.GridSpacingY, 0.5f);
  EXPECT_EQ(r.model.nMembers(), 3);
  EXPECT_EQ(r.model.caption(r.model.joint(3).Label), "3");
}

TEST(TrussFile, SingleByteNamesOfOlderFilesReadAsWindows1252) {
  const QByteArray text = replaced(kTriangleFile, "\"C\"", "\"\x96\xe9\x80\"");
  const TrussReadResult r = ParseTrussFile(text, TrussSettings(), DrawingRect());
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.model.caption(r.model.support(2).Label1), QString::fromUtf8("\u2013\u00e9\u20ac"));
}

TEST(TrussFile, OlderLayoutWithHatchIntervals) {
  const QByteArray old =
      "anything\r\n0\r\n20\r\n10\r\n0.5\r\n0\r\n99\r\n99\r\n0.25\r\n500\r\n5\r\n"
      "0\r\n1\r\n0,0,3,4,\"AB\",\"AB\"\r\n0\r\n0\r\n";
  TrussSettings current;
  current.ShowGrid = false;
  current.SnapToObject = false;
  const TrussReadResult r = ParseTrussFile(old, current, DrawingRect());
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.model.Settings.HatchSpacing, 2);
  EXPECT_EQ(r.model.Settings.GridSpacingY, 0.25f);
  EXPECT_EQ(r.model.Settings.ForcePerRulerUnit, 500);
  EXPECT_EQ(r.model.Settings.SigFigs, 5);
  EXPECT_FALSE(r.model.Settings.ShowGrid);  // the switches keep their values
  EXPECT_FALSE(r.model.Settings.SnapToObject);
  EXPECT_TRUE(r.model.Settings.ShowRulers);
  ASSERT_EQ(r.model.nMembers(), 1);
  EXPECT_EQ(r.model.caption(r.model.member(1).Label1), "AB");
  EXPECT_EQ(r.model.nJoints(), 2);  // rebuilt from the member, unnamed
  EXPECT_EQ(r.model.caption(r.model.joint(1).Label), kUnnamed);
}

TEST(TrussFile, JointNamesOnlyWhereARebuiltJointStands) {
  QByteArray text = replaced(kTriangleFile, "3\r\n2,2,\"1\"\r\n10,2,\"2\"\r\n6,5,\"3\"\r\n",
                             "3\r\n2,2,\"1\"\r\n10,2.5,\"2\"\r\n6,5,\"3\"\r\n");
  const TrussReadResult r = ParseTrussFile(text, TrussSettings(), DrawingRect());
  ASSERT_TRUE(r.ok);
  ASSERT_EQ(r.model.nJoints(), 3);
  QStringList names;
  for (const TrussJoint& j : r.model.Joints) names << r.model.caption(j.Label);
  EXPECT_EQ(names, QStringList({"1", kUnnamed, "3"}));
}

TEST(TrussFile, BadFilesAreRefused) {
  struct Case {
    const char* name;
    QByteArray data;
  };
  const Case cases[] = {
      {"empty", ""},
      {"cut short", QByteArray(kTriangleFile).left(120)},
      {"joint missing", replaced(kTriangleFile, "6,5,\"3\"\r\n", "")},
      {"not a number", replaced(kTriangleFile, "10,2,5", "10,x,5")},
      {"support type 9", replaced(kTriangleFile, "10,2,5", "10,2,9")},
      {"support type 0", replaced(kTriangleFile, "2,2,1\r\n", "2,2,0\r\n")},
      {"type not whole", replaced(kTriangleFile, "10,2,5", "10,2,5.5")},
      {"member without length", replaced(kTriangleFile, "2,2,6,5,\"E\"", "6,5,6,5,\"E\"")},
      {"maximum x not above minimum", replaced(kTriangleFile, "\r\n0\r\n20\r\n", "\r\n20\r\n20\r\n")},
      {"hatch spacing 0", replaced(kTriangleFile, "\r\n20\r\n2\r\n", "\r\n20\r\n0\r\n")},
      {"grid spacing 0", replaced(kTriangleFile, "\r\n0\r\n0.5\r\n1000", "\r\n0\r\n0\r\n1000")},
      {"force per unit negative", replaced(kTriangleFile, "\r\n1000\r\n4\r\n", "\r\n-1000\r\n4\r\n")},
      {"significant figures 9", replaced(kTriangleFile, "\r\n1000\r\n4\r\n", "\r\n1000\r\n9\r\n")},
      {"value beyond single", replaced(kTriangleFile, "6,5,0,-1000", "6,5,0,-1e60")},
      {"negative count", replaced(kTriangleFile, "\r\n1\r\n6,5,0,-1000", "\r\n-1\r\n6,5,0,-1000")},
      {"unclosed quote", replaced(kTriangleFile, "\"C\"", "\"C")},
      {"name unquoted", replaced(kTriangleFile, "\"C\"", "C")},
      {"flag not a boolean", replaced(kTriangleFile, "#TRUE#,#TRUE#,#TRUE#,#TRUE#", "#TRUE#,#TRUE#,1,#TRUE#")},
      {"older layout without hatch intervals",
       "x\r\n0\r\n20\r\n0\r\n0.5\r\n0\r\n0\r\n0\r\n0.5\r\n1000\r\n4\r\n0\r\n0\r\n0\r\n0\r\n"},
      {"another program's file", "2\r\n40,40,200,200,1,7,1\r\n200,40,360,200,1,8,2\r\n0\r\n"},
  };
  for (const Case& c : cases) EXPECT_FALSE(ParseTrussFile(c.data, TrussSettings(), DrawingRect()).ok) << c.name;
}

TEST(TrussFile, EveryFileThatOpensGoesThroughTheStepsAndSavesAndOpensAgain) {
  const QByteArray files[] = {
      kTriangleFile,
      replaced(kTriangleFile, "\r\n", "\n"),
      replaced(kTriangleFile, "\"C\"", "\"\x96\xe9\x80\""),
      "anything\r\n0\r\n20\r\n10\r\n0.5\r\n0\r\n99\r\n99\r\n0.25\r\n500\r\n5\r\n"
      "0\r\n1\r\n0,0,3,4,\"AB\",\"AB\"\r\n0\r\n0\r\n",
      replaced(kTriangleFile, "3\r\n2,2,\"1\"\r\n10,2,\"2\"\r\n6,5,\"3\"\r\n", "3\r\n2,2,\"1\"\r\n10,2.5,\"2\"\r\n6,5,\"3\"\r\n"),
  };
  for (const QByteArray& file : files) {
    SCOPED_TRACE(file.left(40).toStdString());
    TrussSession s;
    TrussReadResult r = ParseTrussFile(file, s.model.Settings, s.Pix);
    ASSERT_TRUE(r.ok);
    s.model = std::move(r.model);
    s.EnterStep2();
    s.EnterStep3();
    const QByteArray saved = TrussFileText(s.model);
    TrussReadResult again = ParseTrussFile(saved, TrussSettings(), DrawingRect());
    ASSERT_TRUE(again.ok);
    EXPECT_EQ(TrussFileText(again.model), saved);
    EXPECT_FALSE(TrussDiffersFromText(again.model, saved));
  }
}

class TrussFileOnDisk : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
};

TEST_F(TrussFileOnDisk, FailedReadKeepsThePreviousTrussAndFile) {
  writeFile(path("good.trs"), kTriangleFile);
  writeFile(path("bad.trs"), replaced(kTriangleFile, "10,2,5", "10,2,12"));
  TrussSession s;
  ASSERT_TRUE(ReadTrussFile(s, path("good.trs")).ok);
  EXPECT_EQ(s.CurrentFile, path("good.trs"));
  EXPECT_EQ(s.CurrentStep, 1);
  s.CurrentStep = 2;
  RenameLabel(s.model, s.model.member(1).Label1, "renamed");

  const FileOutcome bad = ReadTrussFile(s, path("bad.trs"));
  EXPECT_FALSE(bad.ok);
  EXPECT_EQ(bad.message, "Unable to read file.  Keeping previous values.");
  EXPECT_EQ(s.CurrentFile, path("good.trs"));
  EXPECT_EQ(s.caption(), "Gantrel - " + path("good.trs"));
  EXPECT_EQ(s.CurrentStep, 2);
  EXPECT_EQ(s.model.caption(s.model.member(1).Label1), "renamed");
  EXPECT_EQ(s.model.nMembers(), 3);

  EXPECT_FALSE(ReadTrussFile(s, path("missing.trs")).ok);
  EXPECT_EQ(s.model.nMembers(), 3);
  // A file is read no further than its first megabyte: a truss whose text is
  // longer parses whole, but is refused when opened.
  TrussModel many;
  for (int i = 0; i < 30000; ++i) {
    const float y = 1.234567f + 0.001f * static_cast<float>(i);
    many.addMember(-1.234567f, y, 12.34567f, -y);
  }
  const QByteArray manyText = TrussFileText(many);
  ASSERT_GT(manyText.size(), kTrussFileReadLimit);
  EXPECT_TRUE(ParseTrussFile(manyText, TrussSettings(), DrawingRect()).ok);
  writeFile(path("huge.trs"), manyText);
  EXPECT_FALSE(ReadTrussFile(s, path("huge.trs")).ok);
  EXPECT_EQ(s.model.nMembers(), 3);
  // The next save still writes the truss in memory over the good file, whole.
  EXPECT_TRUE(SaveTrussFile(s).ok);
  EXPECT_TRUE(readFile(path("good.trs")).contains("\"renamed\",\"renamed\""));
  // A truss whose file could not be read back is not saved over the good one.
  const QByteArray good = readFile(path("good.trs"));
  s.model = many;
  EXPECT_FALSE(SaveTrussFile(s).ok);
  EXPECT_EQ(readFile(path("good.trs")), good);
}

TEST_F(TrussFileOnDisk, PointsThePicturesCannotDrawAreNotRead) {
  writeFile(path("good.trs"), kTriangleFile);
  TrussSession s;
  ASSERT_TRUE(ReadTrussFile(s, path("good.trs")).ok);
  const QByteArray before = TrussFileText(s.model);
  const char* const far[][2] = {
      {"10,2,5", "1e20,2,5"},                  // a support
      {"2,2,6,5,", "2,2,6,-1E+20,"},           // a member end
      {"6,5,0,-1000", "-3e19,5,0,-1000"},      // where a force acts
      {"6,5,0,-1000", "6,5,0,-1e20"},          // a force's tip
      {"6,5,0,-1000", "6,5,2.0001e7,-1000"},   // the tip just out of reach
  };
  for (const auto& f : far) {
    writeFile(path("far.trs"), replaced(kTriangleFile, f[0], f[1]));
    const FileOutcome out = ReadTrussFile(s, path("far.trs"));
    EXPECT_FALSE(out.ok) << f[1];
    EXPECT_EQ(out.message, kReadFailedMessage) << f[1];
    EXPECT_EQ(s.CurrentFile, path("good.trs"));
    EXPECT_EQ(TrussFileText(s.model), before) << f[1];
  }
  // Far outside the rulers but within reach still opens.
  writeFile(path("far.trs"), replaced(kTriangleFile, "6,5,0,-1000", "6,5,1.9e7,-1000"));
  EXPECT_TRUE(ReadTrussFile(s, path("far.trs")).ok);
}

// Whatever opens can be saved and opened again, up to the reader's limit.
TEST_F(TrussFileOnDisk, ATrussThatOpensIsSavedAndOpensAgain) {
  TrussModel big;
  for (int i = 0; i < 8000; ++i) {
    const float y = 1.234567f + 0.001f * static_cast<float>(i);
    big.addMember(-1.234567f, y, 12.34567f, -y);
  }
  big.CheckJoints();
  const QByteArray jointCount = "\r\n" + QByteArray::number(big.nJoints()) + "\r\n";
  auto withoutJoints = [&](const QByteArray& t) { return t.left(t.lastIndexOf(jointCount) + 2) + "0\r\n"; };
  // The text of `big` a few bytes under the limit, by a long first name.
  auto nearTheLimit = [&](bool joints) {
    TrussModel m = big;
    const qint64 room = kTrussFileReadLimit - 10 - (joints ? TrussFileText(m) : withoutJoints(TrussFileText(m))).size();
    const QString name = QString(static_cast<int>(room / 2), QLatin1Char('n'));
    m.label(m.member(1).Label1).caption = m.label(m.member(1).Label2).caption = name;
    const QByteArray t = TrussFileText(m);
    return joints ? t : withoutJoints(t);
  };
  // More joints than the reader counts, in a short file: 16,384 members apart.
  QByteArray manyJoints = "Gantrel 5\r\n#TRUE#,#TRUE#,#TRUE#,#TRUE#\r\n0\r\n20\r\n2\r\n0.5\r\n0\r\n0.5\r\n1000\r\n4\r\n0\r\n16384\r\n";
  for (int i = 0; i < 16384; ++i)
    manyJoints += QByteArray::number(i) + ",7," + QByteArray::number(i) + ",8,\"\",\"\"\r\n";
  manyJoints += "0\r\n0\r\n";
  struct Case {
    const char* name;
    QByteArray text;
    bool opens;
  };
  const Case cases[] = {{"the writer's text just under the limit", nearTheLimit(true), true},
                        {"joints left out, rebuilt beyond the limit", nearTheLimit(false), false},
                        {"more joints than a file counts", manyJoints, false}};
  for (const Case& c : cases) {
    ASSERT_LE(c.text.size(), kTrussFileReadLimit) << c.name;
    writeFile(path("t.trs"), c.text);
    TrussSession s;
    s.model = triangleTruss();
    const FileOutcome opened = ReadTrussFile(s, path("t.trs"));
    EXPECT_EQ(opened.ok, c.opens) << c.name;
    if (!opened.ok) {
      EXPECT_EQ(opened.message, kReadFailedMessage) << c.name;
      EXPECT_EQ(s.model.liveMembers(), 3) << c.name;
      continue;
    }
    s.CurrentFile = path("again.trs");
    ASSERT_TRUE(SaveTrussFile(s).ok) << c.name;
    TrussSession again;
    ASSERT_TRUE(ReadTrussFile(again, path("again.trs")).ok) << c.name;
    EXPECT_EQ(TrussFileText(again.model), readFile(path("again.trs"))) << c.name;
  }
}

TEST_F(TrussFileOnDisk, SaveFailureLeavesNoFileAndSaysWhere) {
  TrussSession s;
  s.model = triangleTruss();
  s.CurrentFile = path("no/such/folder/t.trs");
  const FileOutcome out = SaveTrussFile(s);
  EXPECT_FALSE(out.ok);
  EXPECT_EQ(out.message, "Error in mnuFileSave attempting to save file " + s.CurrentFile);
  EXPECT_EQ(out.icon, platform::MessageIcon::None);
  EXPECT_FALSE(QFile::exists(s.CurrentFile));
}

TEST_F(TrussFileOnDisk, ErasedObjectsReadBackAsCompactSlots) {
  TrussSession s;
  s.model = triangleTruss();
  s.model.eraseMember(1);
  s.CurrentFile = path("t.trs");
  ASSERT_TRUE(SaveTrussFile(s).ok);
  TrussSession r;
  ASSERT_TRUE(ReadTrussFile(r, path("t.trs")).ok);
  ASSERT_EQ(r.model.nMembers(), 2);
  EXPECT_TRUE(r.model.member(1).visible && r.model.member(2).visible);
  EXPECT_EQ(r.model.caption(r.model.member(1).Label1), "E");
}

TEST_F(TrussFileOnDisk, TrussChanged) {
  TrussSession s;
  // Empty: never changed, even with a file that holds objects.
  writeFile(path("t.trs"), kTriangleFile);
  s.CurrentFile = path("t.trs");
  EXPECT_FALSE(TrussChanged(s));
  s.CurrentFile.clear();
  s.model = triangleTruss();
  EXPECT_TRUE(TrussChanged(s));  // never saved

  s.CurrentFile = path("t.trs");
  ASSERT_TRUE(SaveTrussFile(s).ok);
  EXPECT_FALSE(TrussChanged(s));
  s.model.Settings.SigFigs = 7;
  s.model.Settings.ShowGrid = false;
  s.model.Settings.MaxX = 50;
  EXPECT_FALSE(TrussChanged(s));  // settings take no part

  struct Change {
    const char* name;
    std::function<void(TrussModel&)> apply;
  };
  const Change changes[] = {
      {"coordinate", [](TrussModel& m) { m.member(2).X2 = 6.5f; }},
      {"force value", [](TrussModel& m) { m.force(1).Fy = -999.9f; }},
      {"member name", [](TrussModel& m) { m.label(m.member(3).Label1).caption = "f"; }},
      {"reaction name", [](TrussModel& m) { m.label(m.support(1).Label2).caption = "By"; }},
      {"joint name", [](TrussModel& m) { m.label(m.joint(2).Label).caption = "9"; }},
      {"support type", [](TrussModel& m) { m.support(2).Type = 6; }},
      {"erased force", [](TrussModel& m) { m.eraseForce(1); }},
      {"new member", [](TrussModel& m) { m.addMember(0, 0, 1, 1); }},
  };
  for (const Change& c : changes) {
    TrussSession changed = s;
    c.apply(changed.model);
    EXPECT_TRUE(TrussChanged(changed)) << c.name;
  }

  // Read errors count as changes: the file gone, or in the older layout.
  writeFile(path("old.trs"), "x\r\n0\r\n20\r\n10\r\n0.5\r\n0\r\n0\r\n0\r\n0.5\r\n1000\r\n4\r\n0\r\n0\r\n0\r\n0\r\n");
  TrussSession old;
  ASSERT_TRUE(ReadTrussFile(old, path("old.trs")).ok);
  old.model.addForce(1, 1, 1, 1);
  old.model.CheckJoints();
  ASSERT_TRUE(WriteTrussFile(old.model, path("old-copy.trs")));
  writeFile(path("old.trs"), "x\r\n0\r\n20\r\n10\r\n0.5\r\n0\r\n0\r\n0\r\n0.5\r\n1000\r\n4\r\n0\r\n0\r\n1\r\n1,1,1,1\r\n1\r\n1,1,\"[ ]\"\r\n");
  EXPECT_TRUE(TrussChanged(old));
  old.CurrentFile = path("old-copy.trs");
  EXPECT_FALSE(TrussChanged(old));
  QFile::remove(path("old-copy.trs"));
  EXPECT_TRUE(TrussChanged(old));
}

}  // namespace
}  // namespace truss
