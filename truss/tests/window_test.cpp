// The worked trusses drawn, named and solved through the window.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include "platform/palette.h"
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>
#include <functional>
#include <QFile>
#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QScrollBar>
#include "platform/fonts.h"
#include "platform/grid.h"

#include "truss/tests/window_fixture.h"
#include "platform/testing/screen_check.h"
#include "platform/testing/window_keys.h"
#include "platform/help.h"
#include "truss/ui/help_topics.h"
#include "truss/ui/options_dialog.h"
#include "truss/ui/print_report.h"
#include "truss/core/truss_file.h"
#include "truss/ui/report_window.h"
#include <QTextEdit>
#include <QPushButton>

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
  solvedTriangle(*this);
  ASSERT_EQ(w->model().nMembers(), 3);
  ASSERT_EQ(w->model().nForces(), 1);
  EXPECT_FLOAT_EQ(w->model().force(1).Fy, -1000);
  ReportWindow* r = w->Report;
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->isVisible());
  EXPECT_TRUE(r->txtReport1->toPlainText().contains("There are the same number of equations as unknowns."));
  click(w->cmdReportSolutions);
  EXPECT_EQ(column(r, 1), QStringList({"A=0", "B=500", "C=500", QString::fromUtf8("D=\u2013666.7"), "E=833.3",
                                       "F=833.3"}));
}

namespace {

// The square frame with a clamp at (0, 0) and a roller at (4, 0); members
// D bottom, E right, F top, G left.
void squareFrame(Window& t) {
  t.clampAt(0, 0);
  t.rollerAt(4, 0);
  t.memberAt(0, 0, 4, 0);
  t.memberAt(4, 0, 4, 4);
  t.memberAt(4, 4, 0, 4);
  t.memberAt(0, 4, 0, 0);
}

}  // namespace

TEST_F(Window, SquareFrameIsRedundantForAVerticalLoadAndInconsistentForASideLoad) {
  squareFrame(*this);
  force(0, 4, 0, -1);
  click(w->cmdNext1);
  click(w->cmdAutoName[1]);
  click(w->cmdNext2);
  ReportWindow* r = w->Report;
  EXPECT_TRUE(r->txtReport1->toPlainText().contains("There are more equations than unknowns so the system is overdetermined."));
  click(w->cmdReportSolutions);
  EXPECT_EQ(column(r, 1), QStringList({"A=0", "B=1000", "C=0", "D=0", "E=0", "F=0", "G=1000"}));
  EXPECT_TRUE(r->lblRedundant->isVisible());
  EXPECT_TRUE(r->lblRedundant->text().startsWith("  The truss is in equilibrium (static) for these"));
  // The same frame loaded sideways (the force lies along the top member).
  fakes.messageBox.answers.push_back(platform::MessageAnswer::No);
  w->mnuFileNew->trigger();
  EXPECT_FALSE(r->isVisible());
  squareFrame(*this);
  force(0, 4, 1, 0);
  click(w->cmdNext1);
  click(w->cmdAutoName[1]);
  click(w->cmdNext2);
  click(w->cmdReportSolutions);
  EXPECT_FALSE(r->EqnGrid->isVisible());
  EXPECT_TRUE(r->txtReport1->toPlainText().startsWith("There is NO SOLUTION for this inconsistent system of equations."));
}

