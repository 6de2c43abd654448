// End-to-end runs of the analysis on small circuits read from *.nod text.
#include "nodal/equations/number_text.h"
#include "nodal/equations/tests/fixtures.h"
#include "nodal/equations/tests/random_circuit.h"

#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <random>

using namespace nodal;
using namespace nodal::testing;

namespace {

const QString P1 = QStringLiteral(
    "In nodal analysis the quantities of interest (the unknowns to be solved for) are the voltages at the nodes (the "
    "red dots in the circuit diagram).  Once these voltages have been found anything else in the circuit (currents, "
    "powers, etc.) can be easily calculated.\r\n\r\n");
const QString P3 = QStringLiteral(
    "We can eliminate one unknown by assigning one node a voltage of 0.  This node is called the reference node.  We "
    "are allowed to do this because voltage is a relative, not an absolute, quantity.\r\n\r\n");
const QString P9 = QStringLiteral(
    "One final note: When writing down KCL for a supernode, we ignore currents flowing from node to node within the "
    "supernode; we only look at currents flowing out of the supernode as a whole.\r\n\r\n");
QString P2(int n) {
  return QStringLiteral("This circuit contains %1 nodes; hence there are %1 unknowns.\r\n\r\n").arg(n);
}
QString P4(const QString& body) {
  return QStringLiteral("We can eliminate ") + body +
         QStringLiteral(".  Doing this creates an extended node or 'supernode'.  (Supernodes are indicated in the "
                        "circuit diagram by red lines connecting red dots).\r\n\r\n");
}

QByteArray Replace(const char* text, const char* from, const char* to) {
  QByteArray t(text);
  t.replace(from, to);
  return t;
}

// A circuit taken through both steps.
struct Solved {
  explicit Solved(const QByteArray& text) : c(FromText(text.constData())), a(c) {
    step1 = a.LeaveStepOne();
    if (step1.ok()) step2 = a.LeaveStepTwo();
  }
  double V(const char* name) const { return c.Nodes[NodeNamed(c, QString::fromLatin1(name))].Voltage; }
  Circuit c;
  Analysis a;
  AnalysisResult step1, step2;
};

}  // namespace

TEST(NodalExamples, SampleFileHasNoUnknownsAndBatteryCurrent) {
  QTemporaryDir dir;
  const QString path = dir.filePath("sample.nod");
  {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(SampleFile);
  }
  Circuit loaded;
  ASSERT_TRUE(LoadCircuitFile(loaded, path));
  Solved run(CircuitFileText(loaded));
  ASSERT_TRUE(run.step1.ok());
  ASSERT_TRUE(run.step2.ok()) << run.step2.message;
  EXPECT_EQ(run.a.BranchCount, 6);
  EXPECT_EQ(run.a.Branches[3].CurrentName, "I1");
  EXPECT_EQ(run.a.Branches[4].CurrentName, "-I1");
  EXPECT_EQ(run.a.UnknownCount, 0);
  EXPECT_EQ(run.c.Nodes[NodeNamed(run.c, "A")].Alias, "10");
  EXPECT_EQ(run.a.CountingText, P1 + P2(2) + P3 + P4("1 more unknown, A, by using the fact that A=10") +
                                    "The result is a circuit with no unknowns.\r\n\r\n");
  EXPECT_EQ(run.a.EqnText[1], "There are no unknown nodal voltages and no equations.");
  EXPECT_DOUBLE_EQ(run.V("A"), 10);
  // Screen sign: positive upwards.
  EXPECT_NEAR(run.c.Elements[1].Current, 0.15, 1e-12);
  EXPECT_NEAR(run.c.Elements[2].Current, -0.1, 1e-12);
  EXPECT_NEAR(run.c.Elements[3].Current, -0.05, 1e-12);
}

