// The circuit report built from the real editor after step 3.
#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QPushButton>
#include <QTextEdit>
#include <QTextFragment>

#include "nodal/equations/tests/fixtures.h"
#include "nodal/equations/ui/circuit_report.h"
#include "nodal/equations/ui/equation_windows.h"
#include "nodal/equations/ui/tests/result_windows_fixture.h"
#include "nodal/equations/ui/equations_form.h"
#include "platform/fonts.h"
#include "platform/grid.h"
#include "platform/testing/screenshots.h"
#include "platform/testing/window_keys.h"
#include "shared/forms/report_form.h"

using namespace nodal;
using namespace nodal::testing;

namespace {

const float DX = 200, DY = 120;

class ReportTest : public ResultWindowsTest {
 protected:
  QTextDocument& doc() { return *windows->report().RichTextBox1->document(); }
  QString text() { return doc().toPlainText(); }
  std::vector<QImage> images() {
    std::vector<QImage> found;
    for (QTextBlock b = doc().begin(); b.isValid(); b = b.next())
      for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextCharFormat f = it.fragment().charFormat();
        if (f.isImageFormat())
          found.push_back(doc().resource(QTextDocument::ImageResource, QUrl(f.toImageFormat().name())).value<QImage>());
      }
    return found;
  }
  // The pieces appear in this order.
  void expectInOrder(const QStringList& pieces) {
    const QString t = text();
    int at = 0;
    for (const QString& p : pieces) {
      const int found = t.indexOf(p, at);
      EXPECT_GE(found, 0) << "missing or out of order: [" << p.toStdString() << "] in\n" << t.toStdString();
      if (found >= 0) at = found + p.size();
    }
  }
};

QString Plain(QString s) { return s.replace("\r\n", "\n").replace('\r', '\n'); }

const QString VoltageText = QStringLiteral(
    "The number beside each battery, current source or resistor is the voltage difference between the two ends of "
    "that battery, current source or resistor (in volts).  The head of the arrow gives the end with the higher "
    "voltage.  The number beside each node is the voltage at that node.");
const QString CurrentText = QStringLiteral(
    "The number beside each battery, current source or resistor is the magnitude of the current flowing through that "
    "battery, current source or resistor (in amperes).  The arrow gives the direction.");

}  // namespace

