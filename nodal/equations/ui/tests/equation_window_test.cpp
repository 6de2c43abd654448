// The equation window and the circuit report driven from the real editor:
// the worked circuits drawn with the tools, named and taken to step 3.
#include <gtest/gtest.h>

#include <cmath>

#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QLocale>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>

#include "nodal/equations/tests/fixtures.h"
#include "nodal/equations/ui/circuit_report.h"
#include "nodal/equations/ui/equation_windows.h"
#include "nodal/equations/ui/tests/result_windows_fixture.h"
#include "nodal/equations/ui/equations_form.h"
#include "platform/fonts.h"
#include "platform/grid.h"
#include "platform/picture_box.h"
#include "platform/tab_strip.h"
#include "platform/testing/screenshots.h"
#include "platform/testing/window_keys.h"
#include "shared/forms/report_form.h"

using namespace nodal;
using namespace nodal::testing;

namespace {

const float DX = 200, DY = 120;

class EquationWindowTest : public ResultWindowsTest {
 protected:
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
  // Pictures for a look, written only when NODAL_SHOTS names a folder.
  static void shot(QWidget* widget, const QString& name) {
    platform::testing::SaveScreenshots(widget, name, "NODAL_SHOTS");
  }
};

}  // namespace

QByteArray Replace(const char* text, const char* from, const char* to) {
  QByteArray b(text);
  b.replace(from, to);
  return b;
}

const QString Dash = QStringLiteral("\u2013");

// The sentences between the pictures and grids, 3 to 6.
const QString CollectOne = "Collecting terms in the above equation then results in this equation:";
const QString CollectMany = "Collecting terms in the above equations then results in these equations:";
const QString MatrixText =
    "Converting fractions to decimal form and setting up the augmented matrix which describes this system of "
    "equations gives:";
const QString Rref =
    "Carrying out Gauss-Jordan elimination reduces the augmented matrix to this reduced row echelon form (RREF):";
const QString Interpret = "Interpreting the RREF form gives the following solutions:";

struct Worked {
  const char* name;
  QByteArray file;
  int unknowns;
  std::array<QString, 7> eqnText;  // 1 to 6; 2 is never written
  GridTexts eqnGrid;
  GridTexts rrefGrid;
  QStringList answers;
};

std::vector<Worked> WorkedCircuits() {
  return {
      {"battery fixes the only node", SampleFile, 0,
       {"", "There are no unknown nodal voltages and no equations.", "", "", "", "", ""}, {}, {}, {}},
      {"one unknown with a current source", OneUnknownFile, 1,
       {"", "Applying Kirchhoff's current law at node A results in this equation:", "", CollectOne,
        "Solving this equation gives  A = 13.3", "", ""},
       {}, {}, {}},
      // The sentences of the one supernode are made by hand from A = 11/9.
      {"one supernode of three nodes", Replace(SupernodeFile, "192,96,5,20", "192,96,2,3"), 1,
       {"", "Applying Kirchhoff's current law at supernode A results in this equation:", "", CollectOne,
        "Solving this equation gives  A = 1.22", "", ""},
       {}, {}, {}},
      {"two unknowns", TwoUnknownFile, 2,
       {"", "Applying Kirchhoff's current law at node A, node B, respectively, results in these equations:", "",
        CollectMany, MatrixText, Rref, Interpret},
       {{"Eqn\\Var", "A", "B", "RHS"},
        {"KCL @ node A", "0.875", Dash + "0.25", "4"},
        {"KCL @ node B", Dash + "0.25", "0.417", "1"}},
       {{"Eqn\\Var", "A", "B", "RHS"}, {"Eqn 1", "1", "0", "6.34"}, {"Eqn 2", "0", "1", "6.21"}},
       {"A = 6.34", "B = 6.21"}},
      // The reduced rows are the solutions A = 485/31 and C = 230/31.
      {"supernode beside a node", SupernodeFile, 2,
       {"", "Applying Kirchhoff's current law at supernode A, node C, respectively, results in these equations:", "",
        CollectMany, MatrixText, Rref, Interpret},
       {{"Eqn\\Var", "A", "C", "RHS"},
        {"KCL @ supernode A", "0.175", Dash + "0.15", "1.63"},
        {"KCL @ node C", Dash + "0.15", "0.35", "0.25"}},
       {{"Eqn\\Var", "A", "C", "RHS"}, {"Eqn 1", "1", "0", "15.6"}, {"Eqn 2", "0", "1", "7.42"}},
       {"A = 15.6", "C = 7.42"}},
      // Rows B and C of the equations worked by hand: B's has -1/6 for C, C's
      // is -(1/8+1/2), -1/6, 1/8+1/6+1/2 and -10/2, so every column sums to 0.
      {"no reference node", Replace(TwoUnknownFile, "\"0\",\"0\"", "\"C\",\"C\""), 3,
       {"", "Applying Kirchhoff's current law at node A, node B, node C, respectively, results in these equations:", "",
        CollectMany, MatrixText, Rref, Interpret},
       {{"Eqn\\Var", "A", "B", "C", "RHS"},
        {"KCL @ node A", "0.875", Dash + "0.25", Dash + "0.625", "4"},
        {"KCL @ node B", Dash + "0.25", "0.417", Dash + "0.167", "1"},
        {"KCL @ node C", Dash + "0.625", Dash + "0.167", "0.792", Dash + "5"}},
       {{"Eqn\\Var", "A", "B", "C", "RHS"},
        {"Eqn 1", "1", "0", Dash + "1", "6.34"},
        {"Eqn 2", "0", "1", Dash + "1", "6.21"},
        {"Eqn 3", "0", "0", "0", "0"}},
       {"A = C + 6.34", "B = C + 6.21", ""}},
  };
}

