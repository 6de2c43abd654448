// The equation window and the circuit report driven from the real editor:
// the worked circuits drawn with the tools, named and taken to step 3.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>

#include "nodal/editor/tests/window_fixture.h"
#include "nodal/equations/tests/fixtures.h"
#include "nodal/equations/ui/circuit_report.h"
#include "nodal/equations/ui/equation_windows.h"
#include "nodal/equations/ui/equations_form.h"
#include "platform/grid.h"
#include "platform/picture_box.h"
#include "platform/tab_strip.h"
#include "shared/forms/report_form.h"

using namespace nodal;
using namespace nodal::testing;

namespace {

const float DX = 200, DY = 120;

class EquationWindowTest : public WindowTest {
 protected:
  std::unique_ptr<EquationWindows> windows;

  void SetUp() override {
    WindowTest::SetUp();
    w.reset();
    windows = std::make_unique<EquationWindows>();
    w = std::make_unique<FrmMain>(windows.get());
    w->show();
  }
  void TearDown() override {
    w.reset();
    windows.reset();
  }
  FrmEquations& eq() { return windows->equations(); }
  void setFontIndex(int f) {
    w->FontIndex = f;
  }
  void tab(int i) { eq().TabStrip1->setSelectedItem(i); }
  static QStringList gridRow(const platform::Grid& g, int row) {
    QStringList r;
    for (int j = 0; j < g.Cols(); ++j) r << g.TextMatrix(row, j);
    return r;
  }
  void shot(QWidget* widget, const QString& name) {
    if (qEnvironmentVariableIsEmpty("NODAL_SHOTS")) return;
    widget->grab().save(QStringLiteral("/tmp/%1.png").arg(name));
  }
};

}  // namespace

TEST_F(EquationWindowTest, Screens) {
  setFontIndex(3);
  solve(TwoUnknownFile, DX, DY);
  EXPECT_TRUE(eq().isVisible());
  tab(2);
  shot(&eq(), "eq_two");
  eq().resize(700, 800);
  shot(&eq(), "eq_two_big");
  eq().scrollEquations->setValue(1000);
  eq().resize(700, 400);
  eq().scrollEquations->setValue(0);
  eq().scrollEquations->setValue(1000);
  shot(&eq(), "eq_two_end");
  tab(1);
  shot(&eq(), "eq_two_count");
}