TEST_F(Window, SquareWithOneDiagonalTypedInBothFormsIsSolved) {
  clamp(0, 0);
  roller(4, 0);
  member(0, 0, 4, 0);
  member(4, 0, 4, 2);  // made 4 long below, relative to its foot
  member(4, 4, 0, 4);
  member(0, 4, 0, 0);
  member(0, 0, 4, 4);
  force(0, 4, 1, 1);   // made 1000 to the right below, in polar form
  tool(5);
  clickAt(at(4, 1.8));
  click(w->optRectangular[1]);
  w->txtNewCoords1[1]->setText("0");
  w->txtNewCoords2[1]->setText("4");
  click(w->cmdNewCoordsOK[1]);
  clickAt(at(0.5, 4.5));
  click(w->optPolar[2]);
  w->txtNewCoords1[2]->setText("1000");
  w->txtNewCoords2[2]->setText("0");
  click(w->cmdNewCoordsOK[2]);
  EXPECT_TRUE(fakes.messageBox.shown.empty());
  click(w->cmdNext1);
  click(w->cmdAutoName[1]);
  click(w->cmdNext2);
  ReportWindow* r = w->Report;
  EXPECT_TRUE(r->txtReport1->toPlainText().contains("There are the same number of equations as unknowns."));
  click(w->cmdReportSolutions);
  const QString dash = QString::fromUtf8("\u2013");
  EXPECT_EQ(column(r, 1), QStringList({"A=" + dash + "1000", "B=" + dash + "1000", "C=1000", "D=0", "E=1000",
                                       "F=1000", "G=0", "H=" + dash + "1414"}));
  // The equation grid: a heading row and column, one row per equation.
  click(w->cmdReportSystemEqs);
  EXPECT_EQ(r->EqnGrid->Rows(), 9);
  EXPECT_EQ(r->EqnGrid->Cols(), 10);
  EXPECT_EQ(r->cellText(0, 0), "Equation");
  EXPECT_EQ(r->cellText(0, 9), "RHS");
  EXPECT_EQ(r->cellText(1, 0), "1 - x");
  EXPECT_EQ(r->cellText(2, 0), "1 - y");
  EXPECT_EQ(r->windowTitle(), "Report - The system of equations for the unknown forces");
  click(w->cmdReportRREF);
  EXPECT_EQ(r->Label17->text(), "The augmented matrix in RREF form:");
  EXPECT_EQ(r->cellText(1, 0), "");
}

TEST_F(Window, BothDiagonalsLeaveTheMemberForcesUndetermined) {
  squareFrame(*this);
  member(0, 0, 4, 4);
  member(4, 0, 0, 4);
  force(0, 4, 1, 0);
  click(w->cmdNext1);
  click(w->cmdAutoName[1]);
  click(w->cmdNext2);
  ReportWindow* r = w->Report;
  EXPECT_TRUE(r->txtReport1->toPlainText().contains("There are less equations than unknowns"));
  click(w->cmdReportSolutions);
  const QString dash = QString::fromUtf8("\u2013");
  QStringList expected = {"A=" + dash + "1000", "B=" + dash + "1000", "C=1000"};
  for (const char* n : {"D", "E", "F", "G", "H", "I"}) expected << QString::fromLatin1(n) + "=undetermined";
  EXPECT_EQ(column(r, 1), expected);
  click(w->cmdReportRREF);
  QStringList headings;
  for (int c = 1; c <= 9; ++c) headings << r->cellText(0, c);
  EXPECT_EQ(headings, QStringList({"A", "B", "D", "C", "F", "E", "G", "H", "I"}));
}

TEST_F(Window, AJointLabelShowsItsEquationsInTheReportStep) {
  solvedTriangle(*this);
  // A member's label does nothing here.
  click(w->lblRodJoint[static_cast<size_t>(w->model().member(1).Label1)]);
  EXPECT_FALSE(w->frNewCoords[3]->isVisible());
  int joint1 = 0;
  for (int j = 1; j <= w->model().nJoints(); ++j)
    if (w->model().caption(w->model().joint(j).Label) == "1") joint1 = w->model().joint(j).Label;
  ASSERT_GT(joint1, 0);
  click(w->lblRodJoint[static_cast<size_t>(joint1)]);
  ASSERT_TRUE(w->frNewCoords[3]->isVisible());
  EXPECT_EQ(w->frNewCoords3Caption->text(), "Equations for joint 1");
  EXPECT_EQ(w->txtXEqn->text(), "A = D + E cos(36.9)");
  EXPECT_EQ(w->txtYEqn->text(), "B = E sin(36.9)");
  EXPECT_EQ(w->frNewCoords[3]->width(), 233);
  QTest::keyClick(w->cmdOKJointReport, Qt::Key_Escape);
  EXPECT_FALSE(w->frNewCoords[3]->isVisible());
}