// Dark pixels in rows [top, bottom) of an image.
bool HasInk(const QImage& image, int top, int bottom) {
  for (int y = std::max(0, top); y < std::min(bottom, image.height()); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 128) return true;
  return false;
}

int Bottom(const QWidget* w) { return w->y() + w->height(); }

TEST_F(EquationWindowTest, WorkedCircuitsShowTheirTextsGridsAndPagesInEveryFontSet) {
  const double rowHeights[5] = {0, 18, 18, 21, 27};
  const double sizes[5] = {0, 10, 10, 12, 16};
  for (const Worked& c : WorkedCircuits()) {
    SCOPED_TRACE(c.name);
    SetUp();
    solve(c.file, DX, DY);
    // The window as it opens, then the narrowest that still fits the grids into it.
    const int opened = eq().width();
    for (const int width : {opened, 180}) {
      SCOPED_TRACE(width);
      for (int f = 1; f <= 4; ++f) {
        SCOPED_TRACE(f);
        click(w->cmdPrev3);
        ASSERT_FALSE(eq().isVisible());
        w->FontIndex = f;
        click(w->cmdNext2);
        ASSERT_EQ(w->Step, 3);
        ASSERT_TRUE(eq().isVisible());
        tab(2);
        eq().resize(width, eq().height());
        const Analysis& a = w->analysis();
        EXPECT_EQ(eq().txtCounting->toPlainText(), QString(a.CountingText).replace("\r\n", "\n"));
        EXPECT_EQ(eq().txtCounting->font(), platform::makeFont(f == 1 ? "Arial" : "Times New Roman", sizes[f]));
        for (int k = 1; k <= 6; ++k) EXPECT_EQ(eq().EqnText[k], c.eqnText[k]) << "sentence " << k;
        EXPECT_EQ(eq().picEquations[1]->Font.size, sizes[f]);
        EXPECT_EQ(eq().picEquations[1]->Font.name, f == 1 ? "Arial" : "Times New Roman");

        platform::PictureBox& page = *eq().picBackground;
        const QImage image = page.persistentImage();
        const bool grids = c.unknowns >= 2;
        EXPECT_EQ(eq().EqnGrid->isVisible(), grids);
        EXPECT_EQ(eq().AnsGrid->isVisible(), grids);
        // The first sentence stands above the first equation picture.
        EXPECT_TRUE(HasInk(image, 0, eq().picEquations[1]->y()));
        // Each sentence is drawn, and nothing else, in the band between the
        // controls it follows and precedes, as the renderer draws it alone on a
        // blank page of the same width.
        auto sentenceDrawn = [&](int k, int top, int bottom) {
          platform::PictureBox reference;
          reference.setBorderStyle(0);
          reference.setScalePixels();
          reference.setAutoRedraw(true);
          // Taller than the page, so that a sentence the page cuts off shows.
          reference.resize(page.width(), page.height() + 1000);
          Wordprocessor words;
          words.InitFontSets();
          words.FontIndex = f;
          QString start = "@x@n";
          words.RenderText(reference, 0, 0, 0, start);
          reference.CurrentX = 0;
          reference.CurrentY = top;
          QString sentence = (k == 1 ? "" : "@p") + c.eqnText[k] + "@p@p";
          words.RenderText(reference, 0, 0, 0, sentence);
          const QRect band(0, top, page.width(), bottom - top);
          EXPECT_FALSE(band.isEmpty()) << "sentence " << k;
          EXPECT_EQ(image.copy(band), reference.persistentImage().copy(band)) << "sentence " << k;
          // Whole within its band: nothing of it under the next control or past the page.
          EXPECT_FALSE(HasInk(reference.persistentImage(), bottom, reference.height())) << "sentence " << k;
        };
        sentenceDrawn(1, 0, eq().picEquations[1]->y());
        sentenceDrawn(3, Bottom(eq().picEquations[1]), eq().picEquations[2]->y());
        sentenceDrawn(4, Bottom(eq().picEquations[2]), grids ? eq().EqnGrid->y() : page.height());
        if (grids) {
          sentenceDrawn(5, Bottom(eq().EqnGrid), eq().RREFGrid->y());
          sentenceDrawn(6, Bottom(eq().RREFGrid), eq().AnsGrid->y());
        }
        if (c.unknowns >= 1) {
          EXPECT_GT(eq().picEquations[1]->height(), 0);
          EXPECT_TRUE(HasInk(eq().picEquations[1]->persistentImage(), 0, eq().picEquations[1]->height()));
          // Sentences 3 and 4 below the pictures.
          EXPECT_TRUE(HasInk(image, Bottom(eq().picEquations[1]), eq().picEquations[2]->y()));
          EXPECT_TRUE(HasInk(image, Bottom(eq().picEquations[2]), Bottom(eq().picEquations[2]) + 60));
        }
        EXPECT_LT(eq().picEquations[1]->y(), eq().picEquations[2]->y());
        if (grids) {
          EXPECT_LT(Bottom(eq().picEquations[2]), eq().EqnGrid->y());
          EXPECT_LT(Bottom(eq().EqnGrid), eq().RREFGrid->y());
          EXPECT_LT(Bottom(eq().RREFGrid), eq().AnsGrid->y());
          EXPECT_TRUE(HasInk(image, Bottom(eq().EqnGrid), eq().RREFGrid->y()));
          EXPECT_TRUE(HasInk(image, Bottom(eq().RREFGrid), eq().AnsGrid->y()));
          EXPECT_EQ(page.height(), Bottom(eq().AnsGrid) + 8);
          EXPECT_EQ(gridRow(*eq().EqnGrid, 0).front(), "Eqn\\Var");
          EXPECT_EQ(gridRow(*eq().EqnGrid, 0).back(), "RHS");
          GridTexts eqnGrid, rrefGrid;
          for (int i = 0; i < eq().EqnGrid->Rows(); ++i) eqnGrid << gridRow(*eq().EqnGrid, i);
          for (int i = 0; i < eq().RREFGrid->Rows(); ++i) rrefGrid << gridRow(*eq().RREFGrid, i);
          EXPECT_EQ(eqnGrid, c.eqnGrid);
          EXPECT_EQ(rrefGrid, c.rrefGrid);
          QStringList answers;
          for (int i = 0; i < eq().AnsGrid->Rows(); ++i) answers << eq().AnsGrid->TextMatrix(i, 0);
          EXPECT_EQ(answers, c.answers);
          for (platform::Grid* g : {eq().EqnGrid, eq().RREFGrid, eq().AnsGrid}) {
            EXPECT_EQ(g->RowHeight(1), rowHeights[f] * 15);
            EXPECT_EQ(g->FontSize(), sizes[f]);
            const QStringList tag = g->Tag().split(',');
            ASSERT_EQ(tag.size(), 2);
            EXPECT_EQ(tag[1].toDouble(), rowHeights[f] * g->Rows());
            for (int j = 0; j < g->Cols(); ++j) EXPECT_GE(g->ColWidth(j), g == eq().AnsGrid ? 0 : 30 * 15);
          }
          EXPECT_EQ(eq().EqnGrid->FixedRows(), 1);
          EXPECT_EQ(eq().EqnGrid->FixedCols(), 1);
          EXPECT_EQ(eq().AnsGrid->FixedCols(), 0);
          EXPECT_EQ(eq().EqnGrid->ColAlignment(1), platform::AlignCenterCenter);
        } else if (width == opened) {
          // The page ends 100 below the second picture.
          EXPECT_EQ(page.height(), Bottom(eq().picEquations[2]) + 100);
        }
        shot(&eq(), QStringLiteral("eq_%1_%2").arg(c.unknowns).arg(f) + (width == opened ? "" : "_narrow"));
      }
    }
    TearDown();
  }
}

