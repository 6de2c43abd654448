// The worked circuits drawn through the window and taken through the three
// steps; the refusals of each step; node naming.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "nodal/editor/tests/window_fixture.h"
#include "nodal/editor/ui/view_labels.h"
#include "nodal/equations/tests/fixtures.h"
#include "platform/palette.h"
#include "platform/status_bar.h"

using namespace nodal;
using namespace nodal::testing;

namespace {

const float DX = 200, DY = 120;

class Steps : public WindowTest {
 protected:
  QString labelAt(float x, float y) const {
    const int i = elementAt(x + DX, y + DY);
    return i == 0 ? QStringLiteral("<no element>") : label(i);
  }
  QString node(float x, float y) const { return nodeLabel(x + DX, y + DY); }
};

QByteArray Replace(const char* text, const char* from, const char* to) {
  QByteArray b(text);
  b.replace(from, to);
  return b;
}

struct ElementFigures {
  float x, y;
  const char* current;
  const char* voltage;
  const char* power;
};
struct NodeFigures {
  float x, y;
  const char* step3Name;  // view of element values: the alias of a supernode member
  const char* voltage;
};
struct Worked {
  const char* name;
  const char* file;
  int unknowns;
  std::vector<ElementFigures> elements;
  std::vector<NodeFigures> nodes;
  const char* totals;
};

}  // namespace

