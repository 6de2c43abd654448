// The *.nod file: reading, writing, refusing bad files and the change test.
#include "nodal/editor/circuit_file.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace nodal;

namespace {

const char* Sample =
    "7\r\n0,0,48,0\r\n48,0,96,0\r\n96,0,96,64\r\n96,64,48,64\r\n48,64,0,64\r\n0,64,0,0\r\n48,0,48,64\r\n"
    "3\r\n0,32,1,10\r\n48,32,5,100\r\n96,32,5,200\r\n2\r\n\"A\",\"A\",48,0\r\n\"0\",\"0\",48,64\r\n";

void WriteText(const QString& path, const QByteArray& text) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(text);
}

}  // namespace

TEST(CircuitFile, SampleReadsAndWritesBackByteForByte) {
  const auto d = ParseCircuitText(Sample);
  ASSERT_TRUE(d);
  Circuit c;
  ApplyCircuitFile(c, *d);
  EXPECT_EQ(c.WireCount, 7);
  EXPECT_EQ(c.ElementCount, 3);
  EXPECT_EQ(c.Elements[3].Value, 200);
  EXPECT_EQ(c.NodeCount, 2);
  EXPECT_EQ(c.Nodes[1].Name, "A");
  EXPECT_EQ(c.Nodes[2].Y, 64);
  EXPECT_EQ(CircuitFileText(c), QByteArray(Sample));
}

TEST(CircuitFile, ReaderTakesFieldsWhateverTheirLines) {
  // Fields split over lines, LF endings, ".5" without a leading zero, a comma
  // inside a quoted name, the first copy of a name ignored, trailing text ignored.
  const QByteArray text =
      "1\n0,0\n64,0\n1,32,0,6,.5\n1\n\"x\",\"a,b\",\n0,0\ntrailing words";
  const auto d = ParseCircuitText(text);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->wires.size(), 1);
  EXPECT_EQ(d->wires[0].X2, 64);
  EXPECT_EQ(d->elements[0].Value, 0.5f);
  EXPECT_EQ(d->nodes[0].Name, "a,b");
  // Names are UTF-8; a byte that is not (an older file's code page) reads as Latin-1.
  const auto names = ParseCircuitText("0\n0\n2\n\"V\xc3\xa9\",\"V\xc3\xa9\",0,0\n\"V\xe9\",\"V\xe9\",8,0\n");
  ASSERT_TRUE(names);
  EXPECT_EQ(names->nodes[0].Name, QStringLiteral("V\u00e9"));
  EXPECT_EQ(names->nodes[1].Name, QStringLiteral("V\u00e9"));
}

TEST(CircuitFile, BadFilesAreRefusedWhole) {
  const struct {
    const char* name;
    QByteArray text;
  } bad[] = {
      {"empty", ""},
      {"too many wires", "101\n"},
      {"count not a number", "x\n"},
      {"negative count", "-1\n"},
      {"wire field not a number", "1\n0,0,a,0\n0\n0\n"},
      {"ends early", "2\n0,0,8,0\n"},
      {"kind 0", "1\n0,0,64,0\n1\n32,0,0,5\n0\n"},
      {"kind 11", "1\n0,0,64,0\n1\n32,0,11,5\n0\n"},
      {"kind not whole", "1\n0,0,64,0\n1\n32,0,2.5,5\n0\n"},
      {"too many elements", "0\n61\n"},
      {"too many nodes", "0\n0\n21\n"},
      {"value beyond a single", "1\n0,0,64,0\n1\n32,0,6,1e39\n0\n"},
      {"unclosed name", "0\n0\n1\n\"A,\"A\n"},
      // names the file could not hold again
      {"unquoted name with a quote", "1\n0,0,64,0\n0\n1\nA,B\"C,0,0\n"},
      {"quote inside an unquoted name", "1\n0,0,64,0\n0\n1\n\"A\",x\"y\"z,0,0\n"},
  };
  for (const auto& k : bad) EXPECT_FALSE(ParseCircuitText(k.text).has_value()) << k.name;
  EXPECT_TRUE(ParseCircuitText("0\n0\n0\n").has_value()) << "an empty drawing";
}

TEST(CircuitFile, FailedLoadKeepsThePreviousCircuit) {
  QTemporaryDir dir;
  const QString bad = dir.filePath("bad.nod");
  WriteText(bad, "2\n0,0,64,0\n64,0,64,64\n1\n32,0,12,5\n0\n");
  Circuit c;
  ApplyCircuitFile(c, *ParseCircuitText(Sample));
  const QByteArray before = CircuitFileText(c);
  EXPECT_FALSE(LoadCircuitFile(c, bad));
  EXPECT_FALSE(LoadCircuitFile(c, dir.filePath("missing.nod")));
  EXPECT_EQ(CircuitFileText(c), before);
  EXPECT_EQ(ReadErrorMessage, "Unable to read file.  Keeping previous values.");
}

TEST(CircuitFile, LoadPacksElementsAndKeepsHigherSlotsFree) {
  QTemporaryDir dir;
  const QString path = dir.filePath("c.nod");
  Circuit c;
  c.AddWire(0, 0, 400, 0);
  for (int i = 0; i < 4; ++i) c.AddElement(ResistorHorizontal, 1.0f + i, 40.0f + 80 * i, 0);
  c.EraseElement(2);
  c.UndoEraseReady = false;
  ASSERT_TRUE(WriteCircuitFile(path, c));
  c.AddElement(ResistorHorizontal, 9, 360, 0);  // slot 2 again
  c.AddElement(ResistorHorizontal, 9, 380, 0);  // slot 5
  c.UndoEraseReady = true;
  ASSERT_TRUE(LoadCircuitFile(c, path));
  EXPECT_FALSE(c.UndoEraseReady);
  EXPECT_EQ(c.ElementCount, 5);
  EXPECT_EQ(c.Elements[2].Value, 3);
  EXPECT_EQ(c.Elements[4].Kind, 0);
  EXPECT_EQ(c.Elements[5].Kind, 0);
}

