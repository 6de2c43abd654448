// The worked trusses drawn, named and solved through the window.
#include <QDir>
#include <QPlainTextEdit>
#include "platform/grid.h"

#include "truss/tests/window_fixture.h"
#include "truss/ui/report_window.h"

using namespace truss;
using namespace truss::testing;

namespace {

QStringList column(ReportWindow* r, int c) {
  QStringList out;
  for (int row = 1; row < r->EqnGrid->Rows(); ++row) out << r->cellText(row, 0) + QLatin1Char('=') + r->cellText(row, c);
  return out;
}

}  // namespace

TEST_F(Window, TriangleDrawnNamedAndSolved) {
  clamp(2, 2);
  roller(10, 2);
  member(2, 2, 10, 2);
  member(2, 2, 6, 5);
  member(10, 2, 6, 5);
  force(6, 5, 0, -1);
  ASSERT_EQ(w->model().nMembers(), 3);
  ASSERT_EQ(w->model().nForces(), 1);
  EXPECT_FLOAT_EQ(w->model().force(1).Fy, -1000);
  click(w->cmdNext1);
  click(w->cmdAutoName[1]);
  click(w->cmdNext2);
  ReportWindow* r = w->Report;
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->isVisible());
  EXPECT_TRUE(r->txtReport1->toPlainText().contains("There are the same number of equations as unknowns."));
  click(w->cmdReportSolutions);
  EXPECT_EQ(column(r, 1), QStringList({"A=0", "B=500", "C=500", QString::fromUtf8("D=\u2013666.7"), "E=833.3",
                                       "F=833.3"}));
  if (const char* dirName = std::getenv("TRUSS_SHOTS")) {
    const QDir d(QString::fromLocal8Bit(dirName));
    w->grab().save(d.filePath("main.png"));
    r->grab().save(d.filePath("report.png"));
  }
}