TEST(NodalExamples, OneUnknownWithCurrentSource) {
  Solved run(OneUnknownFile);
  ASSERT_TRUE(run.step2.ok()) << run.step2.message;
  ASSERT_EQ(run.a.FirstForm, QStringList{"(A-0)/10 + (A-0)/20 - 2 = 0"});
  ASSERT_EQ(run.a.SecondForm, QStringList{"(1/10+1/20)*A=2"});
  EXPECT_DOUBLE_EQ(run.a.AugMatrix[1][1], 0.15);
  EXPECT_DOUBLE_EQ(run.a.AugMatrix[1][2], 2);
  EXPECT_EQ(run.a.EqnText[1], "Applying Kirchhoff's current law at node A results in this equation:");
  EXPECT_EQ(run.a.EqnText[4], "Solving this equation gives  A = 13.3");
  EXPECT_TRUE(run.a.EqnText[2].isEmpty() && run.a.EqnText[5].isEmpty() && run.a.EqnText[7].isEmpty());
  EXPECT_EQ(run.a.CountingText,
            P1 + P2(2) + P3 +
                "The result is a circuit with one unknown, A.\r\n\r\nTo solve for this unknown we need an equation, "
                "which we can get by applying Kirchhoff's Current Law at node A.\r\n\r\n");
  EXPECT_NEAR(run.V("A"), 40.0 / 3, 1e-12);
  EXPECT_DOUBLE_EQ(run.c.Elements[1].Current, 2);
  EXPECT_NEAR(run.c.Elements[2].Current, -2.0 / 3, 1e-12);
}

TEST(NodalExamples, TwoUnknownsWithBatteryInSeriesWithResistor) {
  Solved run(TwoUnknownFile);
  ASSERT_TRUE(run.step2.ok()) << run.step2.message;
  const Analysis& a = run.a;
  EXPECT_EQ(a.FirstForm,
            (QStringList{"(A-B)/4 + 1 + (A-0)/8 + (A-0-10)/2 = 0", "(B-0)/6 + (B-A)/4 - 1 = 0"}));
  EXPECT_EQ(a.SecondForm, (QStringList{"(1/4+1/8+1/2)*A-(1/4)*B=-1+10/2", "-(1/4)*A+(1/6+1/4)*B=1"}));
  const QString dash = QStringLiteral("\u2013");
  EXPECT_EQ(a.EqnGrid, (GridTexts{{"Eqn\\Var", "A", "B", "RHS"},
                                  {"KCL @ node A", "0.875", dash + "0.25", "4"},
                                  {"KCL @ node B", dash + "0.25", "0.417", "1"}}));
  EXPECT_EQ(a.RREFGrid, (GridTexts{{"Eqn\\Var", "A", "B", "RHS"}, {"Eqn 1", "1", "0", "6.34"}, {"Eqn 2", "0", "1", "6.21"}}));
  EXPECT_EQ(a.AnsGrid, (QStringList{"A = 6.34", "B = 6.21"}));
  EXPECT_EQ(a.EqnText[1],
            "Applying Kirchhoff's current law at node A, node B, respectively, results in these equations:");
  EXPECT_EQ(a.CountingText, P1 + P2(3) + P3 +
                                "The result is a circuit with 2 unknowns, A, B.\r\n\r\nTo solve for these unknowns we "
                                "need 2 equations, which we can get by applying Kirchhoff's Current Law at every node "
                                "except the reference node.\r\n\r\n");
  EXPECT_NEAR(run.V("A"), 184.0 / 29, 1e-12);
  EXPECT_NEAR(run.V("B"), 180.0 / 29, 1e-12);
  // The battery and its series resistor carry one current.
  EXPECT_NEAR(run.c.Elements[6].Current, 1.8275862068965518, 1e-12);
  EXPECT_NEAR(run.c.Elements[5].Current, 1.8275862068965518, 1e-12);
}

TEST(NodalExamples, WithoutReferenceTheLastUnknownStaysFree) {
  Solved run(Replace(TwoUnknownFile, "\"0\",\"0\"", "\"C\",\"C\""));
  ASSERT_TRUE(run.step2.ok()) << run.step2.message;
  const Analysis& a = run.a;
  EXPECT_EQ(a.UnknownCount, 3);
  const QString dash = QStringLiteral("\u2013");
  EXPECT_EQ(a.RREFGrid[1], (QStringList{"Eqn 1", "1", "0", dash + "1", "6.34"}));
  EXPECT_EQ(a.RREFGrid[3], (QStringList{"Eqn 3", "0", "0", "0", "0"}));
  EXPECT_EQ(a.AnsGrid, (QStringList{"A = C + 6.34", "B = C + 6.21", ""}));
  EXPECT_EQ(a.CountingText,
            P1 + P2(3) +
                "To solve for these unknowns we need 3 equations, which we can get by applying Kirchhoff's Current Law "
                "at every node.  Note that these equations are redundant.    (This is always the case in nodal "
                "analysis because knowing how much current flows out the first 2 nodes means that one automatically "
                "knows how much current flows into the last one.  The only consequence of the redundancy is that all "
                "the other voltages will have values that are relative to one voltage, and we can always set that one "
                "voltage to zero.)\r\n\r\n");
  EXPECT_NEAR(run.V("A"), 184.0 / 29, 1e-12);
  EXPECT_DOUBLE_EQ(run.V("C"), 0);
}