TEST_F(Steps, WorkedCircuitsShowTheirFiguresInEveryView) {
  const QByteArray noReference = Replace(TwoUnknownFile, "\"0\",\"0\"", "\"C\",\"C\"");
  const QByteArray batteryChain = Replace(SupernodeFile, "192,96,5,20", "192,96,2,3");
  const Worked cases[] = {
      {"two nodes, battery alone in its branch", SampleFile, 0,
       {{0, 32, "↑ 0.15", "↑ 10", "1.5"}, {48, 32, "↓ 0.1", "↑ 10", "1"}, {96, 32, "↓ 0.05", "↑ 10", "0.5"}},
       {{48, 0, "10", "10"}, {48, 64, "0", "0"}},
       " Power in = 1.5 watts, Power out = 1.5 watts.  "},
      {"one unknown fed by a current source", OneUnknownFile, 1,
       {{0, 48, "↑ 2", "↑ 13.3", "26.7"}, {64, 48, "↓ 0.667", "↑ 13.3", "8.89"},
        {128, 48, "↓ 1.33", "↑ 13.3", "17.8"}},
       {{64, 0, "A", "13.3"}, {64, 96, "0", "0"}},
       " Power in = 26.7 watts, Power out = 26.7 watts.  "},
      {"two unknowns, a battery with its resistor, a source between nodes", TwoUnknownFile, 2,
       {{112, 64, "0.0345 →", "← 0.138", "0.00476"},
        {112, 0, "1 →", "← 0.138", "-0.138"},
        {64, 112, "↓ 0.793", "↑ 6.34", "5.03"},
        {160, 112, "↓ 1.03", "↑ 6.21", "6.42"},
        {56, 224, "← 1.83", "3.66 →", "6.68"},
        {0, 144, "↑ 1.83", "↑ 10", "18.3"}},
       {{64, 64, "A", "6.34"}, {160, 64, "B", "6.21"}, {112, 160, "0", "0"}},
       " Power in = 18.1 watts, Power out = 18.1 watts.  "},
      // The source's voltage is V(A) = 485/31, worked by hand.
      {"floating supernode", SupernodeFile, 2,
       {{128, 64, "1.18 →", "5 →", "5.89"}, {0, 128, "↑ 2", "↑ 15.6", "31.3"}},
       {{64, 64, "A", "15.6"}, {192, 64, "A+5", "20.6"}, {128, 128, "C", "7.42"}, {128, 192, "0", "0"}},
       " Power in = 37.2 watts, Power out = 37.2 watts.  "},
      {"the same without a reference node", noReference.constData(), 3,
       {{112, 64, "0.0345 →", "← 0.138", "0.00476"}, {0, 144, "↑ 1.83", "↑ 10", "18.3"}},
       {{64, 64, "A", "6.34"}, {160, 64, "B", "6.21"}, {112, 160, "C", "0"}},
       " Power in = 18.1 watts, Power out = 18.1 watts.  "},
      // Voltages and powers worked by hand from A = 11/9, B = A+5, C = A+8: the batteries
      // deliver 5 x 2.8 and 3 x 119/45, the source 2 x 11/9; the 10 ohms inside the
      // supernode carry 0.8 A from C up to A; 5 and 40 ohms take (83/45)^2 x 5 and
      // (7/45)^2 x 40. Both totals are 24.378 W.
      {"a supernode of three nodes", batteryChain.constData(), 1,
       {{128, 64, "2.8 →", "5 →", "14"},
        {192, 96, "↓ 2.64", "↓ 3", "7.93"},
        {64, 96, "↑ 0.8", "↓ 8", "6.4"},
        {0, 128, "↑ 2", "↑ 1.22", "2.44"},
        {128, 160, "↓ 1.84", "↑ 9.22", "17"},
        {256, 128, "↓ 0.156", "↑ 6.22", "0.968"}},
       {{64, 64, "A", "1.22"}, {192, 64, "A+5", "6.22"}, {128, 128, "A+8", "9.22"}, {128, 192, "0", "0"}},
       " Power in = 24.4 watts, Power out = 24.4 watts.  "},
  };
  for (const Worked& c : cases) {
    SCOPED_TRACE(c.name);
    open();
    solve(c.file, DX, DY);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(w->picStep3->isVisible());
    EXPECT_EQ(results.equationsShown, 1);
    EXPECT_EQ(results.unknownsSeen, c.unknowns);
    EXPECT_EQ(w->panelText(2), " Step 3: Click a button above or click a tab on the report.  ");
    for (const NodeFigures& n : c.nodes) EXPECT_EQ(node(n.x, n.y), QString::fromUtf8(n.step3Name));
    click(w->cmdViewCurrent);
    EXPECT_EQ(w->panelText(1), " Viewing: currents in amperes ");
    for (const ElementFigures& e : c.elements) EXPECT_EQ(labelAt(e.x, e.y), QString::fromUtf8(e.current));
    for (const NodeFigures& n : c.nodes) EXPECT_EQ(node(n.x, n.y), "");
    click(w->cmdViewVoltage);
    EXPECT_EQ(w->panelText(1), " Viewing: voltages in volts ");
    for (const ElementFigures& e : c.elements) EXPECT_EQ(labelAt(e.x, e.y), QString::fromUtf8(e.voltage));
    for (const NodeFigures& n : c.nodes) EXPECT_EQ(node(n.x, n.y), QString::fromUtf8(n.voltage));
    click(w->cmdViewPower);
    EXPECT_EQ(w->panelText(1), " Viewing: output power in watts ");
    for (const ElementFigures& e : c.elements) EXPECT_EQ(labelAt(e.x, e.y), QString::fromUtf8(e.power));
    EXPECT_EQ(w->panelText(2), c.totals);
    // Leaving the power view puts the step's line back and clears the totals.
    click(w->cmdViewCircuit);
    EXPECT_EQ(w->panelText(2), " Step 3: Click a button above or click a tab on the report.  ");
    EXPECT_EQ(w->PowerDelivered, 0);
    EXPECT_EQ(labelAt(c.elements[0].x, c.elements[0].y).right(2).left(1), " ");
  }
}