TEST_F(EquationWindowTest, FitGridGivesEachCaseItsScrollBarsAndSize) {
  solve(TwoUnknownFile, DX, DY);
  platform::Grid& g = *eq().EqnGrid;
  struct Case {
    double W, H, maxW, maxH;
    platform::GridScrollBars bars;
    int width, height;
  } cases[] = {
      {200, 90, 250, 400, platform::ScrollNone, 200, 90},
      {300, 90, 250, 400, platform::ScrollHorizontal, 250, 109},
      {300, 500, 400, 400, platform::ScrollVertical, 319, 400},
      {390, 500, 400, 400, platform::ScrollBoth, 400, 400},
  };
  const int frame = 2 * g.frameWidth();
  for (const Case& c : cases) {
    eq().FitGrid(g, c.W, c.H, c.maxW, c.maxH);
    EXPECT_EQ(g.ScrollBars(), c.bars) << c.W << " x " << c.H;
    EXPECT_EQ(g.width() - frame, c.width) << c.W << " x " << c.H;
    EXPECT_EQ(g.height() - frame, c.height) << c.W << " x " << c.H;
  }
  // Limits below 100 wide leave the grid as it was.
  eq().FitGrid(g, 50, 50, 99, 400);
  EXPECT_EQ(g.ScrollBars(), platform::ScrollBoth);
  EXPECT_EQ(g.width() - frame, 400);

  // A window narrower than 180 keeps the grids' sizes.
  tab(2);
  eq().resize(800, 600);
  const QSize before = eq().RREFGrid->size();
  eq().resize(170, 600);
  EXPECT_EQ(eq().RREFGrid->size(), before);
}

