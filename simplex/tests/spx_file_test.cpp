#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "fixture.h"

namespace simplex_test {
namespace {

const QByteArray kExample = "3,4\r\n\"s1\",\"s2\"\r\n\"x\",\"y\",\"s1\",\"s2\",\"rhs\"\r\n1,1,1,0,4\r\n1,3,0,1,6\r\n3,2,0,0,0\r\n3,-1000,1\r\n";

const Problem kLpA{L({"x", "y", "s1", "s2", "rhs"}),
                   {L({"1", "1", "1", "0", "4"}), L({"1", "3", "0", "1", "6"})},
                   L({"3", "2", "0", "0", "0"}),
                   L({"s1", "s2"})};

class SpxFile : public PointLocale {
 protected:
  QString write(const QByteArray& bytes, const char* name = "p.spx") {
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
  }
  static QByteArray read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  QTemporaryDir dir;
};

TEST_F(SpxFile, WritesTheDocumentedLayout) {
  Session s;
  s.Type(kLpA, 1);
  s.tutor.InputDone();
  const QString path = dir.filePath("lp.spx");
  const auto r = s.tutor.SaveAs(path);
  EXPECT_TRUE(r.messages.empty());
  EXPECT_TRUE(r.addToRecentFiles);
  EXPECT_EQ(read(path), kExample);
  EXPECT_EQ(s.tutor.Ui().caption, "The Tabrin - " + path);
  EXPECT_TRUE(s.tutor.Ui().saveEnabled);
  EXPECT_FALSE(s.tutor.NeedFileSave());
  // Pivots never count as changes.
  s.Enter(0);
  s.Leave(0);
  s.tutor.RowDone();
  EXPECT_FALSE(s.tutor.NeedFileSave());
}

const std::pair<const char*, QByteArray> kLpAFiles[] = {
    {"written", kExample},
    {"one line", "3,4,\"s1\",\"s2\",\"x\",\"y\",\"s1\",\"s2\",\"rhs\",1,1,1,0,4,1,3,0,1,6,3,2,0,0,0,3,-1000,1\r\n"},
    {"a value a line, LF only", QByteArray("3\n4\ns1\ns2\nx\ny\ns1\ns2\nrhs\n1\n1\n1\n0\n4\n1\n3\n0\n1\n6\n3\n2\n0\n0\n0\n3\n-1000\n1\n")},
    {"number forms", "3,4\r\n\"s1\",\"s2\"\r\n\"x\",\"y\",\"s1\",\"s2\",\"rhs\"\r\n1.0,1,1,0,4E0\r\n1,3,.0,1,6\r\n3,2,0,0,0\r\n3,-1E3,1\r\n"},
    {"trailing blank lines", kExample + "\r\n\r\n  \r\n"},
};

TEST_F(SpxFile, ReadsEveryLayoutOfTheSameValues) {
  for (const auto& [label, bytes] : kLpAFiles) {
    SCOPED_TRACE(label);
    Session s;
    const auto r = s.tutor.OpenFile(write(bytes));
    ASSERT_TRUE(r.addToRecentFiles);
    EXPECT_EQ(s.tutor.Stage(), 10);
    EXPECT_EQ(s.tutor.Ui().panel, Panel::InputTableau);
    EXPECT_EQ(s.Row(NamesGrid, 0), kLpA.names);
    EXPECT_EQ(s.Row(ConstraintsGrid, 0), kLpA.rows[0]);
    EXPECT_EQ(s.Row(ConstraintsGrid, 1), kLpA.rows[1]);
    EXPECT_EQ(s.Row(ObjectiveGrid, 0), kLpA.objective);
    EXPECT_EQ(s.Column(BasicGrid), kLpA.basics);
    EXPECT_EQ(s.tutor.state().HelpMode, 1);
    EXPECT_EQ(s.tutor.state().BigM, "-1000");
    EXPECT_FALSE(s.tutor.NeedFileSave());  // nothing accepted yet
  }
}

TEST_F(SpxFile, EveryFileThatOpensSavesAndOpensAgain) {
  // Open, confirm, pivot once, save; reopen, confirm, save again: the same bytes.
  std::vector<std::pair<const char*, QByteArray>> files(std::begin(kLpAFiles), std::end(kLpAFiles));
  files.push_back({"full precision", "2,2\r\n\"s1\"\r\n\"x\",\"s1\",\"rhs\"\r\n0.123456789,1,4\r\n3,0,0\r\n"});
  files.push_back({"no settings", "3,4\r\n\"s1\",\"s2\"\r\n\"x\",\"y\",\"s1\",\"s2\",\"rhs\"\r\n1,1,1,0,4\r\n1,3,0,1,6\r\n3,2,0,0,0\r\n"});
  for (const auto& [label, bytes] : files) {
    SCOPED_TRACE(label);
    Session s;
    ASSERT_TRUE(s.tutor.OpenFile(write(bytes, "in.spx")).addToRecentFiles);
    s.tutor.InputDone();
    s.Enter(0);
    s.Leave(0);
    s.tutor.RowDone();
    const QString first = dir.filePath("first.spx"), second = dir.filePath("second.spx");
    ASSERT_TRUE(s.tutor.SaveAs(first).messages.empty());
    Session t;
    ASSERT_TRUE(t.tutor.OpenFile(first).addToRecentFiles);
    t.tutor.InputDone();
    ASSERT_TRUE(t.tutor.SaveAs(second).messages.empty());
    EXPECT_EQ(read(second), read(first));
    EXPECT_FALSE(t.tutor.NeedFileSave());
  }
}

TEST_F(SpxFile, ShowsNumbersInFullPrecision) {
  Session s;
  s.tutor.OpenFile(write("2,2\r\n\"s1\"\r\n\"x\",\"s1\",\"rhs\"\r\n0.123456789,1,4\r\n3,0,0\r\n"));
  EXPECT_EQ(s.tutor.grids().GridText(ConstraintsGrid, 0, 0), "0.123456789");
}

TEST_F(SpxFile, BadFilesChangeNothing) {
  const std::pair<const char*, QByteArray> bad[] = {
      {"one row", "1,2\r\n\"x\",\"y\",\"rhs\"\r\n1,2,3\r\n"},
      {"two columns", "2,1\r\n\"s1\"\r\n\"s1\",\"rhs\"\r\n1,4\r\n0,0\r\n"},
      {"too many rows", "52,2\r\n"},
      {"too many columns", "2,151\r\n"},
      {"count not a number", "x,4\r\n"},
      {"ends early", "3,4\r\n\"s1\",\"s2\"\r\n\"x\",\"y\",\"s1\",\"s2\",\"rhs\"\r\n1,1,1,0,4\r\n"},
      {"number not a number", "3,4\r\n\"s1\",\"s2\"\r\n\"x\",\"y\",\"s1\",\"s2\",\"rhs\"\r\n1,a,1,0,4\r\n1,3,0,1,6\r\n3,2,0,0,0\r\n"},
      {"settings line holds only SigFigs", "3,4\r\n\"s1\",\"s2\"\r\n\"x\",\"y\",\"s1\",\"s2\",\"rhs\"\r\n1,1,1,0,4\r\n1,3,0,1,6\r\n3,2,0,0,0\r\n3\r\n"},
      {"SigFigs 8", "2,2\r\n\"s1\"\r\n\"x\",\"s1\",\"rhs\"\r\n1,1,4\r\n3,0,0\r\n8,-1000,1\r\n"},
      {"SigFigs 2", "2,2\r\n\"s1\"\r\n\"x\",\"s1\",\"rhs\"\r\n1,1,4\r\n3,0,0\r\n2,-1000,1\r\n"},
      {"HelpMode 3", "2,2\r\n\"s1\"\r\n\"x\",\"s1\",\"rhs\"\r\n1,1,4\r\n3,0,0\r\n3,-1000,3\r\n"},
      {"Big M beyond single", "2,2\r\n\"s1\"\r\n\"x\",\"s1\",\"rhs\"\r\n1,1,4\r\n3,0,0\r\n3,-1E+40,1\r\n"},
      {"unclosed quote", "2,2\r\n\"s1\r\n\"x\",\"s1\",\"rhs\"\r\n1,1,4\r\n3,0,0\r\n"},
      {"empty", ""},
      // names the file could not hold again
      {"unquoted name with a quote", "2,2\r\ns\"1\r\n\"x\",\"s1\",\"rhs\"\r\n1,1,4\r\n3,0,0\r\n"},
      {"quote after a closing quote is dropped, but not before", "2,2\r\n\"s1\"\r\nx\"y,\"s1\",\"rhs\"\r\n1,1,4\r\n3,0,0\r\n"},
      // the problem starts a megabyte into the file
      {"past the first megabyte", QByteArray(kSpxFileReadLimit, ' ') + "\r\n" + kExample},
  };
  Session s;
  s.Type(kLpA, 1);
  s.tutor.InputDone();
  s.tutor.SaveAs(dir.filePath("good.spx"));
  const auto stage = s.tutor.Stage();
  const auto revision = s.tutor.grids().Revision();
  for (const auto& [label, bytes] : bad) {
    SCOPED_TRACE(label);
    const auto r = s.tutor.OpenFile(write(bytes, "bad.spx"));
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0].text, "Unable to read this file");
    EXPECT_EQ(r.messages[0].icon, platform::MessageIcon::Exclamation);
    EXPECT_FALSE(r.addToRecentFiles);
    EXPECT_EQ(r.changes, 0u);
    EXPECT_EQ(s.tutor.Stage(), stage);
    EXPECT_EQ(s.tutor.grids().Revision(), revision);
    EXPECT_EQ(s.tutor.state().CurrentFile, dir.filePath("good.spx"));
  }
  EXPECT_EQ(s.tutor.OpenFile(dir.filePath("missing.spx")).messages.at(0).text, "Unable to read this file");
  EXPECT_EQ(s.tutor.OpenRecentFile(dir.filePath("missing.spx")).messages.at(0).text, "File no longer exists.");
  EXPECT_EQ(s.tutor.OpenFile(QString()).changes, 0u);  // a cancelled dialog
}