TEST_F(Steps, SupernodeBatteriesAreRedOnlyInSteps2And3) {
  draw(SupernodeFile, DX, DY);
  const int battery = elementAt(128 + DX, 64 + DY), source = elementAt(0 + DX, 128 + DY);
  auto redAt = [&](int i) {
    const QImage img = w->CctElement[i]->pixmap().toImage();
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        if (img.pixelColor(x, y) == platform::paletteColor(12)) return true;
    return false;
  };
  EXPECT_FALSE(redAt(battery));
  click(w->cmdNext1);
  EXPECT_TRUE(redAt(battery));
  EXPECT_FALSE(redAt(source));
  // The supernode's path is drawn red over its wires.
  const QImage img = w->drawArea->persistentImage();
  EXPECT_EQ(img.pixelColor(int(96 + DX), int(64 + DY)), platform::paletteColor(12));
  EXPECT_EQ(img.pixelColor(int(32 + DX), int(64 + DY)), platform::paletteColor(9));
  click(w->cmdPrev2);
  EXPECT_FALSE(redAt(battery));
  EXPECT_EQ(w->drawArea->persistentImage().pixelColor(int(96 + DX), int(64 + DY)), platform::paletteColor(9));
  // New from step 2, then Undo Erase: the battery comes back in its normal picture.
  click(w->cmdNext1);
  fakes.messageBox.answers.push_back(platform::MessageAnswer::No);
  w->mnuFileNew->trigger();
  tool(8);
  EXPECT_EQ(element(battery).Kind, BatteryRight);
  EXPECT_FALSE(redAt(battery));
}

TEST_F(Steps, RefusalsShowTheirMessageAndKeepTheStep) {
  const char* CantSolve =
      "Error:  The program can't solve this circuit.  Go back and look for short circuits or other error "
      "conditions.";
  const QByteArray loneLoop = "4\n0,0,64,0\n64,0,64,64\n64,64,0,64\n0,64,0,0\n2\n0,32,1,5\n64,32,5,10\n0\n";
  struct Case {
    const char* name;
    QByteArray file;
    int step;
    const char* message;
  } cases[] = {
      {"no nodes", loneLoop, 1, "You can't do nodal analysis since there are no nodes."},
      {"a stub off a node", Replace(OneUnknownFile, "7\n0,0", "8\n64,0,64,-32\n0,0"), 1,
       "You have branches that lead nowhere and current cannot flow in them.  You must go back and delete them."},
      {"a separate loop",
       Replace(OneUnknownFile, "7\n0,0", "11\n200,0,240,0\n240,0,240,40\n240,40,200,40\n200,40,200,0\n0,0"), 1,
       "You have simple current loops containing no nodes.  They should be analyzed with Ohm's law, not nodal "
       "analysis.  You must go back and delete them."},
      {"two sources in one branch", Replace(OneUnknownFile, "3\n0,48,7,2", "4\n32,0,9,1\n0,48,7,2"), 1,
       "You have two current sources in the same branch.  You must go back and delete one of them."},
      {"equal batteries in parallel", Replace(SampleFile, "48,32,5,100", "48,32,1,10"), 2,
       "You have a supernode with identical branches in parallel, which the program can't handle.  You must go "
       "back and delete one of them."},
      {"different batteries in parallel", Replace(SampleFile, "48,32,5,100", "48,32,1,12"), 2,
       "You have a supernode with different voltages in parallel, which is a contradiction.  You must go back and "
       "correct this situation."},
      {"two nodes alike", Replace(SampleFile, "\"0\",\"0\"", "\"A\",\"A\""), 2,
       "Names must be unique.  You must rename the duplicate ones."},
      {"two reference nodes", Replace(SampleFile, "\"A\",\"A\"", "\"0\",\"0\""), 2,
       "You can only have one reference node named 0.  You must rename the other ones."},
      // A reaches the reference only through current sources: 2 A in, 1 A and 1 A out leave its
      // voltage free; 2 A and 1 A in with 1 A out leave 2 A with nowhere to go.
      {"sources that balance at a node", Replace(OneUnknownFile, "64,48,5,20\n128,48,5,10", "64,48,8,1\n128,48,8,1"),
       2, CantSolve},
      {"sources that contradict at a node",
       Replace(OneUnknownFile, "64,48,5,20\n128,48,5,10", "64,48,7,1\n128,48,8,1"), 2, CantSolve},
      // Two batteries of 3e38 V in a chain: a node lies 6e38 V from the reference.
      {"offsets beyond a single",
       Replace(Replace(SupernodeFile, "128,64,4,5", "128,64,4,3e38").constData(), "0,128,7,2", "0,128,1,3e38"), 2,
       CantSolve},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open();
    fakes.messageBox.shown.clear();
    draw(c.file, DX, DY);
    if (HasFatalFailure()) return;
    click(w->cmdNext1);
    if (c.step == 2) {
      ASSERT_EQ(w->Step, 2) << lastMessage().toStdString();
      nameNodes(c.file, DX, DY);
      click(w->cmdNext2);
    }
    ASSERT_EQ(fakes.messageBox.shown.size(), 1u);
    EXPECT_EQ(lastMessage(), c.message);
    EXPECT_EQ(fakes.messageBox.shown[0].icon, platform::MessageIcon::None);
    EXPECT_EQ(fakes.messageBox.shown[0].title, "Korvane");
    EXPECT_EQ(w->Step, c.step);
    EXPECT_EQ(c.step == 1 ? w->picToolBox->isVisible() : w->picStep2->isVisible(), true);
    EXPECT_EQ(results.equationsShown, 0);
  }
  // An empty drawing: Next does nothing, silently.
  open();
  fakes.messageBox.shown.clear();
  click(w->cmdNext1);
  EXPECT_EQ(w->Step, 1);
  EXPECT_TRUE(fakes.messageBox.shown.empty());
}