TEST(CircuitFile, ElementAcrossItsWireIsAligned) {
  Circuit c;
  ApplyCircuitFile(c, *ParseCircuitText("2\n0,0,64,0\n64,0,64,64\n3\n32,0,1,5\n64,32,6,2\n200,200,5,1\n0\n"));
  EXPECT_EQ(c.Elements[1].Kind, BatteryLeft);
  EXPECT_EQ(c.Elements[2].Kind, ResistorVertical);
  EXPECT_EQ(c.Elements[3].Kind, ResistorVertical) << "on no wire: kept";
}

TEST(CircuitFile, NumbersUseAPointInAnyLocale) {
  const QLocale previous;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  Circuit c;
  c.AddWire(0, 0, 64, 0);
  c.AddElement(ResistorHorizontal, 0.5f, 32, 0);
  c.AddElement(BatteryLeft, 1.2345678e-7f, 16, 0);
  const QByteArray text = CircuitFileText(c);
  QLocale::setDefault(previous);
  EXPECT_TRUE(text.contains("32,0,6,0.5\r\n")) << text.constData();
  Circuit back;
  ApplyCircuitFile(back, *ParseCircuitText(text));
  EXPECT_EQ(back.Elements[1].Value, 0.5f);
  EXPECT_EQ(back.Elements[2].Value, 1.2345678e-7f);
}

TEST(CircuitFile, ValuesAreDecimalUnlessVeryLargeOrSmall) {
  const struct {
    float value;
    const char* text;
  } cases[] = {{100000, "100000"},  {1e6f, "1000000"},         {9999999, "9999999"},   {1e7f, "1E+07"},
               {0.5f, "0.5"},       {1e-5f, "0.00001"},        {2.5e-6f, "2.5E-06"},   {-12.25f, "-12.25"},
               {3.4e38f, "3.4E+38"}, {1.5e-7f, "1.5E-07"}};
  for (const auto& k : cases) {
    Circuit c;
    c.AddWire(0, 0, 64, 0);
    c.AddElement(ResistorHorizontal, k.value, 32, 0);
    const QByteArray text = CircuitFileText(c);
    EXPECT_TRUE(text.contains(QByteArray("32,0,6,") + k.text + "\r\n")) << text.constData();
    const auto back = ParseCircuitText(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->elements[0].Value, k.value) << k.text;
  }
  // Files that wrote exponents in lower case still read.
  EXPECT_EQ(ParseCircuitText("1\n0,0,64,0\n1\n32,0,6,1e+05\n0\n")->elements[0].Value, 100000);
}

TEST(CircuitFile, ReadsNoFurtherThanTheLimit) {
  QTemporaryDir dir;
  const QString path = dir.filePath("big.nod");
  // A valid circuit followed by more text than is ever read.
  WriteText(path, QByteArray(Sample) + QByteArray(CircuitFileReadLimit, 'x'));
  EXPECT_TRUE(ReadCircuitFile(path).has_value());
  // Records that would run past the limit are not waited for.
  WriteText(path, "1\r\n" + QByteArray(CircuitFileReadLimit, ' ') + "0,0,64,0\r\n0\r\n0\r\n");
  EXPECT_FALSE(ReadCircuitFile(path).has_value());
}

TEST(CircuitFile, NeedFileSaveComparesWithTheSavedFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath("c.nod");
  Circuit c;
  EXPECT_FALSE(NeedFileSave(c, QString())) << "no wire never asks";
  ApplyCircuitFile(c, *ParseCircuitText(Sample));
  EXPECT_TRUE(NeedFileSave(c, QString())) << "untitled";
  ASSERT_TRUE(WriteCircuitFile(path, c));
  EXPECT_FALSE(NeedFileSave(c, path));

  Circuit moved = c;
  moved.Wires[1].X2 = 56;
  EXPECT_TRUE(NeedFileSave(moved, path));
  Circuit value = c;
  value.Elements[2].Value = 101;
  EXPECT_TRUE(NeedFileSave(value, path));
  Circuit renamed = c;
  renamed.Nodes[1].Name = "a";
  EXPECT_TRUE(NeedFileSave(renamed, path));
  EXPECT_TRUE(NeedFileSave(c, dir.filePath("deleted.nod")));
  WriteText(path, "garbage");
  EXPECT_TRUE(NeedFileSave(c, path));
}

TEST(CircuitFile, FailedSaveReportsFailure) {
  QTemporaryDir dir;
  Circuit c;
  ApplyCircuitFile(c, *ParseCircuitText(Sample));
  EXPECT_FALSE(WriteCircuitFile(dir.filePath("no/such/folder/c.nod"), c));
  EXPECT_FALSE(WriteCircuitFile(dir.path(), c)) << "a folder in the way";
  EXPECT_TRUE(QFileInfo(dir.path()).isDir());
  EXPECT_EQ(SaveErrorMessage("/tmp/c.nod"), "Error in mnuFileSave attempting to save file /tmp/c.nod");
}