TEST_F(EquationWindowTest, ScrollRangeAndPagePositionFollowTheOverflow) {
  solve(TwoUnknownFile, DX, DY);
  tab(2);
  FrmEquations& e = eq();
  e.resize(700, 1000);
  const int page = e.picBackground->height();
  EXPECT_FALSE(e.scrollEquations->isEnabled());
  EXPECT_EQ(e.scrollEquations->value(), 0);
  EXPECT_EQ(e.picBackground->pos(), QPoint(8, 40));

  // The page 10 taller than its room: a large change beyond the cap.
  int H = page + 48 - 10;
  e.resize(700, H);
  ASSERT_EQ(e.picBackground->height(), page);
  EXPECT_TRUE(e.scrollEquations->isEnabled());
  EXPECT_EQ(e.scrollEquations->pageStep(), std::min(32000, (H - 32) * 100));
  EXPECT_EQ(e.scrollEquations->pageStep(), 32000);

  H = page + 48 - 300;
  e.resize(700, H);
  EXPECT_EQ(e.scrollEquations->pageStep(), static_cast<int>(std::nearbyint((H - 32) / 300.0 * 1000)));
  e.scrollEquations->setValue(500);
  EXPECT_EQ(e.picBackground->y(), 40 - 150);
  e.scrollEquations->setValue(1000);
  EXPECT_EQ(Bottom(e.picBackground), H - 8);
  e.scrollEquations->setValue(0);
  EXPECT_EQ(e.picBackground->y(), 40);

  // Keys on the page move the scroll bar.
  QTest::keyClick(e.picBackground, Qt::Key_End);
  EXPECT_EQ(e.scrollEquations->value(), 1000);
  QTest::keyClick(e.picBackground, Qt::Key_Up);
  EXPECT_EQ(e.scrollEquations->value(), 980);
  EXPECT_EQ(e.picBackground->y(), static_cast<int>(std::lround(40 - 980 * 300 / 1000.0)));
  QTest::keyClick(e.picBackground, Qt::Key_Home);
  EXPECT_EQ(e.scrollEquations->value(), 0);

  // The next step 3 starts at the top.
  e.scrollEquations->setValue(700);
  click(w->cmdPrev3);
  click(w->cmdNext2);
  EXPECT_EQ(e.scrollEquations->value(), 0);
  EXPECT_EQ(e.picBackground->y(), 40);
}