TEST_F(Steps, LeavingStep1EndsUndoErase) {
  // A stray wire drawn and erased again, so Undo Erase could bring it back.
  auto eraseStray = [&] {
    wire(DX + 300, DY, DX + 360, DY);
    tool(7);
    press(DX + 328, DY);
    release(DX + 328, DY);
    ASSERT_TRUE(w->Toolbar->ButtonEnabled(8));
  };
  draw(OneUnknownFile, DX, DY);
  eraseStray();
  click(w->cmdNext1);
  ASSERT_EQ(w->Step, 2);
  EXPECT_FALSE(w->Toolbar->ButtonEnabled(8));
  EXPECT_EQ(w->toolDown(), 0);
  EXPECT_EQ(w->Tool, 0);
  click(w->cmdPrev2);
  EXPECT_EQ(w->panelText(2), " Step 1: Edit the circuit. ");
  w->Toolbar_ButtonClick(8);
  EXPECT_EQ(w->Cct.WiresInUse(), 7);
  // Refused too: the wires were normalised all the same.
  wire(DX + 64, DY, DX + 64, DY - 32);
  eraseStray();
  click(w->cmdNext1);
  EXPECT_EQ(w->Step, 1);
  EXPECT_FALSE(w->Toolbar->ButtonEnabled(8));
}

TEST_F(Steps, AutoNameFollowsLocationAndTheReferenceRule) {
  draw(SupernodeFile, DX, DY);
  click(w->cmdNext1);
  ASSERT_EQ(w->Step, 2);
  const QPointF order[] = {{64, 64}, {192, 64}, {128, 128}, {128, 192}};  // row by row from the top
  auto names = [&] {
    QStringList out;
    for (const QPointF& p : order) out << node(p.x(), p.y());
    return out;
  };
  EXPECT_EQ(names(), QStringList({"[ ]", "[ ]", "[ ]", "[ ]"}));
  click(w->cmdAutoName[1]);
  EXPECT_EQ(names(), QStringList({"V1", "V2", "V3", "0"}));
  w->mnuAName[2]->trigger();
  click(w->cmdAutoName[2]);
  EXPECT_EQ(names(), QStringList({"[ ]", "[ ]", "[ ]", "[ ]"}));  // the reference is cleared too
  answers.push_back("0");
  click(w->lblNode[nodeAt(64 + DX, 64 + DY)]);
  click(w->cmdAutoName[1]);
  EXPECT_EQ(names(), QStringList({"0", "A", "B", "C"}));
  // Two reference nodes: the message, and no name changes.
  answers.push_back("0");
  click(w->lblNode[nodeAt(192 + DX, 64 + DY)]);
  click(w->cmdAutoName[1]);
  EXPECT_EQ(lastMessage(), "You can only have one reference node named 0.  You must rename the other ones.");
  EXPECT_EQ(names(), QStringList({"0", "0", "B", "C"}));
}