TEST(NodalExamples, SolutionTextsOfReducedRows) {
  // Unknowns A, B, C of the circuit without a reference, read from rows set by hand.
  Solved run(Replace(TwoUnknownFile, "\"0\",\"0\"", "\"C\",\"C\""));
  ASSERT_TRUE(run.step2.ok()) << run.step2.message;
  Analysis& a = run.a;
  const QString dash = QStringLiteral("\u2013");
  const struct {
    const char* name;
    int fontIndex;
    std::array<std::array<double, 4>, 3> rows;
    QStringList texts;
    bool warned;
  } cases[] = {
      {"offsets below, above and none", 1, {{{1, 0, -1, -3}, {0, 1, -1, 0}, {0, 0, 0, 0}}},
       {"A = C - 3", "B = C", ""}, false},
      {"en dash beyond the Arial set", 3, {{{1, 0, -1, -3}, {0, 1, -1, 2}, {0, 0, 0, 0}}},
       {"A = C " + dash + " 3", "B = C + 2", ""}, false},
      {"unique values", 3, {{{1, 0, 0, -0.25}, {0, 1, 0, 5e-9}, {0, 0, 1, 2}}},
       {"A = " + dash + "0.25", "B = 0", "C = 2"}, false},
      {"an entry beside the 1", 3, {{{1, 0.5, -1, 2}, {0, 1, -1, 0}, {0, 0, 0, 0}}},
       {"A = C + 2", "B = C", ""}, true},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    a.FontIndex = k.fontIndex;
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 4; ++j) a.WorkMatrix[i + 1][j + 1] = k.rows[i][j];
    QStringList warnings;
    EXPECT_EQ(a.LoadGridWithSolutions(&warnings), k.texts);
    EXPECT_EQ(warnings, k.warned ? QStringList{"Error in LoadGridWithSolutions"} : QStringList{});
    // Each unknown takes its row's right-hand side.
    EXPECT_EQ(run.V("A"), k.rows[0][3]);
    EXPECT_EQ(run.V("C"), k.rows[2][3]);
  }
}

TEST(NodalExamples, WithoutReferenceLargeValuesLeaveOnlyRoundOffInTheFreeRow) {
  // 12 MV across milliohms: the dependent row keeps round-off far above 1e-10,
  // which is no contradiction; the voltages are those of the grounded circuit.
  const QByteArray big = Replace(Replace(TwoUnknownFile, "0,144,1,10", "0,144,1,12345678").constData(), "112,64,6,4",
                                 "112,64,6,0.003");
  Solved grounded(big);
  ASSERT_TRUE(grounded.step2.ok()) << grounded.step2.message;
  Solved floating(Replace(big.constData(), "\"0\",\"0\"", "\"C\",\"C\""));
  ASSERT_TRUE(floating.step2.ok()) << floating.step2.message;
  EXPECT_EQ(floating.a.RREFGrid[3], (QStringList{"Eqn 3", "0", "0", "0", "0"}));
  EXPECT_EQ(floating.a.AnsGrid[2], "");
  EXPECT_EQ(floating.V("C"), 0);
  for (const char* n : {"A", "B"})
    EXPECT_NEAR(floating.V(n), grounded.V(n), 1e-9 * std::fabs(grounded.V(n))) << n;
}