// However the counting text comes back, it reads from the top with nothing
// selected, and a changed truss gives its own text.
TEST_F(Window, TheCountingTextComesBackFromTheTop) {
  solvedTriangle(*this);
  ReportWindow* r = w->Report;
  r->resize(r->width(), 120);
  const QString first = r->txtReport1->toPlainText();
  QScrollBar* bar = r->txtReport1->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0);
  const std::vector<std::pair<const char*, std::vector<QPushButton*>>> ways = {
      {"the counting button", {w->cmdReportCounting}},
      {"the equations and back", {w->cmdReportSystemEqs, w->cmdReportCounting}},
      {"the naming step and back", {w->cmdPrev3, w->cmdNext2}}};
  for (const auto& [way, clicks] : ways) {
    SCOPED_TRACE(way);
    r->txtReport1->selectAll();
    bar->setValue(bar->maximum());
    for (QPushButton* b : clicks) click(b);
    EXPECT_TRUE(r->txtReport1->isVisible());
    EXPECT_EQ(r->txtReport1->toPlainText(), first);
    EXPECT_FALSE(r->txtReport1->textCursor().hasSelection());
    EXPECT_EQ(r->txtReport1->textCursor().position(), 0);
    EXPECT_EQ(bar->value(), 0);
  }
  // A member out from the top joint to a joint of its own.
  click(w->cmdPrev3);
  click(w->cmdPrev2);
  member(6, 5, 10, 6);
  click(w->cmdNext1);
  click(w->cmdAutoName[1]);
  click(w->cmdNext2);
  EXPECT_NE(r->txtReport1->toPlainText(), first);
  EXPECT_EQ(r->txtReport1->toPlainText(), ReportCounting(w->model(), w->session.equations).text);
}

// A name label shown from its kept picture has the pixels a plain label
// with its text and looks paints, on either kind of image, on its own and
// within the drawing, and after its text, size, font, colour, alignment or
// state change.
TEST_F(Window, NameLabelsPaintAsPlainLabelsDo) {
  solvedTriangle(*this);
  ClickLabel* lb = w->lblRodJoint[static_cast<size_t>(w->model().member(1).Label1)];
  ASSERT_TRUE(lb && lb->isVisible());
  auto plain = [&] {
    auto ref = std::make_unique<QLabel>(lb->text());
    ref->setTextFormat(Qt::PlainText);
    ref->setFont(lb->font());
    ref->setPalette(lb->palette());
    ref->setAutoFillBackground(true);
    ref->setEnabled(lb->isEnabled());
    ref->setAlignment(lb->alignment());
    ref->resize(lb->size());
    return ref;
  };
  auto pixels = [](QWidget* widget, QImage::Format f, QRect part = {}) {
    QImage out(widget->size(), f);
    out.fill(Qt::black);
    widget->render(&out);
    return part.isNull() ? out : out.copy(part);
  };
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"as named", [] {}},
      {"a longer text in the same size", [&] { lb->setText(lb->text() + "XYZ"); }},
      {"grown to its text", [&] { lb->adjustSize(); }},
      {"another font", [&] { lb->setFont(platform::makeFont(QStringLiteral("Arial"), 14, true)); }},
      {"another colour", [&] {
         QPalette pal = lb->palette();
         pal.setColor(QPalette::WindowText, Qt::darkGreen);
         lb->setPalette(pal);
       }},
      {"aligned right", [&] { lb->setAlignment(Qt::AlignRight | Qt::AlignVCenter); }},
      {"disabled", [&] { lb->setEnabled(false); }}};
  for (const auto& [change, apply] : changes) {
    SCOPED_TRACE(change);
    apply();
    const auto ref = plain();
    for (QImage::Format f : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
      const QImage expected = pixels(ref.get(), f);
      EXPECT_EQ(pixels(lb, f), expected);
      EXPECT_EQ(pixels(lb, f), expected);  // from the kept picture
      EXPECT_EQ(pixels(w->picDraw, f, lb->geometry()), expected);
    }
  }
}