TEST_F(Steps, AToolTakenUpInStep2Or3GoesBackToEditingAndActs) {
  // Names and results shown always belong to the circuit as drawn: a tool
  // clicked after step 1 takes the window back to it, and then acts.
  draw(OneUnknownFile, DX, DY);
  const QString sourceLabel = labelAt(0, 48);
  click(w->cmdNext1);
  ASSERT_EQ(w->Step, 2);
  nameNodes(OneUnknownFile, DX, DY);
  EXPECT_EQ(w->Tool, 0);
  for (int t = 1; t <= 7; ++t) EXPECT_TRUE(w->Toolbar->ButtonEnabled(t)) << "button " << t;
  const int nodeA = nodeAt(DX + 64, DY + 0);

  tool(1);
  EXPECT_EQ(w->Step, 1);
  EXPECT_TRUE(w->picToolBox->isVisible());
  EXPECT_FALSE(w->lblNode[nodeA]->isVisible());
  drag(DX + 32, DY + 160, DX + 96, DY + 160);
  EXPECT_EQ(w->Cct.WiresInUse(), 8);
  tool(7);
  press(DX + 64, DY + 160);
  release(DX + 64, DY + 160);
  EXPECT_EQ(w->Cct.WiresInUse(), 7);
  // The names come back with the nodes found again at their places.
  click(w->cmdNext1);
  ASSERT_EQ(w->Step, 2);
  EXPECT_EQ(node(64, 0), "A");
  click(w->cmdNext2);
  ASSERT_EQ(w->Step, 3);
  click(w->cmdViewVoltage);
  const double before = w->Cct.Nodes[nodeAt(DX + 64, DY + 0)].Voltage;

  tool(5);
  EXPECT_EQ(w->Step, 1);
  EXPECT_EQ(results.equationsHidden, 1);
  EXPECT_EQ(results.reportsClosed, 1);
  EXPECT_EQ(labelAt(0, 48), sourceLabel);  // element values again
  answers.push_back("9");
  click(w->lblBatRes[elementAt(DX, DY + 48)]);
  EXPECT_EQ(element(elementAt(DX, DY + 48)).Value, 9.0f);
  click(w->cmdNext1);
  click(w->cmdNext2);
  ASSERT_EQ(w->Step, 3);
  EXPECT_NEAR(w->Cct.Nodes[nodeAt(DX + 64, DY + 0)].Voltage, before * 9 / 2, 1e-9);
}

TEST_F(Steps, LabelsAreNotHiddenByElementPictures) {
  // Black text pixels where a label reaches into an element's picture
  // (white with blue or red strokes).
  auto inked = [](const QImage& img, const QRect& r) {
    int dark = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) {
        const QColor c = img.pixelColor(x, y);
        dark += c.red() < 90 && c.green() < 90 && c.blue() < 90;
      }
    return dark;
  };
  struct Case {
    const char* name;
    QByteArray file;
    int view;
    QPointF label;    // a node, or the element whose value label it is
    bool nodeLabel;
    QPointF picture;  // the element whose picture the label reaches into
  };
  const Case cases[] = {
      // "0.667" beside the middle resistor reaches into the next one's picture.
      {"value label", OneUnknownFile, ViewCurrents, {64, 48}, false, {128, 48}},
      // A resistor 32 from node A: the node's voltage reaches into it.
      {"node label", Replace(TwoUnknownFile, "112,64,6,4", "96,64,6,4"), ViewVoltages, {64, 64}, true, {96, 64}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    solve(c.file, DX, DY);
    w->ViewCircuit(c.view);
    QWidget* l = c.nodeLabel ? static_cast<QWidget*>(w->lblNode[nodeAt(c.label.x() + DX, c.label.y() + DY)])
                             : w->lblBatRes[elementAt(c.label.x() + DX, c.label.y() + DY)];
    const QRect overlap = l->geometry() & w->CctElement[elementAt(c.picture.x() + DX, c.picture.y() + DY)]->geometry();
    ASSERT_FALSE(overlap.isEmpty());
    EXPECT_GT(inked(w->drawArea->grab().toImage(), overlap), 0) << "window";
    const QRectF ext = w->circuitExtents();
    EXPECT_GT(inked(w->circuitPicture(), overlap.translated(-int(ext.left()), -int(ext.top()))), 0) << "report";
  }
}

