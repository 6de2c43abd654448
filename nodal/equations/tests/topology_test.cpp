// Wires to nodes and branches, branch totals, node order and supernodes.
#include "nodal/equations/tests/fixtures.h"

using namespace nodal;
using namespace nodal::testing;

namespace {

struct W {
  float x1, y1, x2, y2;
};

Circuit Wired(std::initializer_list<W> wires) {
  Circuit c;
  for (const W& w : wires) c.AddWire(w.x1, w.y1, w.x2, w.y2);
  return c;
}

// Rails from x=0 to x=16*(rungs-1) at y 0 and 32, joined by rungs: every
// inner rung end is a node.
Circuit Ladder(int rungs) {
  Circuit c;
  const float right = 16.0f * static_cast<float>(rungs - 1);
  c.AddWire(0, 0, right, 0);
  c.AddWire(0, 32, right, 32);
  for (int i = 0; i < rungs; ++i) c.AddWire(16.0f * i, 0, 16.0f * i, 32);
  return c;
}

}  // namespace

TEST(Topology, RectangleIsALooseLoop) {
  Circuit c = Wired({{0, 0, 64, 0}, {64, 0, 64, 64}, {64, 64, 0, 64}, {0, 64, 0, 0}});
  Analysis a(c);
  EXPECT_EQ(a.LeaveStepOne().code, AnalysisCode::NoNodes);
  EXPECT_EQ(a.LooseLoopCount, 1);
  EXPECT_EQ(a.Branches[1].FromNode, -1);
  EXPECT_EQ(a.Branches[1].ToNode, -1);
  EXPECT_EQ(a.Branches[1].Path, "0,0;64,0;64,64;0,64;0,0");
}

TEST(Topology, BranchesAreTracedFromBothEnds) {
  Circuit c = FromText(SampleFile);
  Analysis a(c);
  ASSERT_TRUE(a.LeaveStepOne().ok());
  ASSERT_EQ(a.BranchCount, 6);
  EXPECT_EQ(a.Branches[1].Path, "48,0;96,0;96,64;48,64");
  for (int i = 1; i <= 6; ++i) {
    const int t = a.TwinOf(i);
    ASSERT_NE(t, 0);
    EXPECT_EQ(ReversePath(a.Branches[i].Path), a.Branches[t].Path);
    EXPECT_EQ(a.Branches[t].FromNode, a.Branches[i].ToNode);
    EXPECT_EQ(a.Branches[t].R, a.Branches[i].R);
    EXPECT_EQ(a.Branches[t].E, -a.Branches[i].E);
  }
}

TEST(Topology, NormalisationSplitsJunctionsAndRemovesOverlaps) {
  // A T junction, a collinear overlap and a wire drawn back over itself.
  Circuit c = Wired({{0, 0, 96, 0}, {48, 0, 48, 64}, {64, 0, 160, 0}, {96, 0, 0, 0}});
  Analysis a(c);
  ASSERT_TRUE(a.NormalizeWires().ok());
  QStringList segments;
  for (int i = 1; i <= c.WireCount; ++i) {
    ASSERT_TRUE(c.Wires[i].InUse);
    const WireRec& w = c.Wires[i];
    segments << QStringLiteral("%1,%2-%3,%4").arg(std::min(w.X1, w.X2)).arg(w.Y1).arg(std::max(w.X1, w.X2)).arg(w.Y2);
  }
  segments.sort();
  EXPECT_EQ(segments, (QStringList{"0,0-48,0", "48,0-48,64", "48,0-64,0", "64,0-96,0", "96,0-160,0"}));
  ASSERT_TRUE(a.FindNodes().ok());
  EXPECT_EQ(c.NodeCount, 1);  // only the T; 64 and 96 are straight-through corners
  EXPECT_EQ(c.Nodes[1].X, 48);
  EXPECT_EQ(a.DanglingEndCount, 3);
}

TEST(Topology, DeadEndsOpenChainsAndNamesByPosition) {
  Circuit c = FromText(SampleFile);
  c.AddWire(96, 64, 96, 128);  // a stub from the corner makes it a node with a dead end
  c.AddWire(300, 0, 340, 0);   // two separate chains
  c.AddWire(300, 100, 300, 140);
  c.AddWire(300, 140, 340, 140);
  Analysis a(c);
  EXPECT_EQ(a.LeaveStepOne().code, AnalysisCode::DanglingBranches);
  EXPECT_EQ(c.NodeCount, 3);
  EXPECT_EQ(a.DeadEndBranchCount, 1);
  EXPECT_EQ(a.OpenChainCount, 2);
  EXPECT_EQ(a.DanglingEndCount, 5);
  EXPECT_EQ(c.Nodes[NodeNamed(c, "A")].X, 48);
  EXPECT_EQ(c.Nodes[NodeNamed(c, "[ ]")].X, 96);
  // Wires at negative coordinates are found like any other.
  Circuit n = FromText(SampleFile);
  for (int i = 1; i <= n.WireCount; ++i) n.Wires[i].X1 -= 200, n.Wires[i].X2 -= 200;
  for (int i = 1; i <= n.ElementCount; ++i) n.Elements[i].X -= 200;
  Analysis b(n);
  EXPECT_TRUE(b.LeaveStepOne().ok());
  EXPECT_EQ(n.NodeCount, 2);
  EXPECT_EQ(n.Nodes[1].Name, "[ ]") << "the nodes moved, so their names stay behind";
}