// Within the drawing every name shows whole over the members, arrows and
// supports under it, as it paints on its own, and is gone once hidden.
TEST_F(Window, NamesShowOverTheDrawingAsTheyPaintOnTheirOwn) {
  solvedTriangle(*this);
  auto pixels = [](QWidget* widget, QRect part = {}) {
    QImage out(widget->size(), QImage::Format_RGB32);
    out.fill(Qt::black);
    widget->render(&out);
    return part.isNull() ? out : out.copy(part);
  };
  auto namesWhole = [&](int atLeast) {
    int shown = 0;
    for (size_t k = 1; k < w->lblRodJoint.size(); ++k) {
      ClickLabel* lb = w->lblRodJoint[k];
      if (!lb || !lb->isVisible()) continue;
      ++shown;
      SCOPED_TRACE(lb->text().toStdString());
      EXPECT_EQ(pixels(w->picDraw, lb->geometry()), pixels(lb));
    }
    EXPECT_GE(shown, atLeast);
  };
  namesWhole(9);  // 3 members, 3 reactions and 3 joints
  // A support added after the names were made: its joint's name over it.
  click(w->cmdPrev3);
  click(w->cmdPrev2);
  roller(14, 2);
  member(10, 2, 14, 2);
  click(w->cmdNext1);
  click(w->cmdAutoName[1]);
  namesWhole(12);
  ClickLabel* joint = w->lblRodJoint[static_cast<size_t>(w->model().joint(1).Label)];
  const QImage before = pixels(w->picDraw, joint->geometry());
  joint->hide();
  EXPECT_NE(pixels(w->picDraw, joint->geometry()), before);
}

// The grids' columns are as wide as their texts in the font of the settings
// they are shown with, the font changed in between or not.
TEST_F(Window, ReportColumnsFitTheirTextsInTheFontShown) {
  solvedTriangle(*this);
  ReportWindow* r = w->Report;
  const float first = w->model().Settings.FontSize;
  for (float size : {first, 14.0f, first}) {
    SCOPED_TRACE(size);
    click(w->cmdPrev3);
    TrussSettings s = w->model().Settings;
    s.FontSize = size;
    w->applySettings(s);
    click(w->cmdNext2);
    for (QPushButton* b : {w->cmdReportSystemEqs, w->cmdReportRREF, w->cmdReportSystemEqs}) {
      click(b);
      const QFontMetricsF fm(r->EqnGrid->font());
      EXPECT_EQ(r->EqnGrid->FontSize(), size);
      const std::vector<int> widths =
          ColumnWidths(r->shownGrid, [&](const QString& t) { return fm.horizontalAdvance(t); });
      for (int c = 0; c < r->EqnGrid->Cols(); ++c)
        EXPECT_EQ(r->EqnGrid->ColWidth(c), widths[static_cast<size_t>(c)] * 15) << c;
    }
  }
}

TEST_F(Window, PrintableReportHoldsThePicturesTextsAndTables) {
  solvedTriangle(*this);
  w->mnuFilePrint->trigger();
  PrintReport* p = w->printReport;
  ASSERT_TRUE(p);
  EXPECT_TRUE(p->isVisible());
  EXPECT_EQ(p->windowModality(), Qt::ApplicationModal);
  EXPECT_EQ(p->windowTitle(), "Gantrel - Print Report");
  const QString text = p->RichTextBox1->toPlainText();
  // An untitled truss: the title, then the first picture's heading.
  EXPECT_TRUE(text.startsWith("Gantrel\n\nPicture of the truss with applied forces:")) << text.left(80).toStdString();
  for (const char* piece :
       {"Naming the joints, member forces and reaction forces:", "This truss contains 6 unknown forces:",
        "There are the same number of equations as unknowns.",
        "Equations for joint 1\n\tforces right = forces left :     A = D + E cos(36.9)\n"
        "\tforces up = forces down :    B = E sin(36.9)",
        "  Eqn. A ", "The augmented matrix in RREF form:", "The solution:"})
    EXPECT_TRUE(text.contains(QString::fromLatin1(piece))) << piece;
  EXPECT_TRUE(text.contains(QString::fromUtf8("  D     \u2013666.7")));
  // Row headings lose their blanks in the tables.
  EXPECT_TRUE(text.contains("  1-x  "));
  // The two pictures: the cropped one is smaller than the naming picture.
  EXPECT_LT(p->Picture2.width(), p->Picture1->width());
  EXPECT_GT(p->Picture2.width(), 0);
  // Copy puts the whole report on the clipboard as rich text.
  click(p->cmdCopyToClipboard);
  EXPECT_TRUE(fakes.clipboard.holdsContent);
  EXPECT_TRUE(fakes.clipboard.content.rtf.contains("Gantrel"));
  click(p->cmdReportClose);
  QApplication::processEvents();
  EXPECT_FALSE(w->printReport);
}