TEST_F(EquationWindowTest, ClosingGoesBackToNamingAndTheWindowKeepsItsTab) {
  solve(TwoUnknownFile, DX, DY);
  FrmEquations& e = eq();
  EXPECT_EQ(e.windowTitle(), "Report");
  EXPECT_EQ(e.TabStrip1->SelectedItem(), 1);
  EXPECT_TRUE(e.txtCounting->isVisible());
  EXPECT_FALSE(e.picBackground->isVisible());
  EXPECT_FALSE(e.scrollEquations->isVisible());
  tab(2);
  EXPECT_FALSE(e.txtCounting->isVisible());
  EXPECT_TRUE(e.picBackground->isVisible());

  e.close();
  EXPECT_EQ(w->Step, 2);
  EXPECT_FALSE(e.isVisible());
  EXPECT_EQ(e.EqnGrid->TextMatrix(1, 0), "KCL @ node A");  // still loaded

  // Resized while hidden: laid out only when shown again.
  const QSize counting = e.txtCounting->size();
  e.resize(640, 420);
  EXPECT_EQ(e.txtCounting->size(), counting);
  click(w->cmdNext2);
  EXPECT_EQ(w->Step, 3);
  EXPECT_TRUE(e.isVisible());
  EXPECT_EQ(e.TabStrip1->SelectedItem(), 2);
  EXPECT_TRUE(e.picBackground->isVisible());
  EXPECT_EQ(e.txtCounting->size(), QSize(640 - 8, 420 - 48));
  EXPECT_EQ(e.scrollEquations->geometry(), QRect(640 - 17, 32, 17, 420 - 32));
  EXPECT_EQ(e.picBackground->width(), 640 - 17 - 16);
}

TEST_F(EquationWindowTest, EscGoesBackToNamingFromTheTextThePageOrAGrid) {
  solve(TwoUnknownFile, DX, DY);
  FrmEquations& e = eq();
  struct Case {
    const char* name;
    int tab;
    QWidget* focus;
  };
  const Case cases[] = {
      {"counting text", 1, e.txtCounting}, {"page", 2, e.picBackground}, {"grid", 2, e.EqnGrid}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(w->Step, 3);
    ASSERT_TRUE(platform::testing::ActivateWindow(e));
    tab(c.tab);
    c.focus->setFocus();
    QTest::keyClick(c.focus, Qt::Key_Escape);
    EXPECT_EQ(w->Step, 2);
    EXPECT_FALSE(e.isVisible());
    click(w->cmdNext2);
  }
}

// A ladder of 8 columns: 12 nodes and 18 branches, near the limit of 20
// branches (the end columns hold corners, not nodes), a battery
// in the first rung, a current source in the last, resistors elsewhere.
QByteArray LadderFile() {
  QStringList wires, elements, nodes;
  const int pitch = 64, height = 96, cols = 8;
  for (int c = 0; c < cols; ++c) {
    const int x = c * pitch;
    wires << QStringLiteral("%1,0,%1,%2").arg(x).arg(height);
    const int kind = c == 0 ? 1 : c == cols - 1 ? 7 : 5;
    elements << QStringLiteral("%1,%2,%3,%4").arg(x).arg(height / 2).arg(kind).arg(c == 0 ? 12 : c + 1);
    if (c + 1 < cols) {
      for (int y : {0, height}) {
        wires << QStringLiteral("%1,%2,%3,%2").arg(x).arg(y).arg(x + pitch);
        elements << QStringLiteral("%1,%2,6,%3").arg(x + pitch / 2).arg(y).arg(y == 0 ? 2 : 3);
      }
    }
    if (c > 0 && c + 1 < cols)
      for (int y : {0, height}) {
        const QString name = y == height && c == 1 ? QStringLiteral("0") : QStringLiteral("N%1").arg(nodes.size() + 1);
        nodes << QStringLiteral("\"%1\",\"%1\",%2,%3").arg(name).arg(x).arg(y);
      }
  }
  auto section = [](const QStringList& l) { return QString::number(l.size()) + "\n" + l.join("\n") + "\n"; };
  return (section(wires) + section(elements) + section(nodes)).toLatin1();
}