TEST(NodalExamples, FloatingSupernodeBesideANode) {
  Solved run(SupernodeFile);
  ASSERT_TRUE(run.step2.ok()) << run.step2.message;
  const Analysis& a = run.a;
  EXPECT_EQ(a.FirstForm, (QStringList{"(A-C)/10 - 2 + (A+5-C)/20 + (A+5-0)/40 = 0",
                                      "(C-0)/5 + (C-A)/10 + (C-A-5)/20 = 0"}));
  EXPECT_EQ(a.SecondForm, (QStringList{"(1/10+1/20+1/40)*A-(1/10+1/20)*C=2-5/20-5/40",
                                       "-(1/10+1/20)*A+(1/5+1/10+1/20)*C=5/20"}));
  EXPECT_EQ(a.EqnGrid[1], (QStringList{"KCL @ supernode A", "0.175", "\u20130.15", "1.63"}));
  EXPECT_EQ(a.CountingText,
            P1 + P2(4) + P3 + P4("1 more unknown, B, by using the fact that B=A+5") +
                "The result is a circuit with 2 unknowns, A, C.\r\n\r\nTo solve for these unknowns we need 2 "
                "equations, which we can get by applying Kirchhoff's Current Law at every node or supernode except the "
                "reference node.\r\n\r\n" +
                P9);
  EXPECT_EQ(a.EqnText[1],
            "Applying Kirchhoff's current law at supernode A, node C, respectively, results in these equations:");
  EXPECT_NEAR(run.V("A"), 485.0 / 31, 1e-12);
  EXPECT_NEAR(run.V("B"), 640.0 / 31, 1e-12);
  EXPECT_NEAR(run.V("C"), 230.0 / 31, 1e-12);
  // The battery's current comes from KCL at the supernode's members; it flows rightwards.
  EXPECT_NEAR(run.c.Elements[1].Current, -36.5 / 31, 1e-12);
}

TEST(NodalExamples, ChainOfBatteriesMakesOneThreeNodeSupernode) {
  Solved run(Replace(SupernodeFile, "192,96,5,20", "192,96,2,3"));
  ASSERT_TRUE(run.step2.ok()) << run.step2.message;
  const Analysis& a = run.a;
  EXPECT_EQ(a.SupernodeCount, 1);
  EXPECT_EQ(a.UnknownCount, 1);
  EXPECT_EQ(a.FirstForm,
            QStringList{"(A-A-8)/10 - 2 + (A+5-0)/40 + (A+8-0)/5 + (A+8-A)/10 = 0"});
  // The 10 ohm resistor inside the supernode cancels out of the collected form, as it does in the matrix.
  EXPECT_EQ(a.SecondForm, QStringList{"(1/40+1/5)*A=2-5/40-8/5"});
  EXPECT_NEAR(a.AugMatrix[1][1], 0.225, 1e-15);
  EXPECT_NEAR(a.AugMatrix[1][2], 0.275, 1e-15);
  EXPECT_TRUE(a.CountingText.contains(P4("2 more unknowns, B, C, by using the fact that B=A+5, C=A+8")));
  EXPECT_NEAR(run.V("A"), 11.0 / 9, 1e-12);
  EXPECT_NEAR(run.V("C"), 83.0 / 9, 1e-12);
  EXPECT_NEAR(run.c.Elements[1].Current, -2.8, 1e-12);
  EXPECT_NEAR(run.c.Elements[2].Current, 0.8, 1e-12);
}

TEST(NodalRefusals, EachGivesItsCodeAndLeavesTheStep) {
  struct Case {
    const char* name;
    QByteArray file;
    int step;
    AnalysisCode code;
  };
  const QByteArray loneLoop = "4\n0,0,64,0\n64,0,64,64\n64,64,0,64\n0,64,0,0\n2\n0,32,1,5\n64,32,5,10\n0\n";
  const Case cases[] = {
      {"lone loop has no nodes", loneLoop, 1, AnalysisCode::NoNodes},
      {"stub off a node", Replace(OneUnknownFile, "7\n0,0", "8\n64,0,64,-32\n0,0"), 1, AnalysisCode::DanglingBranches},
      {"separate rectangle",
       Replace(OneUnknownFile, "7\n0,0", "11\n300,0,340,0\n340,0,340,40\n340,40,300,40\n300,40,300,0\n0,0"), 1,
       AnalysisCode::LooseLoops},
      {"two sources in one branch", Replace(OneUnknownFile, "3\n0,48,7,2", "4\n32,0,9,1\n0,48,7,2"), 1,
       AnalysisCode::TwoCurrentSources},
      {"equal batteries in parallel", Replace(SampleFile, "48,32,5,100", "48,32,1,10"), 2,
       AnalysisCode::IdenticalParallel},
      {"different batteries in parallel", Replace(SampleFile, "48,32,5,100", "48,32,1,12"), 2,
       AnalysisCode::DifferentParallel},
      {"duplicate names", Replace(TwoUnknownFile, "\"B\",\"B\"", "\"A\",\"A\""), 2, AnalysisCode::DuplicateNames},
      {"two reference nodes", Replace(TwoUnknownFile, "\"B\",\"B\"", "\"0\",\"0\""), 2,
       AnalysisCode::TwoReferenceNodes},
      {"all unnamed", Replace(Replace(SampleFile, "\"A\",\"A\"", "\"[ ]\",\"[ ]\"").constData(), "\"0\",\"0\"",
                              "\"[ ]\",\"[ ]\""),
       2, AnalysisCode::DuplicateNames},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Solved run(k.file);
    const AnalysisResult& r = k.step == 1 ? run.step1 : run.step2;
    if (k.step == 2) {
      ASSERT_TRUE(run.step1.ok()) << run.step1.message.toStdString();
    }
    EXPECT_EQ(r.code, k.code);
    EXPECT_EQ(r.message, MessageFor(k.code));
  }
  EXPECT_EQ(MessageFor(AnalysisCode::DifferentParallel),
            "You have a supernode with different voltages in parallel, which is a contradiction.  You must go back and "
            "correct this situation.");
}