TEST_F(Window, TheReportWindowsWorkFromTheKeyboard) {
  solvedTriangle(*this);
  // The printable report: Tab reaches Copy and Close; Esc closes it from each.
  const std::function<QWidget*(PrintReport&)> places[] = {
      [](PrintReport& p) { return p.RichTextBox1; }, [](PrintReport& p) { return p.cmdCopyToClipboard; },
      [](PrintReport& p) { return p.cmdReportClose; }};
  for (const auto& place : places) {
    w->mnuFilePrint->trigger();
    PrintReport* p = w->printReport;
    ASSERT_TRUE(p && platform::testing::ActivateWindow(*p));
    platform::testing::ExpectTabRing({p->RichTextBox1, p->cmdCopyToClipboard, p->cmdReportClose});
    QWidget* focus = place(*p);
    focus->setFocus();
    QTest::keyClick(focus, Qt::Key_Escape);
    EXPECT_FALSE(p->isVisible()) << focus->objectName().toStdString();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(w->printReport);
  }
  // The report window of the step, with the focus in its text or in its grid.
  for (QPushButton* view : {w->cmdReportCounting, w->cmdReportSolutions}) {
    click(view);
    ReportWindow* r = w->Report;
    ASSERT_TRUE(r && platform::testing::ActivateWindow(*r));
    QWidget* focus = r->txtReport1->isVisible() ? static_cast<QWidget*>(r->txtReport1) : r->EqnGrid;
    focus->setFocus();
    QTest::keyClick(focus, Qt::Key_Escape);
    EXPECT_FALSE(r->isVisible()) << view->text().toStdString();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(w->Report);
  }
}

TEST_F(Window, ReportHeadingsAfterTheTablesKeepTheHeadingFont) {
  solvedTriangle(*this);
  w->mnuFilePrint->trigger();
  const QTextDocument* doc = w->printReport->RichTextBox1->document();
  auto family = [&](const char* text) {
    const QTextCursor c = doc->find(QString::fromLatin1(text));
    EXPECT_FALSE(c.isNull()) << text;
    return c.charFormat().fontFamilies().toStringList();
  };
  const QStringList heading = family("The equations:");
  EXPECT_NE(heading, family("Eqn."));  // the tables' own font
  for (const char* h : {"The augmented matrix for this system of equations:", "The augmented matrix in RREF form:",
                        "The solution:"})
    EXPECT_EQ(family(h), heading) << h;
}

TEST_F(Window, AForceReachingFarBeyondThePictureKeepsTheFirstPicture) {
  triangle(*this);
  force(6, 5, 0, -1);
  w->model().force(1).Fy = -1e6f;  // its arrow a thousand units long
  click(w->cmdNext1);
  click(w->cmdAutoName[1]);
  click(w->cmdNext2);
  w->mnuFilePrint->trigger();
  PrintReport* p = w->printReport;
  ASSERT_TRUE(p);
  EXPECT_FALSE(p->Picture2.isNull());
  EXPECT_LE(p->Picture2.height(), p->Picture1->height() + 2);
  EXPECT_LE(p->Picture2.width(), p->Picture1->width() + 2);
  // The members' part of the picture is there, in their blue.
  int blue = 0;
  for (int y = 0; y < p->Picture2.height(); ++y)
    for (int x = 0; x < p->Picture2.width(); ++x) blue += p->Picture2.pixel(x, y) == qRgb(0, 0, 255);
  EXPECT_GT(blue, 1000);
}

