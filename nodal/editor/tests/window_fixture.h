#pragma once
// The main window driven the way a student works it: toolbar clicks, presses
// and drags on the drawing, answers typed into the input box, clicks on the
// step buttons and on node labels. Dialogs and message boxes are answered by
// the fake services and a modal runner, so nothing waits in a modal loop.
#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "platform/image_list.h"
#include "platform/status_bar.h"
#include "platform/toolbar.h"
#include <deque>
#include <memory>
#include <vector>

#include "nodal/editor/circuit_file.h"
#include "nodal/editor/ui/main_window.h"
#include "platform/numbers.h"
#include "platform/picture_box.h"
#include "platform/testing/fake_services.h"
#include "shared/forms/custom_input_box.h"
#include "shared/forms/modal_runner.h"

namespace nodal::testing {

// Records what the editor asks of the equation and report windows.
class FakeResults : public ResultWindows {
 public:
  int equationsShown = 0, equationsHidden = 0, reportsShown = 0, reportsClosed = 0, closed = 0;
  int unknownsSeen = -1;
  QRect geometry;
  void showEquations(EditorHost& host) override {
    ++equationsShown;
    unknownsSeen = host.analysis().UnknownCount;
  }
  void hideEquations() override { ++equationsHidden; }
  void showReport(EditorHost&) override { ++reportsShown; }
  void closeReport() override { ++reportsClosed; }
  QRect equationWindowGeometry() const override { return geometry; }
  void setEquationWindowGeometry(const QRect& g) override { geometry = g; }
  void closeAll() override { ++closed; }
};

// An input-box answer that presses Cancel.
inline const QString Cancel = QStringLiteral("<cancel>");

class WindowTest : public ::testing::Test {
 protected:
  platform::testing::FakeServices fakes;
  std::deque<QString> answers;  // typed into the input box, in order
  std::vector<QString> prompts;
  std::vector<QString> defaults;
  std::vector<QPoint> boxPositions;
  shared::ScopedModalRunner runner{[this](QDialog& d) {
    auto& box = static_cast<shared::CustomInputBox&>(d);
    prompts.push_back(box.Label1->text());
    defaults.push_back(box.txtInput->text());
    boxPositions.push_back(box.pos());
    const QString a = answers.empty() ? Cancel : answers.front();
    if (!answers.empty()) answers.pop_front();
    if (a == Cancel) {
      box.cmdCancel->click();
      return;
    }
    box.txtInput->setText(a);
    box.cmdOK->click();
  }};
  FakeResults results;
  std::unique_ptr<FrmMain> w;

  void SetUp() override {
    // A later start: no instruction panel in the way.
    fakes.settings.set("Korvane", "Parameters", "SigFigs", "3");
    fakes.settings.set("Korvane", "Parameters", "FontIndex", "3");
    fakes.settings.set("Korvane", "Parameters", "AutoNameIndex", "1");
    fakes.settings.set("Korvane", "Parameters", "Instructions", "False");
    open();
  }

  void open() {
    w.reset();
    results = FakeResults();
    w = std::make_unique<FrmMain>(&results);
    w->show();
    QApplication::setActiveWindow(w.get());
  }