TEST(NodalFaults, LeavingStepOneEndsUndoOfAnErase) {
  // The wire slots are renumbered, so an undo would bring back the wrong wires.
  Circuit c = FromText(TwoUnknownFile);
  c.AddWire(300, 0, 340, 0);
  c.EraseWire(c.WireCount);
  Analysis a(c);
  ASSERT_TRUE(a.LeaveStepOne().ok());
  EXPECT_FALSE(c.UndoEraseReady);
  EXPECT_FALSE(c.UndoErase().any());
}

TEST(NodalRefusals, OffsetsBeyondASingleAreRefused) {
  // Two batteries of 3e38 V in a chain: B's offset from the reference is 6e38.
  Solved run(Replace(Replace(SupernodeFile, "128,64,4,5", "128,64,4,3e38").constData(), "0,128,7,2", "0,128,1,3e38"));
  ASSERT_TRUE(run.step1.ok());
  EXPECT_EQ(run.step2.code, AnalysisCode::CantSolve);
}

TEST(NodalRefusals, EmptyDrawingDoesNothing) {
  Circuit c;
  Analysis a(c);
  EXPECT_EQ(a.LeaveStepOne().code, AnalysisCode::NothingToAnalyse);
  EXPECT_TRUE(a.LeaveStepOne().message.isEmpty());
}

TEST(NodalRefusals, SingularNodeSystemIsNotShownAsASolution) {
  // Node A reaches the rest only through current sources, which drive 4 A into it:
  // its row reduces to 0 = 4.
  Solved withReference(Replace(OneUnknownFile, "64,48,5,20\n128,48,5,10", "64,48,7,1\n128,48,7,1"));
  ASSERT_TRUE(withReference.step1.ok());
  EXPECT_EQ(withReference.step2.code, AnalysisCode::CantSolve);
}

TEST(NodalRefusals, VoltageLeftFreeByBalancedSourcesIsRefused) {
  // A node joined to the rest only through current sources that balance: its
  // row reduces to 0 = 0, no contradiction, but its voltage could be anything.
  const struct {
    const char* name;
    QByteArray file;
  } cases[] = {
      // 2 A into A, 1 A out through each of the other two branches.
      {"the one unknown, with a reference",
       Replace(OneUnknownFile, "64,48,5,20\n128,48,5,10", "64,48,8,1\n128,48,8,1")},
      // 2 A from A into B, 1 A back to A and 1 A down to the reference; A is still tied by resistors.
      {"the last unknown, with a reference",
       Replace(Replace(Replace(TwoUnknownFile, "112,64,6,4", "112,64,9,1").constData(), "160,112,5,6", "160,112,8,1")
                   .constData(),
               "112,0,10,1", "112,0,10,2")},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    Solved run(k.file);
    ASSERT_TRUE(run.step1.ok());
    EXPECT_EQ(run.step2.code, AnalysisCode::CantSolve);
    // Without a reference one voltage is free by design, but only the last.
    Solved floating(QByteArray(k.file).replace("\"0\",\"0\"", "\"Z\",\"Z\""));
    ASSERT_TRUE(floating.step1.ok());
    EXPECT_EQ(floating.step2.code, AnalysisCode::CantSolve);
  }
}

TEST(NodalRefusals, ContradictingCurrentSourcesAreRefused) {
  // Two sources drive 3 A into A and nothing lets it out: a zero row with a right-hand side.
  Solved run(Replace(OneUnknownFile, "64,48,5,20\n128,48,5,10", "64,48,7,1\n128,48,8,1"));
  EXPECT_EQ(run.step2.code, AnalysisCode::CantSolve);
}