TEST_F(Window, PrintingWithoutUnknownsDoesNothing) {
  force(6, 5, 0, -1);
  click(w->cmdNext1);
  click(w->cmdNext2);
  w->mnuFilePrint->trigger();
  EXPECT_FALSE(w->printReport);
}

// The titles of the steps behind are placed when their step comes to the
// front: one resized before stands as one resized while in front.
TEST_F(Window, AStepTitleStandsForTheWidthItIsShownAt) {
  triangle(*this);
  MainForm other;
  other.show();
  QTest::mouseClick(other.cmdOKInstruct1, Qt::LeftButton);
  for (const int width : {900, 500}) {
    SCOPED_TRACE(width);
    w->resize(width, w->height());
    click(w->cmdNext1);
    click(other.cmdNext1);
    other.resize(width, other.height());
    EXPECT_EQ(w->Label10->geometry(), other.Label10->geometry());
    EXPECT_EQ(w->Label10->wordWrap(), other.Label10->wordWrap());
    click(w->cmdNext2);
    click(w->cmdPrev3);
    click(w->cmdPrev2);
    click(other.cmdPrev2);
  }
}

TEST_F(Window, HelpTopicsHavePagesOfTheirOwn) {
  registerHelpPages();
  for (const QString& topic : {HelpProgramTopic(), HelpTrussesTopic(), HelpMathTopic()})
    EXPECT_FALSE(platform::helpPagePath(topic).isEmpty()) << topic.toStdString();
}

// Pictures of the windows for looking at, at the design size and at twice it.
TEST_F(Window, Screenshots) {
  const char* dirName = std::getenv("TRUSS_SHOTS");
  if (!dirName) GTEST_SKIP() << "set TRUSS_SHOTS to a folder to write them";
  const QDir d(QString::fromLocal8Bit(dirName));
  {
    MainForm start;
    start.show();
    start.grab().save(d.filePath("start.png"));
  }
  triangle(*this);
  force(6, 5, 2, -1);
  tool(5);
  clickAt(at(4, 3.5));
  w->grab().save(d.filePath("design-step1.png"));
  click(w->optPolar[1]);
  w->frNewCoords[1]->grab().save(d.filePath("member-panel-polar.png"));
  click(w->optAbsolute[1]);
  click(w->cmdNext1);
  click(w->cmdAutoName[1]);
  w->grab().save(d.filePath("design-step2.png"));
  click(w->cmdNext2);
  w->grab().save(d.filePath("design-step3.png"));
  w->Report->grab().save(d.filePath("report-counting.png"));
  click(w->cmdReportRREF);
  w->Report->grab().save(d.filePath("report-rref.png"));
  w->Report->resize(300, 200);
  w->Report->grab().save(d.filePath("report-rref-small.png"));
  w->mnuFilePrint->trigger();
  w->printReport->grab().save(d.filePath("print.png"));
  {
    QTextEdit* rtb = w->printReport->RichTextBox1;
    rtb->setTextCursor(rtb->document()->find("The augmented matrix for this system"));
    rtb->moveCursor(QTextCursor::End, QTextCursor::KeepAnchor);
    rtb->ensureCursorVisible();
    rtb->setTextCursor(rtb->document()->find("The augmented matrix for this system"));
    rtb->ensureCursorVisible();
    w->printReport->grab().save(d.filePath("print-tables.png"));
  }
  w->printReport->Picture2.save(d.filePath("picture2.png"));
  w->printReport->Picture1->persistentImage().save(d.filePath("picture1.png"));
  click(w->printReport->cmdReportClose);
  w->resize(w->width() * 2, w->height() * 2);
  w->grab().save(d.filePath("twice-step3.png"));
  OptionsDialog o(w.get());
  o.show();
  o.grab().save(d.filePath("settings.png"));
}