TEST(Topology, LimitsGiveAMessageAndKeepTheWires) {
  struct Case {
    const char* name;
    Circuit c;
    AnalysisCode code;
    bool namesKept;
  };
  Circuit splits;
  splits.AddWire(0, 0, 8 * 200, 0);
  for (int i = 1; i < MaxWires; ++i) splits.AddWire(16.0f * i, 0, 16.0f * i, 8);
  Circuit crowded = FromText("5\n0,0,64,0\n0,0,-64,0\n0,0,0,64\n0,0,0,-64\n0,0,0,0\n0\n0\n");
  Case cases[] = {
      {"22 nodes", Ladder(13), AnalysisCode::TooManyNodes, true},
      {"60 branch records", Ladder(12), AnalysisCode::TooManyBranches, false},
      {"splits need more than 100 wires", splits, AnalysisCode::TooManyWires, true},
      {"six wire ends at one point", crowded, AnalysisCode::TooManyWireEnds, true},
  };
  for (Case& k : cases) {
    SCOPED_TRACE(k.name);
    Circuit& c = k.c;
    c.Nodes[1].Name = QStringLiteral("kept");
    c.NodeCount = 1;
    const QByteArray before = CircuitFileText(c);
    Analysis a(c);
    const AnalysisResult r = a.LeaveStepOne();
    EXPECT_EQ(r.code, k.code);
    EXPECT_FALSE(r.message.isEmpty());
    if (k.code == AnalysisCode::TooManyWires) {
      EXPECT_EQ(CircuitFileText(c), before);
    }
    for (int i = 1; i <= c.WireCount; ++i) EXPECT_TRUE(c.Wires[i].InUse);
    if (k.namesKept) {
      EXPECT_EQ(c.Nodes[1].Name, "kept");
    }
  }
  EXPECT_TRUE(MessageFor(AnalysisCode::TooManyNodes).contains("20 nodes"));
}

TEST(BranchTotals, SignsFollowTheTravel) {
  // Nodes at (96,0) and (96,192); the branch under test runs left, down and right.
  Circuit c = Wired({{0, 0, 96, 0}, {96, 0, 96, 192}, {96, 192, 0, 192}, {0, 192, 0, 0}, {96, 0, 192, 0},
                     {192, 0, 192, 192}, {192, 192, 96, 192}});
  c.AddElement(BatteryRight, 5, 48, 0);        // points against the leftward travel
  c.AddElement(BatteryUp, 2, 0, 96);           // against the downward travel
  c.AddElement(BatteryUp, 7, 24, 192);         // lies across its horizontal segment
  c.AddElement(ResistorHorizontal, 10, 72, 192);
  c.AddElement(ResistorVertical, 99, 0, 0);    // on a corner: in no segment
  c.AddElement(ResistorVertical, 3, 96, 96);
  c.AddElement(BatteryLeft, 4, 144, 0);
  c.AddElement(BatteryLeft, 1, 144, 192);      // with the one above: in series, opposite ways
  Analysis a(c);
  ASSERT_TRUE(a.LeaveStepOne().ok());
  ASSERT_EQ(c.Nodes[1].X, 96);
  ASSERT_EQ(c.Nodes[1].Y, 0);
  int left = 0, right = 0;
  for (int i = 1; i <= a.BranchCount; ++i) {
    if (a.Branches[i].FromNode != 1 || a.Branches[i].Points.size() != 4) continue;
    (a.Branches[i].Points[1] == PathPoint{0, 0} ? left : right) = i;
  }
  ASSERT_NE(left, 0);
  ASSERT_NE(right, 0);
  EXPECT_EQ(a.Branches[left].R, 10);
  EXPECT_EQ(a.Branches[left].E, -14);
  EXPECT_EQ(a.Branches[a.TwinOf(left)].E, 14);
  EXPECT_EQ(a.Branches[right].E, -4 + 1);
  EXPECT_EQ(a.Branches[right].CurrentName, "I1");
  EXPECT_EQ(a.Branches[a.TwinOf(right)].CurrentName, "-I1");
}