TEST(NodalFaults, TwinTotalsAreExactNegations) {
  // 1.2 + 2.4 + 9.6 in single precision differs from -(9.6 + 2.4 + 1.2); the
  // branch must still be one constraint, not a contradiction.
  const char* file =
      "7\n0,0,64,0\n64,0,128,0\n128,0,128,192\n128,192,64,192\n64,192,0,192\n0,192,0,0\n64,0,64,192\n"
      "5\n0,40,1,1.2\n0,96,1,2.4\n0,152,1,9.6\n64,96,5,100\n128,96,5,200\n2\n\"A\",\"A\",64,0\n\"0\",\"0\",64,192\n";
  Solved run(file);
  ASSERT_TRUE(run.step2.ok()) << run.step2.message;
  EXPECT_EQ(run.a.ConstraintCount, 1);
  EXPECT_NEAR(run.V("A"), 13.2, 1e-5);
  // A parallel 13.2 V battery is the same voltage within single-precision round-off.
  Solved parallel(QByteArray(file).replace("64,96,5,100", "64,96,1,13.2"));
  EXPECT_EQ(parallel.step2.code, AnalysisCode::IdenticalParallel);
}

TEST(NodalFaults, SeriesValuesAddUpWithoutLosingFigures) {
  // 0.1 and 0.2 ohms in series across the 10 V battery: the current shown at
  // 8 figures is 33.333333, not the 33.333332 of a sum rounded to a single.
  // Likewise C's offset 1.1 + 2.2 along a chain of batteries.
  Solved series(Replace(SampleFile, "48,32,5,100", "48,24,5,0.1\r\n48,40,5,0.2").replace("\r\n3\r\n", "\r\n4\r\n"));
  ASSERT_TRUE(series.step2.ok()) << series.step2.message;
  const double r = static_cast<double>(0.1f) + static_cast<double>(0.2f);
  EXPECT_EQ(FormatSigFigs(series.c.Elements[2].Current, 8), "-33.333333");
  EXPECT_NEAR(series.c.Elements[2].Current, -10 / r, 1e-12);

  Solved chain(
      Replace(Replace(SupernodeFile, "128,64,4,5", "128,64,4,1.1").constData(), "192,96,5,20", "192,96,2,2.2"));
  ASSERT_TRUE(chain.step2.ok()) << chain.step2.message;
  const double offset = static_cast<double>(1.1f) + static_cast<double>(2.2f);
  EXPECT_NEAR(chain.V("C") - chain.V("A"), offset, 1e-12);
  EXPECT_EQ(FormatSigFigs(chain.V("C") - chain.V("A"), 8), "3.3000001");
}

TEST(NodalFaults, LoopFromANodeBackToItself) {
  // A bare wire loop hung on the corner left of A makes that corner a node of
  // four wire ends whose loop leaves it and comes back.
  const QByteArray loop = Replace(SampleFile, "7\r\n0,0,48,0",
                                  "11\r\n0,0,-64,0\r\n-64,0,-64,-64\r\n-64,-64,0,-64\r\n0,-64,0,0\r\n0,0,48,0");
  Solved bare(loop);
  ASSERT_TRUE(bare.step1.ok()) << bare.step1.message;
  ASSERT_TRUE(bare.step2.ok()) << bare.step2.message;
  EXPECT_EQ(bare.c.NodeCount, 3);
  EXPECT_EQ(bare.a.ConstraintCount, 2);
  EXPECT_TRUE(bare.step2.warnings.isEmpty());
  EXPECT_DOUBLE_EQ(bare.V("A"), 10);
  EXPECT_DOUBLE_EQ(bare.V("[ ]"), 10);
  EXPECT_NEAR(bare.c.Elements[1].Current, 0.15, 1e-12);
  int loops = 0;
  for (int i = 1; i <= bare.a.BranchCount; ++i) {
    if (!bare.a.IsIgnoredLoop(i)) continue;
    ++loops;
    EXPECT_EQ(bare.a.Branches[i].Current, 0);
  }
  EXPECT_EQ(loops, 2);
  Solved battery(Replace(loop.constData(), "3\r\n0,32", "4\r\n-32,-64,3,3\r\n0,32"));
  ASSERT_TRUE(battery.step1.ok());
  EXPECT_EQ(battery.step2.code, AnalysisCode::DifferentParallel);
}