TEST_F(Window, PrintableTablesGrowWithTheTruss) {
  // A chain of 105 members: 106 joints, 212 equations.
  auto x = [](int k) { return 0.1f * static_cast<float>(k); };
  auto y = [](int k) { return k % 2 ? 1.5f : 1.0f; };
  for (int i = 0; i < 105; ++i) w->model().addMember(x(i), y(i), x(i + 1), y(i + 1));
  w->Rod.resize(static_cast<size_t>(w->model().nMembers()) + 1);
  w->RedrawTruss();
  click(w->cmdNext1);
  click(w->cmdAutoName[1]);
  click(w->cmdNext2);
  w->mnuFilePrint->trigger();
  ASSERT_TRUE(w->printReport);
  const QString text = w->printReport->RichTextBox1->toPlainText();
  const QString equations = text.section("The augmented matrix in RREF form:", 0, 0);
  EXPECT_EQ(equations.count("-x "), 106);
  EXPECT_EQ(equations.count("-y "), 106);
  EXPECT_TRUE(equations.contains("  106-y "));
}

namespace {

// A strip of square panels, each with a diagonal, clamped at one end and on a
// roller at the other, loaded in the middle: 2 (panels + 1) joints and
// 4 panels + 4 unknowns; opened from its file.
void openPanelStrip(Window& t, int panels) {
  TrussModel strip;
  auto x = [](int i) { return 0.05f * static_cast<float>(i); };
  strip.addSupport(1, 0, 0);
  strip.addSupport(5, x(panels), 0);
  for (int i = 0; i < panels; ++i) {
    strip.addMember(x(i), 0, x(i + 1), 0);
    strip.addMember(x(i + 1), 0.05f, x(i), 0.05f);
    strip.addMember(x(i), 0, x(i + 1), 0.05f);
    strip.addMember(x(i), 0, x(i), 0.05f);
  }
  strip.addMember(x(panels), 0, x(panels), 0.05f);
  strip.addForce(x(panels / 2), 0.05f, 0, -1000);
  QFile f(t.path("strip.trs"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(TrussFileText(strip));
  f.close();
  t.fakes.fileDialog.answers.push_back(t.path("strip.trs"));
  t.w->mnuFileOpen->trigger();
}

}  // namespace

TEST_F(Window, ATrussTooLargeToSolveIsRefusedAndStaysInTheNamingStep) {
  openPanelStrip(*this, 260);  // 522 joints
  ASSERT_EQ(w->model().nMembers(), 1041);
  click(w->cmdNext1);
  ASSERT_EQ(w->session.CurrentStep, 2);
  click(w->cmdNext2);
  EXPECT_EQ(messages().back(), TooLargeToSolveMessage());
  EXPECT_EQ(fakes.messageBox.shown.back().icon, platform::MessageIcon::Exclamation);
  EXPECT_EQ(w->session.CurrentStep, 2);
  EXPECT_FALSE(w->Report && w->Report->isVisible());
}

namespace {

// Every widget Tab reaches from the current focus, once round.
std::vector<QWidget*> tabRound() {
  std::vector<QWidget*> seen;
  for (int i = 0; i < 40; ++i) {
    QWidget* f = QApplication::focusWidget();
    if (!f || std::find(seen.begin(), seen.end(), f) != seen.end()) break;
    seen.push_back(f);
    QTest::keyClick(f, Qt::Key_Tab);
  }
  return seen;
}

}  // namespace

TEST_F(Window, KeysReachOnlyTheButtonsOfTheStepInFront) {
  {
    w.reset();
    MainForm fresh;
    fresh.show();
    fresh.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fresh));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(fresh.frInstruct1->isVisible());
    EXPECT_EQ(fresh.session.CurrentStep, 1);
  }
  open();
  triangle(*this);
  force(6, 5, 0, -1);
  w->cmdNext1->setFocus();
  const std::vector<QWidget*> laterSteps = {w->cmdAutoName[1],   w->cmdAutoName[2],    w->cmdPrev2,
                                            w->cmdNext2,         w->cmdReportCounting, w->cmdReportSystemEqs,
                                            w->cmdReportRREF,    w->cmdReportSolutions, w->cmdPrev3};
  for (QWidget* f : tabRound())
    EXPECT_EQ(std::find(laterSteps.begin(), laterSteps.end(), f), laterSteps.end()) << f->metaObject()->className();
  // Step 2 by keys alone: its buttons take the focus, step 3's do not.
  QTest::keyClick(w->cmdNext1, Qt::Key_Return);
  ASSERT_EQ(w->session.CurrentStep, 2);
  w->cmdAutoName[1]->setFocus();
  QTest::keyClick(w->cmdAutoName[1], Qt::Key_Space);
  const std::vector<QWidget*> round = tabRound();
  EXPECT_NE(std::find(round.begin(), round.end(), w->cmdNext2), round.end());
  for (QWidget* f : {static_cast<QWidget*>(w->cmdNext1), static_cast<QWidget*>(w->cmdReportSolutions),
                     static_cast<QWidget*>(w->cmdPrev3)})
    EXPECT_EQ(std::find(round.begin(), round.end(), f), round.end());
  w->cmdNext2->setFocus();
  QTest::keyClick(w->cmdNext2, Qt::Key_Return);
  EXPECT_EQ(w->session.CurrentStep, 3);
  EXPECT_FALSE(w->cmdNext2->isVisible());
}