  QWidget* area() const { return w->drawArea; }
  void tool(int i) { QTest::mouseClick(w->Toolbar->button(i), Qt::LeftButton); }
  void press(float x, float y) { QTest::mousePress(area(), Qt::LeftButton, {}, QPoint(int(x), int(y))); }
  void moveTo(float x, float y) { QTest::mouseMove(area(), QPoint(int(x), int(y))); }
  void release(float x, float y) { QTest::mouseRelease(area(), Qt::LeftButton, {}, QPoint(int(x), int(y))); }
  void drag(float x1, float y1, float x2, float y2) {
    press(x1, y1);
    moveTo((x1 + x2) / 2, (y1 + y2) / 2);
    moveTo(x2, y2);
    release(x2, y2);
  }
  void wire(float x1, float y1, float x2, float y2) {
    if (w->Tool != 1) tool(1);
    drag(x1, y1, x2, y2);
  }
  // Places an element with its tool (2 battery, 3 resistor, 4 current source).
  void place(int toolButton, float x, float y, const QString& answer) {
    if (w->Tool != toolButton) tool(toolButton);
    answers.push_back(answer);
    press(x, y);
    release(x, y);
  }
  void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }
  // Draws a circuit, names its nodes as the file does and solves it.
  void solve(const QByteArray& text, float dx, float dy) {
    draw(text, dx, dy);
    click(w->cmdNext1);
    ASSERT_EQ(w->Step, 2) << lastMessage().toStdString();
    nameNodes(text, dx, dy);
    click(w->cmdNext2);
    ASSERT_EQ(w->Step, 3) << lastMessage().toStdString();
  }

  const CctElementRec& element(int i) const { return w->Cct.Elements[i]; }
  QString label(int i) const { return w->lblBatRes[i]->text(); }
  // The element whose centre is at (x, y); 0 when none.
  int elementAt(float x, float y) const {
    for (int i = 1; i <= w->Cct.ElementCount; ++i)
      if (w->Cct.Elements[i].Kind != 0 && w->Cct.Elements[i].X == x && w->Cct.Elements[i].Y == y) return i;
    return 0;
  }
  int nodeAt(float x, float y) const {
    for (int i = 1; i <= w->Cct.NodeCount; ++i)
      if (w->Cct.Nodes[i].X == x && w->Cct.Nodes[i].Y == y) return i;
    return 0;
  }
  QString nodeLabel(float x, float y) const {
    const int n = nodeAt(x, y);
    return n == 0 ? QStringLiteral("<no node>") : w->lblNode[n]->text();
  }
  std::vector<QString> messages() const {
    std::vector<QString> t;
    for (const auto& m : fakes.messageBox.shown) t.push_back(m.text);
    return t;
  }
  QString lastMessage() const { return fakes.messageBox.shown.empty() ? QString() : fakes.messageBox.shown.back().text; }

  // Draws a circuit given as *.nod text through the tools, shifted by (dx, dy):
  // every wire with the Wire tool, every element with its tool and value (a
  // negative value where the file's kind points down or right).
  void draw(const QByteArray& text, float dx, float dy) {
    const auto data = ParseCircuitText(text);
    ASSERT_TRUE(data.has_value());
    for (const FileWire& fw : data->wires) wire(fw.X1 + dx, fw.Y1 + dy, fw.X2 + dx, fw.Y2 + dy);
    for (const FileElement& e : data->elements) {
      const int t = isBattery(e.Kind) ? 2 : isResistor(e.Kind) ? 3 : 4;
      const bool turned = e.Kind == 2 || e.Kind == 4 || e.Kind == 8 || e.Kind == 10;
      const QString value = (turned ? QStringLiteral("-") : QString()) + platform::fileText(e.Value);
      const int before = w->Cct.ElementsInUse();
      place(t, e.X + dx, e.Y + dy, value);
      ASSERT_EQ(w->Cct.ElementsInUse(), before + 1) << "no element placed at " << e.X << "," << e.Y;
      ASSERT_EQ(w->Cct.Elements[elementAt(e.X + dx, e.Y + dy)].Kind, e.Kind);
    }
  }
  // Step 2: names the nodes of the file by clicking their labels.
  void nameNodes(const QByteArray& text, float dx, float dy) {
    const auto data = ParseCircuitText(text);
    ASSERT_TRUE(data.has_value());
    for (const FileNode& n : data->nodes) {
      const int i = nodeAt(n.X + dx, n.Y + dy);
      ASSERT_NE(i, 0) << "no node at " << n.X << "," << n.Y;
      answers.push_back(n.Name);
      click(w->lblNode[i]);
    }
  }
};

}  // namespace nodal::testing