TEST(BranchTotals, BatteryOnlyBranchesAreNamedInRecordOrder) {
  Circuit c = FromText(SampleFile);
  c.Elements[2].Kind = BatteryUp;
  c.Elements[3].Kind = BatteryDown;
  Analysis a(c);
  ASSERT_TRUE(a.LeaveStepOne().ok());
  EXPECT_EQ(a.ConstraintCount, 3);
  QStringList names;
  for (int i = 1; i <= a.BranchCount; ++i) names << a.Branches[i].CurrentName;
  EXPECT_EQ(names, (QStringList{"I1", "I2", "I3", "-I3", "-I1", "-I2"}));
}

TEST(SortNodes, ByNameWithTheReferenceFirst) {
  const struct {
    QStringList names;
    QStringList order;
    bool reference;
  } cases[] = {
      {{"V2", "V10", "0"}, {"0", "V10", "V2"}, true},
      {{"a", "A", "b"}, {"A", "a", "b"}, false},
      {{"x", "-y", "0"}, {"0", "-y", "x"}, true},
      {{"[ ]"}, {"[ ]"}, false},
  };
  for (const auto& k : cases) {
    Circuit c;
    c.NodeCount = static_cast<int>(k.names.size());
    for (int i = 1; i <= c.NodeCount; ++i) c.Nodes[i].Name = k.names[i - 1];
    Analysis a(c);
    ASSERT_TRUE(a.SortNodes("By Name").ok());
    QStringList order;
    for (int p = 1; p <= c.NodeCount; ++p) {
      order << c.Nodes[a.NodeOrder[p]].Name;
      EXPECT_EQ(a.NodeRank[a.NodeOrder[p]], p);
    }
    EXPECT_EQ(order, k.order);
    EXPECT_EQ(a.HasReference, k.reference);
  }
}

TEST(SortNodes, RefusalsChangeNoOrder) {
  Circuit c;
  c.NodeCount = 3;
  c.Nodes[1].Name = "B";
  c.Nodes[2].Name = "A";
  c.Nodes[3].Name = "0";
  Analysis a(c);
  ASSERT_TRUE(a.SortNodes("By Name").ok());
  const auto order = a.NodeOrder;
  c.Nodes[3].Name = "A";
  EXPECT_EQ(a.SortNodes("By Name").code, AnalysisCode::DuplicateNames);
  EXPECT_FALSE(a.HasReference);
  EXPECT_EQ(a.NodeOrder, order);
  c.Nodes[1].Name = "0";
  c.Nodes[2].Name = "0";
  a.HasReference = true;
  EXPECT_EQ(a.SortNodes("By Name").code, AnalysisCode::TwoReferenceNodes);
  EXPECT_TRUE(a.HasReference);
}

TEST(SortNodes, ByLocationComparesCoordinatesAsNumbers) {
  Circuit c;
  const float xy[][2] = {{8, -8}, {-16, -8}, {-8, -16}, {100000, -16}, {0, 0}};
  c.NodeCount = 5;
  for (int i = 1; i <= 5; ++i) {
    c.Nodes[i].X = xy[i - 1][0];
    c.Nodes[i].Y = xy[i - 1][1];
    c.Nodes[i].Name = UnnamedNode;
  }
  Analysis a(c);
  ASSERT_TRUE(a.SortNodes("By Location").ok());
  EXPECT_EQ((std::vector<int>(a.NodeOrder.begin() + 1, a.NodeOrder.begin() + 6)), (std::vector<int>{3, 4, 2, 1, 5}));
}

TEST(Naming, AutoNameClearAndRename) {
  Circuit c = Ladder(6);  // eight nodes in two rows
  Analysis a(c);
  ASSERT_EQ(a.LeaveStepOne().code, AnalysisCode::Ok);
  ASSERT_EQ(c.NodeCount, 8);
  ASSERT_TRUE(a.AutoName(1).ok());
  QStringList byLocation;
  ASSERT_TRUE(a.SortNodes("By Location").ok());
  for (int p = 1; p <= c.NodeCount; ++p) byLocation << c.Nodes[a.NodeOrder[p]].Name;
  EXPECT_EQ(byLocation, (QStringList{"V1", "V2", "V3", "V4", "V5", "V6", "V7", "0"}));
  c.Nodes[a.NodeOrder[8]].Name = "V1x";
  c.Nodes[a.NodeOrder[1]].Name = "0";
  ASSERT_TRUE(a.AutoName(2).ok());
  EXPECT_EQ(c.Nodes[a.NodeOrder[1]].Name, "0");
  EXPECT_EQ(c.Nodes[a.NodeOrder[2]].Name, "A");
  EXPECT_EQ(c.Nodes[a.NodeOrder[8]].Name, "G");
  a.ClearNames();
  for (int i = 1; i <= c.NodeCount; ++i) EXPECT_EQ(c.Nodes[i].Name, "[ ]");
  EXPECT_TRUE(a.RenameNode(1, "Va").isEmpty());
  EXPECT_TRUE(a.RenameNode(1, "").isEmpty());
  EXPECT_EQ(c.Nodes[1].Name, "Va");
  EXPECT_FALSE(a.RenameNode(1, "say \"hi\"").isEmpty());
  EXPECT_EQ(c.Nodes[1].Name, "Va");
}