TEST_F(Window, TheLargestSolvedTrussPrintsItsReportAtOnce) {
  openPanelStrip(*this, 248);  // 498 joints, 996 unknowns
  click(w->cmdNext1);
  click(w->cmdAutoName[1]);
  click(w->cmdNext2);
  ASSERT_EQ(w->session.CurrentStep, 3);
  QElapsedTimer clock;
  clock.start();
  w->mnuFilePrint->trigger();
  EXPECT_LT(clock.elapsed(), 20000);  // under a second in a plain build; a minute before
  ASSERT_TRUE(w->printReport);
  // Headings light blue, the values black, in every table.
  QTextDocument* doc = w->printReport->RichTextBox1->document();
  const QColor blue = platform::paletteColor(9), black = platform::paletteColor(0);
  for (const QString& at : {QStringLiteral("  Eqn."), QStringLiteral("  1-x"), QStringLiteral("  Force")}) {
    QTextCursor c = doc->find(at, doc->find("The augmented matrix for this system"));
    ASSERT_FALSE(c.isNull()) << at.toStdString();
    EXPECT_EQ(c.charFormat().foreground().color(), blue) << at.toStdString();
  }
  // A row: its heading light blue, then its values in black.
  const QTextBlock row = doc->find("  1-x").block();
  QTextBlock::iterator piece = row.begin();
  ASSERT_FALSE(piece.atEnd());
  EXPECT_EQ(piece.fragment().charFormat().foreground().color(), blue);
  ++piece;
  ASSERT_FALSE(piece.atEnd());
  EXPECT_EQ(piece.fragment().charFormat().foreground().color(), black);
  EXPECT_TRUE(piece.fragment().text().startsWith("1 0 0 ")) << piece.fragment().text().left(20).toStdString();
}

TEST_F(Window, ToolTipsAndStepTextsCanBeReadWholeAtTheOpeningSize) {
  const auto readable = [this] { return platform::testing::readableStatus(w->StatusBar1, 1); };
  for (int tool = 1; tool <= 8; ++tool) {
    QTest::mouseMove(w->imgTool[tool], QPoint(5, 5));
    EXPECT_EQ(readable(), w->statusText(1)) << tool;
  }
  // The pointer leaves tool 8: a later window's first move there must be a move.
  QTest::mouseMove(w->imgTool[1], QPoint(5, 5));
  triangle(*this);
  forceAt(6, 5, 0, -1);
  click(w->cmdNext1);
  EXPECT_EQ(readable(), w->statusText(1));
  click(w->cmdAutoName[1]);
  click(w->cmdNext2);
  EXPECT_TRUE(w->statusText(1).startsWith(" Step 3"));
  EXPECT_EQ(readable(), w->statusText(1));
}