TEST_F(SpxFile, ChangeTest) {
  // No settings line: opens, keeps the settings, and always counts as changed.
  Session s;
  s.tutor.SettingsDialogOK("-500", 4, 10, 1);
  s.tutor.OpenFile(write("2,2\r\n\"s1\"\r\n\"x\",\"s1\",\"rhs\"\r\n1,1,4\r\n3,0,0\r\n"));
  EXPECT_EQ(s.tutor.state().SigFigs, 4);
  EXPECT_EQ(s.tutor.state().BigM, "-500");
  s.tutor.InputDone();
  EXPECT_TRUE(s.tutor.NeedFileSave());
  s.tutor.Save();
  EXPECT_FALSE(s.tutor.NeedFileSave());

  // A Big M typed as -1e4 is written -10000 and then differs from the text.
  Session m;
  m.Type(kLpA, 1);
  m.tutor.SettingsDialogOK("-1e4", 3, 10, 1);
  m.tutor.InputDone();
  m.tutor.SaveAs(dir.filePath("m.spx"));
  EXPECT_TRUE(read(dir.filePath("m.spx")).endsWith("3,-10000,1\r\n"));
  EXPECT_TRUE(m.tutor.NeedFileSave());

  // Untitled with an accepted tableau: changed. Before the first OK: never.
  Session u;
  u.Type(kLpA, 1);
  EXPECT_FALSE(u.tutor.NeedFileSave());
  u.tutor.InputDone();
  EXPECT_TRUE(u.tutor.NeedFileSave());
}