TEST(Supernodes, AliasesAnchorsAndUnknowns) {
  Circuit c = FromText(SupernodeFile);
  c.Elements[3].Kind = BatteryDown;  // the 20 ohm between B and C becomes a battery, + at C
  c.Elements[3].Value = 0;           // of 0 V: C joins the supernode at A's voltage + 5
  Analysis a(c);
  ASSERT_TRUE(a.LeaveStepOne().ok());
  ASSERT_TRUE(a.LeaveStepTwo().ok());
  EXPECT_EQ(a.SupernodeCount, 1);
  EXPECT_EQ(a.Supernodes[1].NodeList, (QVector<int>{2, 3, 4}));
  EXPECT_EQ(c.Nodes[NodeNamed(c, "C")].Alias, "A+5");
  EXPECT_EQ(a.UnknownCount, 1);
  EXPECT_EQ(a.EqnVarWithNode(4), 1);
  EXPECT_EQ(a.EqnVarWithNode(1), 0);
  EXPECT_FALSE(a.IsNormalNode(3));
  EXPECT_TRUE(a.IsAnchorNode(2).first);

  // A battery to the reference: the alias is the number alone, no unknown.
  Circuit s = FromText(SampleFile);
  Analysis b(s);
  ASSERT_TRUE(b.LeaveStepOne().ok());
  ASSERT_TRUE(b.LeaveStepTwo().ok());
  EXPECT_EQ(s.Nodes[NodeNamed(s, "A")].Alias, "10");
  EXPECT_EQ(b.NegAlias(NodeNamed(s, "A")), "-10");
  EXPECT_EQ(b.Supernodes[1].NodeList, (QVector<int>{1, 2}));
  EXPECT_EQ(b.Supernodes[1].BranchList, (QVector<int>{3, 4}));
}

TEST(Supernodes, SeparateBatteryBranchesAndABareWire) {
  // Two rails joined by four rungs; A, B on top, C and the reference below.
  const char* file =
      "6\n0,0,288,0\n0,96,288,96\n0,0,0,96\n96,0,96,96\n192,0,192,96\n288,0,288,96\n"
      "6\n144,0,6,10\n144,96,6,20\n0,48,5,30\n288,48,5,40\n96,48,2,5\n192,48,1,7\n"
      "4\n\"A\",\"A\",96,0\n\"B\",\"B\",192,0\n\"C\",\"C\",96,96\n\"0\",\"0\",192,96\n";
  Circuit c = FromText(file);
  Analysis a(c);
  ASSERT_TRUE(a.LeaveStepOne().ok());
  ASSERT_TRUE(a.LeaveStepTwo().ok());
  EXPECT_EQ(a.SupernodeCount, 2);
  EXPECT_EQ(a.Supernodes[1].NodeList, (QVector<int>{1, 3}));  // anchored at the reference
  EXPECT_EQ(a.Supernodes[2].NodeList, (QVector<int>{2, 4}));
  EXPECT_EQ(c.Nodes[NodeNamed(c, "B")].Alias, "7");
  EXPECT_EQ(c.Nodes[NodeNamed(c, "C")].Alias, "A+5");
  EXPECT_EQ(a.UnknownCount, 1);
  EXPECT_EQ(a.Equations[1].SuperIndex, 2);
  EXPECT_TRUE(a.CountingText.contains("Doing this creates 2 extended nodes or 'supernodes'.  "));

  // Without the battery the rung is bare wire: the alias is the anchor's name alone.
  Circuit bare = FromText(QByteArray(file).replace("6\n144,0", "5\n144,0").replace("96,48,2,5\n", "").constData());
  Analysis b(bare);
  ASSERT_TRUE(b.LeaveStepOne().ok());
  ASSERT_TRUE(b.LeaveStepTwo().ok());
  const int cNode = NodeNamed(bare, "C");
  EXPECT_EQ(bare.Nodes[cNode].Alias, "A");
  EXPECT_EQ(bare.Nodes[cNode].Offset, 0);
  EXPECT_EQ(b.NegAlias(cNode), "-A");
  EXPECT_DOUBLE_EQ(bare.Nodes[cNode].Voltage, bare.Nodes[NodeNamed(bare, "A")].Voltage);
}