TEST_F(EquationWindowTest, TheLargestCircuitsAreShownAtOnce) {
  w->resize(1000, 700);
  solve(LadderFile(), 40, 40);
  ASSERT_EQ(w->analysis().UnknownCount, 11);
  QElapsedTimer t;
  t.start();
  click(w->cmdPrev3);
  click(w->cmdNext2);
  tab(2);
  eq().resize(500, 700);
  EXPECT_LT(t.elapsed(), 1000);
  EXPECT_EQ(eq().EqnGrid->Rows(), 12);
  EXPECT_EQ(eq().EqnGrid->Cols(), 13);
  // Wider than the window allows: a horizontal scroll bar.
  EXPECT_EQ(eq().EqnGrid->ScrollBars(), platform::ScrollHorizontal);
  EXPECT_EQ(eq().EqnGrid->width() - 2 * eq().EqnGrid->frameWidth(), 500 - 80);
  EXPECT_TRUE(eq().scrollEquations->isEnabled());
  shot(&eq(), "eq_ladder");
  eq().scrollEquations->setValue(500);
  shot(&eq(), "eq_ladder_mid");
  t.restart();
  w->mnuFilePrint_Click();
  EXPECT_LT(t.elapsed(), 1000);
  EXPECT_EQ(TableText(*eq().EqnGrid).count('\n'), 12);
}

TEST_F(EquationWindowTest, Screens) {
  setFontIndex(3);
  solve(TwoUnknownFile, DX, DY);
  EXPECT_TRUE(eq().isVisible());
  tab(2);
  shot(&eq(), "eq_two");
  eq().resize(700, 800);
  shot(&eq(), "eq_two_big");
  eq().resize(700, 400);
  eq().scrollEquations->setValue(0);
  eq().scrollEquations->setValue(1000);
  shot(&eq(), "eq_two_end");
  tab(1);
  shot(&eq(), "eq_two_count");
}

// With a decimal comma in the cells the grids keep the sizes they have under
// a decimal point, but for the width of the two signs.
TEST_F(EquationWindowTest, GridsInAGermanLocaleHaveTheirEnglishSizes) {
  struct Case {
    const char* name;
    QByteArray file;
    float dx, dy;
  } cases[] = {
      {"two unknowns", TwoUnknownFile, DX, DY},
      {"no reference node", Replace(TwoUnknownFile, "\"0\",\"0\"", "\"C\",\"C\""), DX, DY},
      {"ladder", LadderFile(), 40, 40},
  };
  struct Locale {
    QLocale before;
    explicit Locale(const QLocale& l) { QLocale::setDefault(l); }
    ~Locale() { QLocale::setDefault(before); }
  };
  struct Sizes {
    std::vector<QSize> grids;
    std::vector<platform::GridScrollBars> bars;
    std::vector<int> columns;
  };
  auto measure = [&](const Case& c, int f, const char* locale, const char* shotName) {
    Locale l{QLocale(QString::fromLatin1(locale))};
    SetUp();
    w->resize(1000, 700);
    w->FontIndex = f;
    solve(c.file, c.dx, c.dy);
    tab(2);
    eq().resize(700, 800);
    Sizes s;
    for (platform::Grid* g : {eq().EqnGrid, eq().RREFGrid, eq().AnsGrid}) {
      s.grids.push_back(g->size());
      s.bars.push_back(g->ScrollBars());
      s.columns.push_back(g->Cols());
    }
    if (shotName) shot(&eq(), QStringLiteral("eq_%1_%2pt_%3").arg(shotName).arg(f == 3 ? 12 : 16).arg(locale));
    TearDown();
    return s;
  };
  const QFontMetricsF signs(platform::makeFont("Times New Roman", 16));
  const double sign = std::ceil(std::fabs(signs.horizontalAdvance(',') - signs.horizontalAdvance('.')));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int f : {3, 4}) {
      SCOPED_TRACE(f);
      const char* shotName = c.file == TwoUnknownFile ? "two" : nullptr;
      const Sizes en = measure(c, f, "en_US", shotName);
      const Sizes de = measure(c, f, "de_DE", shotName);
      for (size_t g = 0; g < en.grids.size(); ++g) {
        SCOPED_TRACE(g);
        EXPECT_EQ(de.bars[g], en.bars[g]);
        EXPECT_EQ(de.grids[g].height(), en.grids[g].height());
        // Each column holds at most one sign in its widest text.
        EXPECT_NEAR(de.grids[g].width(), en.grids[g].width(), en.columns[g] * sign + 1);
      }
    }
  }
}