TEST_F(SpxFile, RestartKeepsTheUnsavedProblemAndComparesTheInitialNames) {
  Session s;
  s.Type(kLpA, 1);
  s.tutor.InputDone();
  s.tutor.Restart();
  EXPECT_TRUE(s.tutor.NeedFileSave());  // New now asks before the problem is lost
  EXPECT_EQ(s.tutor.Ui().caption, "The Tabrin - [untitled]");
  const QString path = dir.filePath("r.spx");
  s.tutor.InputDone();
  s.tutor.SaveAs(path);
  s.tutor.Restart();
  EXPECT_EQ(s.tutor.Ui().caption, "The Tabrin - " + path);
  s.tutor.display.SetGridText("z", NamesGrid, 0, 1);  // edited, not yet accepted
  EXPECT_FALSE(s.tutor.NeedFileSave());
  s.tutor.Save();
  EXPECT_EQ(read(path), kExample);
  s.tutor.NewWithoutWizard();
  EXPECT_FALSE(s.tutor.AcceptedProblemExists());
}

TEST_F(SpxFile, NamesThatCannotBeStoredLeaveTheOldFile) {
  Session s;
  s.Type(kLpA, 0);
  s.tutor.InputDone();
  const QString path = dir.filePath("q.spx");
  s.tutor.SaveAs(path);
  s.tutor.Restart();
  s.tutor.display.SetGridText("a\"b", NamesGrid, 0, 0);
  s.tutor.InputDone();
  const auto r = s.tutor.Save();
  ASSERT_EQ(r.messages.size(), 1u);
  EXPECT_EQ(r.messages[0].text, "Unable to save this file");
  EXPECT_EQ(read(path).left(6), "3,4\r\n\"");
  EXPECT_TRUE(read(path).contains("\"x\",\"y\""));
  EXPECT_EQ(s.tutor.SaveAs(dir.filePath("no/such/folder/x.spx")).messages.at(0).text, "Unable to save this file");
}