TEST(NodalFaults, ZeroAmpereSourceIsAnOpenBranch) {
  // With the source set to 0 A, A must not join the reference in a supernode.
  Solved run(Replace(OneUnknownFile, "0,48,7,2", "0,48,7,0"));
  ASSERT_TRUE(run.step2.ok()) << run.step2.message;
  EXPECT_EQ(run.a.ConstraintCount, 0);
  EXPECT_EQ(run.a.UnknownCount, 1);
  EXPECT_EQ(run.a.FirstForm, QStringList{"(A-0)/10 + (A-0)/20 + 0 = 0"});
  EXPECT_EQ(run.a.SecondForm, QStringList{"(1/10+1/20)*A=0"});
  EXPECT_DOUBLE_EQ(run.V("A"), 0);
  // It still counts as a source: a second one in its branch is refused.
  Solved two(Replace(OneUnknownFile, "3\n0,48,7,2", "4\n32,0,9,1\n0,48,7,0"));
  EXPECT_EQ(two.step1.code, AnalysisCode::TwoCurrentSources);
}

TEST(NodalFaults, AliasesAreNegatedFromAnchorAndOffset) {
  // An anchor whose name holds "-": editing the alias text would give "-A-1+5".
  Solved run(Replace(SupernodeFile, "\"A\",\"A\"", "\"A-1\",\"A-1\""));
  ASSERT_TRUE(run.step2.ok()) << run.step2.message;
  const int b = NodeNamed(run.c, "B");
  EXPECT_EQ(run.c.Nodes[b].Alias, "A-1+5");
  EXPECT_EQ(run.a.NegAlias(b), "-A-1-5");
  EXPECT_EQ(run.a.FirstForm[1], "(C-0)/5 + (C-A-1)/10 + (C-A-1-5)/20 = 0");
}

TEST(NodalRobustness, OddDrawingsNeverHangOrCrash) {
  // A file may hold wires that are slanted or have no length, elements off
  // their wires or on corners, and values of any size: every step must end
  // with a result.
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> pct(0, 99);
  const float odd[] = {0, -5, 1e38f, -1e38f, 1e-38f, 3.4e38f};
  int passed = 0, solved = 0;
  for (int n = 0; n < 400; ++n) {
    Circuit c = RandomCircuit(rng);
    if (c.WireCount == 0) continue;
    const int w = 1 + pct(rng) % c.WireCount;
    const WireRec& base = c.Wires[w];
    if (pct(rng) < 30) c.AddWire(base.X1, base.Y1, base.X2 + 96, base.Y2 + 96);
    if (pct(rng) < 30) {
      c.Wires[c.WireCount + 1] = WireRec{base.X1, base.Y1, base.X1, base.Y1, true};
      ++c.WireCount;
    }
    if (c.ElementCount > 0) {
      CctElementRec& e = c.Elements[1 + pct(rng) % c.ElementCount];
      if (pct(rng) < 30) e.Value = odd[pct(rng) % 6];
      if (pct(rng) < 20) e.X = base.X1, e.Y = base.Y1;
      if (pct(rng) < 20) e.X += 8;
    }
    Analysis a(c);
    if (!a.LeaveStepOne().ok()) continue;
    ++passed;
    a.AutoName(1 + pct(rng) % 3);
    if (pct(rng) < 30) a.ClearNames(), a.RenameNode(1, QStringLiteral("x"));
    solved += a.LeaveStepTwo().ok() ? 1 : 0;
  }
  EXPECT_GT(passed, 50);
  EXPECT_GT(solved, 20);
}

TEST(NodalFiles, EveryFileThatOpensGoesThroughTheStepsAndSavesAndOpensAgain) {
  for (const char* file : {SampleFile, OneUnknownFile, TwoUnknownFile, SupernodeFile}) {
    SCOPED_TRACE(file);
    Circuit c = FromText(file);
    Analysis a(c);
    ASSERT_TRUE(a.LeaveStepOne().ok());
    ASSERT_TRUE(a.LeaveStepTwo().ok());
    const QByteArray saved = CircuitFileText(c);
    Circuit again = FromText(saved.constData());
    EXPECT_EQ(CircuitFileText(again), saved);
    // And the reopened circuit goes through the steps as well.
    Analysis b(again);
    EXPECT_TRUE(b.LeaveStepOne().ok());
    EXPECT_TRUE(b.LeaveStepTwo().ok());
  }
}
