#include "circuit_fixture.h"
#include "mesh/dc/circuit_file.h"
#include "mesh/dc/loop_solver.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace mesh;
using mesh::testing::addElement;
using mesh::testing::addLoop;

namespace {
const char* kTwoLoops =
    "2\r\n40,40,200,200,1,7,1\r\n200,40,360,200,1,8,2\r\n5\r\n"
    "40,120,1,10\r\n120,40,6,2\r\n200,120,5,4\r\n280,40,6,3\r\n360,120,2,5\r\n";

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& text) {
  const QString path = dir.filePath(name);
  QFile f(path);
  f.open(QIODevice::WriteOnly);
  f.write(text);
  return path;
}
}  // namespace

TEST(CircuitFile, WritesTheTwoLoopExample) {
  CircuitState c;
  mesh::testing::buildTwoLoops(c);
  EXPECT_EQ(CircuitFileText(c), QByteArray(kTwoLoops));
}

TEST(CircuitFile, ReadsAnyLineSplitLeadingZerosAndExponents) {
  CircuitFileData d;
  ASSERT_TRUE(ParseCircuitText("1\n40, 40,200\n200,-1,0,1\n1\n40,120,1,.5\n", dcVariant(), d));
  ASSERT_EQ(d.loops.size(), 1);
  EXPECT_EQ(d.loops[0].direction, -1);
  EXPECT_EQ(d.loops[0].colour, 0);
  EXPECT_EQ(d.elements[0].value, 0.5f);
  ASSERT_TRUE(ParseCircuitText("1\r\n4E1,40,2e2,200,1,7,1\r\n\r\n1\r\n40,120,1,1E-3\r\n", dcVariant(), d));
  EXPECT_EQ(d.loops[0].x1, 40);
  EXPECT_EQ(d.elements[0].value, 0.001f);
  ASSERT_TRUE(ParseCircuitText("0\n0\n", dcVariant(), d));
  EXPECT_TRUE(d.loops.isEmpty());
}

TEST(CircuitFile, RefusesBadFiles) {
  const struct { const char* name; const char* text; } bad[] = {
      {"empty", ""},
      {"ends early", "2\n40,40,200,200,1,7,1\n"},
      {"not a number", "1\n40,40,200,x,1,7,1\n0\n"},
      {"eight loops", "8\n"},
      {"negative count", "-1\n0\n"},
      {"41 elements", "0\n41\n"},
      {"colour 15", "1\n40,40,200,200,1,15,1\n0\n"},
      {"numbers twice", "2\n40,40,200,200,1,7,1\n200,40,360,200,1,8,1\n0\n"},
      {"number beyond n", "1\n40,40,200,200,1,7,2\n0\n"},
      {"x1 = x2", "1\n40,40,40,200,1,7,1\n0\n"},
      {"y1 > y2", "1\n40,200,200,40,1,7,1\n0\n"},
      {"direction 0", "1\n40,40,200,200,0,7,1\n0\n"},
      {"kind 7 in DC", "1\n40,40,200,200,1,7,1\n1\n40,120,7,1\n"},
      {"kind 0", "1\n40,40,200,200,1,7,1\n1\n40,120,0,1\n"},
      {"value beyond single", "1\n40,40,200,200,1,7,1\n1\n40,120,5,1e39\n"},
      {"empty field", "1\n40,,200,200,1,7,1\n0\n"},
      // coordinates no window can show, which Center could not bring back
      {"corner far right", "1\n40,40,16392,200,1,7,1\n0\n"},
      {"corner far up", "1\n40,-16392,200,200,1,7,1\n0\n"},
      {"corner at 1e30", "1\n1e30,40,2e30,200,1,7,1\n0\n"},
      {"element far off", "1\n40,40,200,200,1,7,1\n1\n40,-20000,1,1\n"},
  };
  for (const auto& k : bad) {
    CircuitFileData d;
    EXPECT_FALSE(ParseCircuitText(k.text, dcVariant(), d)) << k.name;
  }
}

TEST(CircuitFile, EveryFileThatOpensIsSolvedCentredSavedAndOpensAgain) {
  const char* files[] = {
      kTwoLoops,
      "1\n40, 40,200\n200,-1,0,1\n1\n40,120,1,.5\n",
      "1\r\n4E1,40,2e2,200,1,7,1\r\n\r\n1\r\n40,120,1,1E-3\r\n",
      "0\n0\n",
      "1\n12000,-16000,16384,16384,1,7,1\n1\n12000,0,1,4.7\n",
  };
  QTemporaryDir dir;
  for (const char* file : files) {
    SCOPED_TRACE(file);
    CircuitState c;
    ASSERT_TRUE(OpenCircuitFile(c, writeFile(dir, "in.dc", file)));
    BuildLoopEquations(c);
    SolveLoopSystem(c, c.LoopCount);
    c.CenterCircuit(635, 40, 300);
    const QString first = dir.filePath("first.dc");
    ASSERT_TRUE(SaveCircuitFile(c, first));
    CircuitState again;
    ASSERT_TRUE(OpenCircuitFile(again, first));
    EXPECT_FALSE(CircuitChanged(again));
    EXPECT_EQ(CircuitFileText(again), CircuitFileText(c));
  }
}