TEST_F(SpxFile, ExactValuesSurviveTheRoundTrip) {
  SpxProblem p;
  p.NRows = 2;
  p.NCols = 3;
  p.BasicNames = L({"s1"});
  p.VarNames = L({"x, y", "s1", "rhs"});
  p.Tableau = {{0.1 + 0.2, 1, 1E-20}, {-1.0 / 3, 0, 123456789012345678.0}};
  p.HasSettings = true;
  p.SigFigs = 7;
  p.BigM = -1234.5f;
  p.HelpMode = 2;
  const auto bytes = WriteSpx(p);
  ASSERT_TRUE(bytes);
  const auto back = ParseSpx(*bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Tableau, p.Tableau);
  EXPECT_EQ(back->VarNames, p.VarNames);
  EXPECT_EQ(back->BigM, p.BigM);
  EXPECT_EQ(back->SigFigs, 7);
  EXPECT_EQ(back->HelpMode, 2);
  EXPECT_TRUE(bytes->contains("1E-20"));
}

}  // namespace
}  // namespace simplex_test

namespace simplex_test {
namespace {

TEST(SpxFileComma, ScreenUsesTheCommaAndTheFileThePoint) {
  const QLocale saved;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  QTemporaryDir dir;
  Session s;
  s.Type({L({"x", "s1", "rhs"}), {L({"2,5", "1", "0,75"})}, L({"1,5", "0", "0"}), L({"s1"})}, 1);
  EXPECT_TRUE(s.tutor.InputDone().messages.empty());
  EXPECT_EQ(s.tutor.Arrays().InitialTableau[0][0], 2.5);
  EXPECT_EQ(s.Row(ConstraintsGrid, 0), L({"2,5", "1", "0,75"}));
  const QString path = dir.filePath("c.spx");
  s.tutor.SaveAs(path);
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_TRUE(f.readAll().contains("2.5,1,0.75\r\n1.5,0,0\r\n"));
  EXPECT_FALSE(s.tutor.NeedFileSave());
  Session back;
  back.tutor.OpenFile(path);
  EXPECT_EQ(back.Row(ConstraintsGrid, 0), L({"2,5", "1", "0,75"}));
  QLocale::setDefault(saved);
}

}  // namespace
}  // namespace simplex_test