TEST_F(Steps, NodesAreNamedOnlyInStep2) {
  draw(OneUnknownFile, DX, DY);
  click(w->cmdNext1);
  const int a = nodeAt(64 + DX, 0 + DY);
  ASSERT_NE(a, 0);
  EXPECT_EQ(w->lblNode[a]->text(), "[ ]");
  answers.push_back("A");
  click(w->lblNode[a]);
  EXPECT_EQ(prompts.back(), "Enter new name:");
  EXPECT_EQ(defaults.back(), "[ ]");
  EXPECT_EQ(w->Cct.Nodes[a].Name, "A");
  answers.push_back(Cancel);  // an empty answer keeps the name
  click(w->lblNode[a]);
  EXPECT_EQ(w->lblNode[a]->text(), "A");
  answers.push_back("x\"y");  // a name the file could not keep
  click(w->lblNode[a]);
  EXPECT_EQ(w->Cct.Nodes[a].Name, "A");
  EXPECT_EQ(fakes.messageBox.shown.back().icon, platform::MessageIcon::Exclamation);
  answers.push_back("0");
  click(w->lblNode[nodeAt(64 + DX, 96 + DY)]);
  click(w->cmdNext2);
  ASSERT_EQ(w->Step, 3);
  const size_t asked = prompts.size();
  click(w->lblNode[a]);
  EXPECT_EQ(prompts.size(), asked);
  // Back in step 2 through "< Prev": element values and the other wording.
  click(w->cmdViewPower);
  click(w->cmdPrev3);
  EXPECT_EQ(w->Step, 2);
  EXPECT_EQ(w->ViewMode, 0);
  EXPECT_EQ(results.equationsHidden, 1);
  EXPECT_EQ(results.reportsClosed, 1);
  EXPECT_EQ(w->panelText(2),
            " Step 2: Click the label of a node to give it a name.  Unamed ones are marked [ ]  ");
  EXPECT_EQ(label(elementAt(64 + DX, 48 + DY)), "20 \u03A9");
}

TEST_F(Steps, NamesTheEquationsWouldCutAreRefused) {
  const QString refused = "Warning: Invalid entry.  A name may not contain a bracket or any of the signs + - * / = @";
  draw(OneUnknownFile, DX, DY);
  click(w->cmdNext1);
  nameNodes(OneUnknownFile, DX, DY);
  const int a = nodeAt(64 + DX, 0 + DY);
  for (const char* name : {"(A", "V(1)", "A)", "A+B", "A-1", "A\u20131", "a*b", "x/y", "A=B", "@x"}) {
    SCOPED_TRACE(name);
    const size_t shown = fakes.messageBox.shown.size();
    answers.push_back(QString::fromUtf8(name));
    click(w->lblNode[a]);
    ASSERT_EQ(fakes.messageBox.shown.size(), shown + 1);
    EXPECT_EQ(lastMessage(), refused);
    EXPECT_EQ(fakes.messageBox.shown.back().icon, platform::MessageIcon::Exclamation);
    EXPECT_EQ(w->Cct.Nodes[a].Name, "A");
    EXPECT_EQ(w->lblNode[a]->text(), "A");
  }
  // Brackets of another shape, and an E that ends a name, are kept apart.
  for (const char* name : {"V[1]", "E", "V1E"}) {
    answers.push_back(name);
    click(w->lblNode[a]);
    EXPECT_EQ(w->Cct.Nodes[a].Name, name);
  }
  click(w->cmdNext2);
  EXPECT_EQ(w->Step, 3);

  // A name read from a file meets the same test on the way to step 3.
  QTemporaryDir dir;
  const QString path = dir.filePath("named.nod");
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(Replace(OneUnknownFile, "\"A\",\"A\"", "\"V(1)\",\"V(1)\""));
  f.close();
  open();
  fakes.fileDialog.answers.push_back(path);
  w->mnuFileOpen->trigger();
  click(w->cmdNext1);
  ASSERT_EQ(w->Step, 2);
  EXPECT_EQ(nodeLabel(64, 0), "V(1)");
  click(w->cmdNext2);
  EXPECT_EQ(w->Step, 2);
  EXPECT_EQ(lastMessage(), refused);
  EXPECT_EQ(results.equationsShown, 0);
}