TEST(CircuitFile, AFailedOpenChangesNothing) {
  QTemporaryDir dir;
  CircuitState c;
  mesh::testing::buildTwoLoops(c);
  c.FileName = QStringLiteral("/old.dc");
  const QByteArray before = CircuitFileText(c);
  EXPECT_FALSE(OpenCircuitFile(c, writeFile(dir, "bad.dc", "2\n40,40,200,200,1,7,1\n")));
  EXPECT_FALSE(OpenCircuitFile(c, dir.filePath("missing.dc")));
  EXPECT_EQ(CircuitFileText(c), before);
  EXPECT_EQ(c.FileName, "/old.dc");
  EXPECT_EQ(WindowCaption(c), "Halvick - /old.dc");
}

TEST(CircuitFile, ReadsNoFurtherThanAnyCircuitCanReach) {
  QTemporaryDir dir;
  const QByteArray circuit = "1\r\n40,40,200,200,1,7,1\r\n0\r\n";
  // Blanks around a value are allowed, so only the limit refuses the second file.
  const QByteArray blanks(kCircuitFileReadLimit, ' ');
  CircuitFileData d;
  EXPECT_TRUE(ReadCircuitFile(writeFile(dir, "tail.dc", circuit + blanks + "junk"), dcVariant(), d));
  EXPECT_FALSE(ReadCircuitFile(writeFile(dir, "far.dc", blanks + circuit), dcVariant(), d));
}

TEST(CircuitFile, SavedCircuitReadsBackAndIsUnchanged) {
  QTemporaryDir dir;
  CircuitState c;
  mesh::testing::buildThreeLoops(c);
  c.Elements[2].value = 4.7f;
  c.Elements[3].value = 1.0f / 3.0f;
  EXPECT_TRUE(CircuitChanged(c));  // untitled
  EXPECT_EQ(WindowCaption(c), "Halvick - [untitled]");
  const QString path = dir.filePath("three.dc");
  ASSERT_TRUE(SaveCircuitFile(c, path));
  EXPECT_EQ(c.FileName, path);
  EXPECT_FALSE(CircuitChanged(c));

  CircuitState back;
  ASSERT_TRUE(OpenCircuitFile(back, path));
  EXPECT_EQ(CircuitFileText(back), CircuitFileText(c));
  EXPECT_FALSE(CircuitChanged(back));
  EXPECT_FALSE(back.UndoAvailable);

  c.Loops[1].x1 -= 8;
  EXPECT_TRUE(CircuitChanged(c));
  c.Loops[1].x1 += 8;
  c.Elements[2].value = 4.71f;
  EXPECT_TRUE(CircuitChanged(c));
  QFile::remove(path);
  EXPECT_TRUE(CircuitChanged(c));  // the saved file is gone
}

TEST(CircuitFile, EmptyCircuitIsNeverChanged) {
  CircuitState c;
  EXPECT_FALSE(CircuitChanged(c));
  addLoop(c, 40, 40, 200, 200);
  EXPECT_TRUE(CircuitChanged(c));
}

TEST(CircuitFile, LoopsInLaterSlotsAreWrittenInSlotOrderAndReadBackPacked) {
  QTemporaryDir dir;
  CircuitState c;
  for (int k = 0; k < 5; ++k) addLoop(c, 40.0f + 200 * k, 40, 200.0f + 200 * k, 200);
  c.EraseLoop(1);
  c.EraseLoop(2);
  c.EraseLoop(4);
  ASSERT_EQ(c.Loops[3].number, 1);
  ASSERT_EQ(c.Loops[5].number, 2);
  const QString path = dir.filePath("slots.dc");
  ASSERT_TRUE(SaveCircuitFile(c, path));
  CircuitState back;
  addLoop(back, 0, 0, 80, 80);
  addLoop(back, 0, 80, 80, 160);
  addLoop(back, 0, 160, 80, 240);
  addElement(back, 0, 40, kResistorV, 1);
  ASSERT_TRUE(OpenCircuitFile(back, path));
  EXPECT_EQ(back.LoopCount, 2);
  EXPECT_EQ(back.Loops[1].x1, 440);
  EXPECT_EQ(back.Loops[1].number, 1);
  EXPECT_EQ(back.Loops[2].x1, 840);
  EXPECT_FALSE(back.Loops[3].inUse());
  EXPECT_EQ(back.elementsInUse(), 0);
  EXPECT_EQ(back.FileName, path);
}

TEST(CircuitFile, AFailedSaveLeavesTheOldFile) {
  QTemporaryDir dir;
  CircuitState c;
  mesh::testing::buildTwoLoops(c);
  EXPECT_FALSE(SaveCircuitFile(c, dir.filePath("no/such/folder/x.dc")));
  EXPECT_TRUE(c.FileName.isEmpty());
}