TEST_F(ReportTest, TwoUnknownsGiveEveryBlockInOrderWithThePicturesOfEachView) {
  solve(TwoUnknownFile, DX, DY);
  w->CircuitFileName = QStringLiteral("/home/student/two nodes.nod");
  click(w->cmdViewCurrent);
  ASSERT_EQ(w->ViewMode, 1);
  w->mnuFilePrint_Click();
  shared::frmReport& r = windows->report();
  EXPECT_TRUE(r.isVisible());
  EXPECT_EQ(w->ViewMode, 1);  // back in the view it started in

  const FrmEquations& e = windows->equations();
  const QString table = QStringLiteral(
      "\t     Eqn\\Var        A        B    RHS\n"
      "\tKCL @ node A    0.875    \u20130.25      4\n"
      "\tKCL @ node B    \u20130.25    0.417      1\n");
  EXPECT_EQ(Plain(TableText(*e.EqnGrid)), table);
  EXPECT_EQ(Plain(TableText(*e.AnsGrid)), "\tA = 6.34\n\tB = 6.21\n");
  expectInOrder({"Korvane\n", "Name of file containing circuit: /home/student/two nodes.nod\n\n",
                 "The circuit:\n", "Counting unknowns and equations:\n\n",
                 Plain(w->analysis().CountingText), "The equations and their solutions:\n\n", e.EqnText[1],
                 e.EqnText[3], e.EqnText[4] + "\n\n" + table, "\n" + e.EqnText[5] + "\n\n\tEqn\\Var    A    B     RHS\n\t  Eqn 1    1    0    6.34\n",
                 "\n" + e.EqnText[6] + "\n\n\tA = 6.34\n\tB = 6.21\n", "\n\nThe voltage:\n" + VoltageText + "\n",
                 "\n\nThe electric current:\n" + CurrentText + "\n", "The electric power:\n",
                 "The total power delivered by the sources is "});
  EXPECT_TRUE(text().contains(QStringLiteral(" watts.  The number beside each resistor gives the power dissipated by "
                                             "that resistor (again in watts).  The total power dissipated by the "
                                             "resistors is ")));

  // Six pictures: the circuit, both equation pictures, then voltages, currents and powers.
  const std::vector<QImage> pictures = images();
  ASSERT_EQ(pictures.size(), 6u);
  EXPECT_EQ(pictures[1], e.picEquations[1]->persistentImage());
  EXPECT_EQ(pictures[2], e.picEquations[2]->persistentImage());
  const int views[4][2] = {{0, 0}, {3, 2}, {4, 1}, {5, 3}};
  for (const auto& v : views) {
    w->ViewCircuit(v[1]);
    EXPECT_EQ(pictures[v[0]], w->circuitPicture()) << "view " << v[1];
  }
  EXPECT_NE(pictures[0], pictures[3]);
  EXPECT_NE(pictures[3], pictures[4]);

  // Title bold in the large size of the font set, tables in Courier New.
  const QTextBlock title = doc().begin();
  EXPECT_EQ(title.text(), "Korvane");
  const QTextCharFormat tf = title.begin().fragment().charFormat();
  EXPECT_EQ(tf.fontWeight(), QFont::Bold);
  EXPECT_EQ(tf.fontPointSize(), 18);
  const QTextBlock row = doc().findBlock(text().indexOf("KCL @ node A    0.875"));
  EXPECT_EQ(row.begin().fragment().charFormat().fontFamilies().toStringList().value(0),
            platform::mapFontFamily("Courier New"));

  // Copied whole, as rich text with its pictures.
  fakes.clipboard.content = {};
  r.cmdCopyToClipboard_Click();
  EXPECT_EQ(fakes.clipboard.content.rtf.count("\\pict"), 6);
  EXPECT_TRUE(fakes.clipboard.content.html.contains("KCL @ node A"));
  EXPECT_TRUE(fakes.clipboard.content.rtf.contains("Courier New"));
  EXPECT_EQ(fakes.clipboard.content.plainText, text().remove(QChar(0xFFFC)));

  // From the keyboard: Tab reaches Copy and Close, Esc closes the window.
  ASSERT_TRUE(platform::testing::ActivateWindow(r));
  platform::testing::ExpectTabRing({r.RichTextBox1, r.cmdCopyToClipboard, r.cmdReportClose});
  platform::testing::ExpectEscapeCloses(r, {r.RichTextBox1}, [&] {
    w->mnuFilePrint_Click();
    ASSERT_TRUE(platform::testing::ActivateWindow(r));
  });

  // Back to step 2 unloads the report.
  click(w->cmdPrev3);
  EXPECT_FALSE(r.isVisible());
  EXPECT_TRUE(doc().isEmpty());
}

TEST_F(ReportTest, SectionsFollowTheNumberOfUnknowns) {
  struct Case {
    const char* name;
    const char* file;
    bool equations, tables;
    size_t pictures;
  } cases[] = {
      {"no unknowns", SampleFile, false, false, 4},
      {"one unknown", OneUnknownFile, true, false, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    solve(c.file, DX, DY);
    w->mnuFilePrint_Click();
    const QString t = text();
    EXPECT_FALSE(t.contains("Name of file containing circuit:"));  // untitled
    EXPECT_TRUE(t.startsWith("Korvane\n\nThe circuit:\n"));
    EXPECT_EQ(t.contains("The equations and their solutions:"), c.equations);
    EXPECT_EQ(t.contains("\tEqn"), c.tables);
    if (!c.equations) {
      EXPECT_TRUE(t.contains(Plain(w->analysis().CountingText) + "\n\n\nThe voltage:"));
    }
    EXPECT_EQ(images().size(), c.pictures);
    EXPECT_EQ(w->ViewMode, 0);
    if (!qEnvironmentVariableIsEmpty("NODAL_SHOTS")) {
      windows->report().resize(700, 900);
      windows->report().RichTextBox1->moveCursor(QTextCursor::Start);
      platform::testing::SaveScreenshots(&windows->report(), QStringLiteral("report_%1").arg(c.pictures),
                                         "NODAL_SHOTS");
    }
    TearDown();
  }
}
