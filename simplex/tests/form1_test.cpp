// The main window driven through its widgets on the offscreen platform, the
// way a student works; dialogs and message boxes are answered by fakes.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QToolButton>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <functional>
#include <memory>

#include "fixture.h"
#include "platform/help.h"
#include "platform/palette.h"
#include "platform/status_bar.h"
#include "platform/testing/fake_services.h"
#include "platform/testing/screenshots.h"
#include "platform/testing/screen_check.h"
#include "platform/up_down.h"
#include "shared/forms/recent_file_menu.h"
#include "shared/forms/modal_runner.h"
#include "simplex/ui/dialogs.h"
#include "simplex/ui/form1.h"
#include "simplex/ui/help_topics.h"
#include "simplex/ui/report_window.h"
#include "platform/testing/named_pipe.h"
#include "platform/testing/window_keys.h"
#include "simplex/ui/tableau_grid.h"
#include "simplex/ui/widgets.h"

using namespace simplex;
using simplex_test::L;
using simplex_test::Problem;
using platform::MessageAnswer;
using platform::MessageIcon;

namespace {

const char* const kQuestion = "The linear programming problem has changed.  Do you want to save the changes?";

const Problem kLpA{L({"x", "y", "s1", "s2", "rhs"}),
                   {L({"1", "1", "1", "0", "4"}), L({"1", "3", "0", "1", "6"})},
                   L({"3", "2", "0", "0", "0"}),
                   L({"s1", "s2"})};

class Window : public simplex_test::PointLocale {
 protected:
  platform::testing::FakeServices fakes;
  std::function<void(TableauSetup&)> wizardScript;
  std::function<void(OptionsDialog&)> settingsScript;
  int instructionsShown = 0;
  shared::ScopedModalRunner runner{[this](QDialog& d) {
    if (auto* wz = qobject_cast<TableauSetup*>(&d)) {
      if (wizardScript) wizardScript(*wz);
    } else if (auto* o = qobject_cast<OptionsDialog*>(&d)) {
      if (settingsScript) settingsScript(*o);
    } else if (qobject_cast<frmInstructions*>(&d)) {
      ++instructionsShown;
    }
  }};
  std::unique_ptr<Form1> w;
  QTemporaryDir dir;

  void SetUp() override { reopen(); }
  void reopen() {
    w = std::make_unique<Form1>();
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
  }
  QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
  void click(QWidget* b) { QTest::mouseClick(b, Qt::LeftButton); }
  QString cell(int g, int r, int c) const { return w->tutor().grids().GridText(g, r, c); }
  QStringList row(int g, int r) const {
    QStringList out;
    for (int c = 0; c < w->tutor().grids().Cols(g); ++c) out << cell(g, r, c);
    return out;
  }
  QStringList column(int g) const {
    QStringList out;
    for (int r = 0; r < w->tutor().grids().Rows(g); ++r) out << cell(g, r, 0);
    return out;
  }
  // A point of a cell in the grid's viewport, which takes the mouse.
  QPoint inCell(int g, int r, int c) const {
    TableauGrid* grid = w->Grid[g];
    return grid->cellRect(r, c).center() - grid->viewport()->pos();
  }
  void press(int g, int r, int c) {
    QTest::mouseClick(w->Grid[g]->viewport(), Qt::LeftButton, Qt::NoModifier, inCell(g, r, c));
  }
  // Types a text into the cell that has the focus and ends it with Enter; an
  // empty text only moves on.
  void typeHere(const QString& t) {
    TableauGrid* grid = w->Grid[w->ActiveGrid];
    if (t.isEmpty()) {
      QTest::keyClick(grid, Qt::Key_Return);
      return;
    }
    QTest::keyClicks(grid, t.left(1));
    ASSERT_TRUE(w->txtInput->isVisible());
    QTest::keyClicks(w->txtInput, t.mid(1));
    QTest::keyClick(w->txtInput, Qt::Key_Return);
  }
  // The whole tableau in entry order from names cell (0, 0).
  void typeTableau(const Problem& p) {
    press(1, 0, 0);
    for (const QString& t : p.names) typeHere(t);
    for (const QStringList& r : p.rows)
      for (const QString& t : r) typeHere(t);
    for (const QString& t : p.objective) typeHere(t);
    for (const QString& t : p.basics) typeHere(t);
  }
  void setHelp(int mode) {
    settingsScript = [mode](OptionsDialog& o) {
      o.optStatus[mode]->setChecked(true);
      QTest::mouseClick(o.cmdOK, Qt::LeftButton);
    };
    w->mnuSettings->trigger();
  }
  void newByHand(int constraints, int variables) {
    w->mnuFileNewEmpty->trigger();
    w->txtEqs->clear();
    QTest::keyClicks(w->txtEqs, QString::number(constraints));
    click(w->cmdEqsOK);
    w->txtVars->clear();
    QTest::keyClicks(w->txtVars, QString::number(variables));
    QTest::keyClick(w->txtVars, Qt::Key_Return);
  }
  void enterLpA(int help) {
    newByHand(2, 4);
    if (help) setHelp(help);
    typeTableau(kLpA);
    click(w->cmdInputDone);
  }
  void pivot(int col, int ratioRow) {
    press(3, 0, col);
    click(w->cmdColumnDone);
    press(5, ratioRow, 0);
    click(w->cmdRowDone);
  }
  QString statusOver(int g, int r, int c) {
    TableauGrid* grid = w->Grid[g];
    const QPoint p = grid->cellRect(r, c).center();
    w->MouseOverWhichCell(g, platform::pixelsToTwips(p.x()), platform::pixelsToTwips(p.y()));
    return w->StatusBar1->PanelText(2);
  }
  // The pointer moving over a widget with no button held.
  static void hover(QWidget* widget, const QPoint& at) {
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(widget->mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
  }
  QString reportText() const { return w->report()->PlainText(); }
  std::vector<QString> shownTexts() const {
    std::vector<QString> out;
    for (const auto& m : fakes.messageBox.shown) out.push_back(m.text);
    return out;
  }
  void writeBytes(const QString& p, const QByteArray& b) {
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
  }
  // The report a session of the tutor alone writes for the same steps.
  static QString coreReport(const std::function<void(simplex_test::Session&)>& steps) {
    simplex_test::Session s;
    steps(s);
    return s.doc.PlainText().replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  }
};

}  // namespace

TEST_F(Window, StartsWithTheHelpPanelAndMenusOfStageZero) {
  EXPECT_EQ(w->windowTitle(), "The Tabrin");
  EXPECT_TRUE(w->picHelp->isVisible());
  EXPECT_FALSE(w->Grid[2]->isVisible());
  EXPECT_FALSE(w->mnuFileSave->isEnabled());
  EXPECT_FALSE(w->mnuFileSaveAs->isEnabled());
  EXPECT_FALSE(w->mnuRestart->isEnabled());
  EXPECT_TRUE(w->mnuSettings->isEnabled());
  EXPECT_FALSE(w->recentFiles->item(0)->isVisible());
}

TEST_F(Window, CountPanelsRefuseTooFewAndStartEntry) {
  w->mnuFileNewEmpty->trigger();
  EXPECT_EQ(w->windowTitle(), "The Tabrin - [untitled]");
  EXPECT_TRUE(w->picEqs->isVisible());
  EXPECT_EQ(w->txtEqs->text(), "2");
  w->txtEqs->setText("0");
  click(w->cmdEqsOK);
  ASSERT_EQ(fakes.messageBox.shown.size(), 1u);
  EXPECT_EQ(fakes.messageBox.shown[0].text, "Error: There must be at least 1 constraint.");
  EXPECT_EQ(fakes.messageBox.shown[0].icon, MessageIcon::Exclamation);
  EXPECT_TRUE(w->picEqs->isVisible());
  // The up-down buttons step the count.
  w->txtEqs->setText("3");
  click(w->UpDown2->downButton());
  click(w->UpDown2->downButton());
  EXPECT_EQ(w->txtEqs->text(), "1");
  click(w->cmdEqsOK);
  EXPECT_TRUE(w->picVars->isVisible());
  EXPECT_EQ(w->txtVars->text(), "2");
  w->txtVars->setText("1");
  click(w->cmdVarsOK);
  EXPECT_EQ(fakes.messageBox.shown.back().text, "Error: There must be at least 2 variables.");
  w->txtVars->setText("2");
  click(w->cmdVarsOK);
  EXPECT_EQ(w->Stage(), 10);
  EXPECT_TRUE(w->picInputTableau->isVisible());
  EXPECT_TRUE(w->Grid[2]->isVisible());
  EXPECT_EQ(instructionsShown, 1);
  EXPECT_EQ(w->StatusBar1->PanelText(2), " Status panel help can be turned on from the Settings menu ");
  EXPECT_EQ(w->tutor().grids().Cols(2), 3);
  EXPECT_EQ(w->tutor().grids().Rows(2), 1);
}

TEST_F(Window, EditorTypingDoubleClickAndEntryOrder) {
  newByHand(1, 2);
  press(2, 0, 0);
  typeHere("12");
  EXPECT_EQ(cell(2, 0, 0), "12");
  EXPECT_FALSE(w->txtInput->isVisible());
  // Typing on a cell replaces it; a double-click appends.
  press(2, 0, 0);
  typeHere("5");
  EXPECT_EQ(cell(2, 0, 0), "5");
  press(2, 0, 0);
  QTest::mouseDClick(w->Grid[2]->viewport(), Qt::LeftButton, Qt::NoModifier, inCell(2, 0, 0));
  ASSERT_TRUE(w->txtInput->isVisible());
  QTest::keyClicks(w->txtInput, "5");
  EXPECT_EQ(cell(2, 0, 0), "55");
  QTest::keyClick(w->txtInput, Qt::Key_Return);
  EXPECT_EQ(w->ActiveGrid, 2);
  EXPECT_EQ(w->tutor().grids().CurrentCol(2), 1);
  // Enter on the "rhs" name goes to the first constraint cell; from the last
  // basic variable back to the first name.
  press(1, 0, 2);
  typeHere("");
  EXPECT_EQ(w->ActiveGrid, 2);
  EXPECT_EQ(w->tutor().grids().CurrentCol(2), 0);
  press(4, 0, 0);
  typeHere("s1");
  EXPECT_EQ(w->ActiveGrid, 1);
  EXPECT_EQ(w->tutor().grids().CurrentCol(1), 0);
  EXPECT_EQ(cell(4, 0, 0), "s1");
  // The editor sits over the cell, inset by 30 twips.
  press(2, 0, 1);
  QTest::keyClicks(w->Grid[2], "7");
  const QRect g = w->Grid[2]->geometry();
  EXPECT_EQ(w->txtInput->geometry(), QRect(g.left() + 70, g.top() + 2, 64, 20));
  // Another program or a menu taking the focus is no end of the edit; a
  // click elsewhere in the window is.
  for (Qt::FocusReason away : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason}) {
    QFocusEvent out(QEvent::FocusOut, away);
    QApplication::sendEvent(w->txtInput, &out);
    EXPECT_TRUE(w->txtInput->isVisible()) << away;
    EXPECT_EQ(w->txtInput->text(), "7");
  }
  QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
  QApplication::sendEvent(w->txtInput, &out);
  EXPECT_FALSE(w->txtInput->isVisible());
  EXPECT_EQ(cell(2, 0, 1), "7");
}

TEST_F(Window, LpAWithHelpOnByKeyboardAndMouse) {
  enterLpA(1);
  ASSERT_EQ(w->Stage(), 21) << (fakes.messageBox.shown.empty() ? "" : fakes.messageBox.shown[0].text.toStdString());
  EXPECT_TRUE(fakes.messageBox.shown.empty());
  EXPECT_TRUE(w->picColumn->isVisible());
  EXPECT_FALSE(w->cmdColumnDone->isEnabled());
  EXPECT_FALSE(w->mnuSettings->isEnabled());
  EXPECT_TRUE(w->mnuRestart->isEnabled());
  EXPECT_EQ(w->mnuFileSaveAs->text(), "Save the simplex file &as ...");
  EXPECT_EQ(w->tutor().grids().CurrentCol(3), 0);  // the advised x

  const QString sep = "     ==>     ";
  EXPECT_EQ(statusOver(2, 0, 2), " x + y < 4" + sep + "x + y + s1 = 4" + sep + "s1 = 4 ");
  EXPECT_EQ(w->StatusBar1->PanelText(1), " constraints grid           ");
  EXPECT_EQ(statusOver(3, 0, 1), " maximize: 3x + 2y = P" + sep + "3x + 2y = 0 + P" + sep + "0 = 0 + P" + sep + "P = 0 ");
  EXPECT_EQ(statusOver(1, 0, 0), " To increase the objective function most rapidly choose x as the Entering Variable. ");

  // The rhs column as entering variable: no ratios, OK stays off.
  press(3, 0, 4);
  EXPECT_EQ(column(5), L({"", ""}));
  EXPECT_FALSE(w->cmdColumnDone->isEnabled());
  press(3, 0, 0);
  EXPECT_EQ(column(5), L({"4", "6"}));
  EXPECT_TRUE(w->cmdColumnDone->isEnabled());
  click(w->cmdColumnDone);
  EXPECT_EQ(w->Stage(), 30);
  EXPECT_EQ(w->tutor().grids().CurrentRow(5), 0);
  EXPECT_EQ(statusOver(5, 0, 0), " To avoid any variable becoming negative choose s1 as the Leaving Variable. ");
  press(5, 0, 0);
  EXPECT_EQ(w->Stage(), 40);
  EXPECT_EQ(row(2, 1), L({"0", "2", "-1", "1", "2"}));
  EXPECT_TRUE(w->tutor().grids().IsHighlighted(2, 0, 3));  // the pivot row
  // Undo brings the tableau and the ratios back.
  click(w->cmdRowUndo);
  EXPECT_EQ(w->Stage(), 30);
  EXPECT_EQ(row(2, 1), L({"1", "3", "0", "1", "6"}));
  EXPECT_EQ(column(5), L({"4", "6"}));
  EXPECT_FALSE(w->cmdRowDone->isEnabled());
  press(5, 0, 0);
  click(w->cmdRowDone);
  EXPECT_EQ(fakes.sleeper.sleeps, std::vector<int>{600});
  EXPECT_EQ(w->Stage(), 20);
  EXPECT_EQ(w->tutor().grids().HighlightMode(), 0);
  EXPECT_EQ(row(2, 0), L({"1", "1", "1", "0", "4"}));
  EXPECT_EQ(row(2, 1), L({"0", "2", "-1", "1", "2"}));
  EXPECT_EQ(row(3, 0), L({"0", "-1", "-3", "0", "-12"}));
  EXPECT_EQ(column(4), L({"x", "s2"}));
  EXPECT_EQ(statusOver(1, 0, 1), " The objective function cannot be increased.  The solution has been found. ");
  EXPECT_EQ(statusOver(3, 0, 1), " -y - 3s1 = -12 + P" + sep + "0 = -12 + P" + sep + "P = 12 ");

  const QString expected = coreReport([](simplex_test::Session& s) {
    s.Type(kLpA, 1);
    s.tutor.InputDone();
    s.Enter(0);
    s.Leave(0);
    s.tutor.RowDone();
  });
  EXPECT_EQ(reportText(), expected);
  EXPECT_TRUE(reportText().startsWith("The Tabrin\n\nThe L.P. Problem:\n\n"));
  EXPECT_TRUE(reportText().contains("    Iteration # 1.  Aim: To increase the objective function as rapidly as "
                                    "possible.\n     Do Gaussian elimination with pivot = column 1, row 1.\n"));
  EXPECT_TRUE(reportText().endsWith("     Finished!  The objective function is now optimized.\n\n"));
}

TEST_F(Window, LitCellsFollowTheHighlightAsItMoves) {
  enterLpA(0);
  ASSERT_EQ(w->Stage(), 21);
  // Every cell of every grid lit exactly where the tutor lights it.
  const auto litAsTutor = [this] {
    for (int g = 1; g <= 5; ++g)
      for (int r = 0; r < w->Grid[g]->Rows(); ++r)
        for (int c = 0; c < w->Grid[g]->Cols(); ++c) {
          const bool lit = w->Grid[g]->CellBackColor(r, c) == QColor(0, 127, 255);
          if (lit != w->tutor().grids().IsHighlighted(g, r, c))
            return QStringLiteral("grid %1 cell %2, %3").arg(g).arg(r).arg(c);
        }
    return QString();
  };
  const std::vector<std::pair<const char*, std::function<void()>>> steps = {
      {"column 1", [&] { press(3, 0, 0); }},
      {"column 2", [&] { press(3, 0, 1); }},
      {"the rhs column", [&] { press(3, 0, 4); }},
      {"column 2 again", [&] { press(3, 0, 1); }},
      {"column confirmed", [&] { click(w->cmdColumnDone); }},
      {"row 2", [&] { press(5, 1, 0); }},
      {"undone", [&] { click(w->cmdRowUndo); }},
      {"row 1", [&] { press(5, 0, 0); }},
      {"accepted", [&] { click(w->cmdRowDone); }},
      {"next column", [&] { press(3, 0, 2); }},
  };
  for (const auto& [name, step] : steps) {
    step();
    EXPECT_EQ(litAsTutor(), QString()) << name;
  }
  EXPECT_NE(w->tutor().grids().HighlightMode(), 0);
}

TEST_F(Window, LpBWithHelpOffReportsTablesOnly) {
  const Problem lpB{L({"x1", "x2", "s1", "s2", "rhs"}),
                    {L({"2", "3", "1", "0", "10"}), L({"3", "1", "0", "1", "20"})},
                    L({"5", "10", "0", "0", "0"}),
                    L({"s1", "s2"})};
  newByHand(2, 4);
  typeTableau(lpB);
  click(w->cmdInputDone);
  ASSERT_EQ(w->Stage(), 21);
  pivot(1, 0);
  EXPECT_EQ(row(2, 0), L({"0.667", "1", "0.333", "0", "3.33"}));
  EXPECT_EQ(row(2, 1), L({"2.33", "0", "-0.333", "1", "16.7"}));
  EXPECT_EQ(row(3, 0), L({"-1.67", "0", "-3.33", "0", "-33.3"}));
  // With help off the hover help does nothing.
  EXPECT_EQ(statusOver(2, 0, 0), " Status panel help can be turned on from the Settings menu ");
  const QString expected = coreReport([&](simplex_test::Session& s) {
    s.Type(lpB, 0);
    s.tutor.InputDone();
    s.Enter(1);
    s.Leave(0);
    s.tutor.RowDone();
  });
  EXPECT_EQ(reportText(), expected);
  EXPECT_FALSE(reportText().contains("Aim:"));
  EXPECT_TRUE(reportText().contains("    Iteration # 1.  Do Gaussian elimination with pivot = column 2, row 1.\n"
                                    "     The resulting tableau is:\n"));
}

TEST_F(Window, BigMMinimisationFromTheWizard) {
  wizardScript = [](TableauSetup& wz) {
    QTest::mouseClick(wz.cmdOK, Qt::LeftButton);  // nothing chosen yet
    wz.optMin->click();
    wz.optGE[1]->click();
    QTest::mouseClick(wz.cmdOK, Qt::LeftButton);
    wz.optGE[2]->click();
    EXPECT_EQ(wz.lblExplanation[2]->text(), "add surplus variable s2 and artificial variable a2");
    QTest::mouseClick(wz.cmdOK, Qt::LeftButton);
  };
  w->mnuFileNewPrefilled->trigger();
  EXPECT_EQ(shownTexts(), (std::vector<QString>{"Choose the objective type",
                                                "Error: Choose the constraint type for constraint # 2"}));
  EXPECT_EQ(fakes.messageBox.shown[0].icon, MessageIcon::None);
  EXPECT_EQ(w->mnuFileNewPrefilled->data().toString(), "ok");
  ASSERT_EQ(w->Stage(), 10);
  EXPECT_EQ(instructionsShown, 1);
  EXPECT_EQ(row(1, 0), L({"a1", "a2", "s1", "s2", "", "", "rhs"}));
  EXPECT_EQ(row(3, 0), L({"-1000", "-1000", "0", "0", "", "", ""}));
  fakes.messageBox.shown.clear();
  // The student types only the problem's own names and numbers.
  press(1, 0, 4);
  typeHere("x");
  typeHere("y");
  press(2, 0, 4);
  for (const char* t : {"1", "1", "4"}) typeHere(t);
  press(2, 1, 4);
  for (const char* t : {"1", "3", "6"}) typeHere(t);
  press(3, 0, 4);
  for (const char* t : {"-2", "-3", "0"}) typeHere(t);
  EXPECT_TRUE(shownTexts().empty());
  click(w->cmdInputDone);
  ASSERT_EQ(w->Stage(), 21) << (shownTexts().empty() ? "" : shownTexts()[0].toStdString());
  const QString sep = "     ==>     ";
  const StatusDisplay& d = w->tutor().display;
  EXPECT_EQ(d.EquationText(2, 3), "minimize: 2x + 3y = C" + sep + "maximize: -2x - 3y = -C");
  EXPECT_EQ(statusOver(3, 0, 0), " " + d.EquationText(2, 3) + sep + d.EquationText(2, 2) + sep + d.EquationText(2, 4) + " ");
  EXPECT_EQ(statusOver(2, 0, 0), " x + y > 4" + sep + "a1 - s1 + x + y = 4" + sep + "a1 = 4 ");
  // Follow the advice: a1, a2, then y, then x.
  struct Step {
    int col, row;
    QStringList objective;
  };
  const Step steps[] = {{0, 0, L({"0", "-1000", "-1000", "0", "998", "997", "4000"})},
                        {1, 1, L({"0", "0", "-1000", "-1000", "2000", "4000", "10000"})},
                        {5, 1, {}},
                        // -998.5 rounds away from zero at three figures.
                        {4, 0, L({"-999", "-1000", "-1.5", "-0.5", "0", "0", "9"})}};
  for (const Step& s : steps) {
    EXPECT_EQ(w->tutor().grids().CurrentCol(3), s.col);
    pivot(s.col, s.row);
    if (!s.objective.isEmpty()) {
      EXPECT_EQ(row(3, 0), s.objective);
    }
  }
  EXPECT_EQ(row(2, 0), L({"1.5", "-0.5", "-1.5", "0.5", "1", "0", "3"}));
  EXPECT_EQ(row(2, 1), L({"-0.5", "0.5", "0.5", "-0.5", "0", "1", "1"}));
  EXPECT_EQ(w->state().AdviceCode, 7);
  EXPECT_TRUE(statusOver(3, 0, 0).endsWith("C = 9 "));
  EXPECT_TRUE(shownTexts().empty());
  EXPECT_TRUE(reportText().contains("     Make the objective to maximize: -2x - 3y = -C\n"));
  EXPECT_TRUE(reportText().contains("Aim: To eliminate artifical var a1 from the objective function."));
  EXPECT_EQ(reportText().count("Finished!"), 1);
  const QString expected = coreReport([](simplex_test::Session& s) {
    SimplexTutor& t = s.tutor;
    t.NewWithWizard();
    WizardAnswers a;
    a.objective = 2;
    a.constraintKinds = {3, 3};
    t.WizardAccepted(a);
    const char* cells[][3] = {{"1", "1", "4"}, {"1", "3", "6"}};
    t.display.SetGridText("x", NamesGrid, 0, 4);
    t.display.SetGridText("y", NamesGrid, 0, 5);
    for (int i = 0; i < 2; ++i)
      for (int j = 0; j < 3; ++j) t.display.SetGridText(cells[i][j], ConstraintsGrid, i, 4 + j);
    for (int j = 0; j < 3; ++j) t.display.SetGridText(QStringList{"-2", "-3", "0"}[j], ObjectiveGrid, 0, 4 + j);
    t.display.AnalyseVariableNames();
    t.InputDone();
    for (auto [col, row] : {std::pair{0, 0}, {1, 1}, {5, 1}, {4, 0}}) {
      s.Enter(col);
      s.Leave(row);
      t.RowDone();
    }
  });
  EXPECT_EQ(reportText(), expected);
}

TEST_F(Window, SavedProblemReopensUnchangedWithoutQuestion) {
  enterLpA(1);
  pivot(0, 0);
  const QString file = path("lp.spx");
  fakes.fileDialog.answers.push_back(file);
  w->mnuFileSaveAs->trigger();
  EXPECT_EQ(fakes.fileDialog.requests.back().filter, "All Files (*);;Simplex Files (*.spx)");
  EXPECT_EQ(fakes.fileDialog.requests.back().filterIndex, 2);
  EXPECT_EQ(w->windowTitle(), "The Tabrin - " + file);
  EXPECT_TRUE(w->mnuFileSave->isEnabled());
  EXPECT_FALSE(w->tutor().NeedFileSave());
  w->close();
  EXPECT_TRUE(fakes.messageBox.shown.empty());

  reopen();
  EXPECT_EQ(w->recentFiles->item(1)->text(), file);
  emit w->recentFiles->item(1)->triggered();
  EXPECT_EQ(w->Stage(), 10);
  EXPECT_EQ(w->windowTitle(), "The Tabrin - " + file);
  EXPECT_EQ(row(1, 0), kLpA.names);
  EXPECT_EQ(row(2, 0), kLpA.rows[0]);
  EXPECT_EQ(row(2, 1), kLpA.rows[1]);
  EXPECT_EQ(row(3, 0), kLpA.objective);
  EXPECT_EQ(column(4), kLpA.basics);
  EXPECT_EQ(w->state().HelpMode, 1);
  click(w->cmdInputDone);
  EXPECT_FALSE(w->tutor().NeedFileSave());
  pivot(0, 0);
  w->close();
  EXPECT_TRUE(fakes.messageBox.shown.empty());
}

TEST_F(Window, ANamedPipeIsRefusedAtOnceAndTheProblemStays) {
  enterLpA(1);
  pivot(0, 0);
  const QString pipePath = path("pipe.spx"), kept = path("kept.spx");
  for (const QString& p : {pipePath, kept}) {
    fakes.fileDialog.answers.push_back(p);
    w->mnuFileSaveAs->trigger();
  }
  const int stage = w->Stage();
  const QStringList firstRow = row(2, 0);
  platform::testing::ExpectPipeRefusedAtOnce(fakes, pipePath, w->mnuFileOpen, w->recentFiles->item(2),
                                             "Unable to read this file", [&] {
                                               EXPECT_EQ(w->windowTitle(), "The Tabrin - " + kept);
                                               EXPECT_EQ(w->Stage(), stage);
                                               EXPECT_EQ(row(2, 0), firstRow);
                                               EXPECT_EQ(w->recentFiles->item(1)->data().toString(), kept);
                                             });
}

TEST_F(Window, BlankLinesAfterTheLastRowReadAsAbsent) {
  const QString file = path("blank.spx");
  writeBytes(file, "3,4\r\n\"s1\",\"s2\"\r\n\"x\",\"y\",\"s1\",\"s2\",\"rhs\"\r\n1,1,1,0,4\r\n1,3,0,1,6\r\n"
                   "3,2,0,0,0\r\n3,-1000,1\r\n\r\n\r\n  \r\n");
  fakes.fileDialog.answers.push_back(file);
  w->mnuFileOpen->trigger();
  EXPECT_TRUE(shownTexts().empty());
  EXPECT_EQ(w->Stage(), 10);
  EXPECT_EQ(row(3, 0), kLpA.objective);
  click(w->cmdInputDone);
  EXPECT_FALSE(w->tutor().NeedFileSave());
}

TEST_F(Window, SaveQuestionGuardsNewOpenAndExit) {
  enterLpA(0);
  // No: New goes on and the problem is gone.
  fakes.messageBox.answers.push_back(MessageAnswer::No);
  w->mnuFileNewEmpty->trigger();
  ASSERT_EQ(shownTexts(), std::vector<QString>{kQuestion});
  EXPECT_EQ(fakes.messageBox.shown[0].icon, MessageIcon::Information);
  EXPECT_EQ(fakes.messageBox.shown[0].buttons, platform::MessageButtons::YesNo);
  EXPECT_EQ(w->Stage(), 0);
  // During entry nothing is asked.
  click(w->cmdEqsOK);
  click(w->cmdVarsOK);
  fakes.messageBox.shown.clear();
  w->mnuFileNewEmpty->trigger();
  EXPECT_TRUE(fakes.messageBox.shown.empty());

  // Yes with the Save As dialog cancelled: nothing goes on.
  newByHand(2, 4);
  typeTableau(kLpA);
  click(w->cmdInputDone);
  fakes.messageBox.answers.push_back(MessageAnswer::Yes);
  w->mnuFileNewPrefilled->trigger();
  EXPECT_EQ(w->Stage(), 21);
  fakes.messageBox.answers.push_back(MessageAnswer::Yes);
  w->close();
  EXPECT_TRUE(w->isVisible());
  // Yes with a file chosen: saved, then the open dialog comes.
  const QString file = path("saved.spx");
  fakes.messageBox.answers.push_back(MessageAnswer::Yes);
  fakes.fileDialog.answers.push_back(file);
  fakes.fileDialog.answers.push_back(QString());  // the Open dialog, cancelled
  w->mnuFileOpen->trigger();
  EXPECT_TRUE(QFile::exists(file));
  EXPECT_EQ(w->Stage(), 21);  // a cancelled Open changes nothing
  EXPECT_FALSE(w->tutor().NeedFileSave());
}

TEST_F(Window, RestartUndoAndTheKeptReport) {
  enterLpA(1);
  w->mnuFileReport->trigger();
  EXPECT_TRUE(w->report()->isVisible());
  EXPECT_EQ(w->report()->windowTitle(), "Report");
  EXPECT_EQ(w->report()->cmdReportClose->text(), "Hide");
  // Closing the report window keeps the report; the next iteration adds to it.
  w->report()->close();
  EXPECT_FALSE(w->report()->isVisible());
  EXPECT_TRUE(reportText().startsWith("The Tabrin\n"));
  pivot(0, 0);
  EXPECT_TRUE(reportText().startsWith("The Tabrin\n"));
  EXPECT_TRUE(reportText().contains("    Iteration # 1.  "));
  click(w->report()->cmdReportClose);
  w->mnuFileReport->trigger();
  EXPECT_TRUE(reportText().contains("    Iteration # 1.  "));

  w->mnuRestart->trigger();
  EXPECT_EQ(w->Stage(), 10);
  EXPECT_TRUE(w->picInputTableau->isVisible());
  EXPECT_TRUE(reportText().isEmpty());
  EXPECT_EQ(row(2, 1), kLpA.rows[1]);
  EXPECT_EQ(column(4), kLpA.basics);
  EXPECT_TRUE(w->mnuSettings->isEnabled());
  EXPECT_FALSE(w->mnuRestart->isEnabled());
  click(w->cmdInputDone);
  EXPECT_EQ(w->Stage(), 21);
  EXPECT_TRUE(reportText().startsWith("The Tabrin\n"));
}

TEST_F(Window, TheReportWindowFromTheKeyboardHidesOnEscAndCopiesPlainText) {
  enterLpA(1);
  pivot(0, 0);
  w->mnuFileReport->trigger();
  ReportWindow& r = *w->report();
  ASSERT_TRUE(platform::testing::ActivateWindow(r));
  platform::testing::ExpectTabRing({r.RichTextBox1, r.cmdCopyToClipboard, r.cmdReportClose});
  const QString kept = reportText();
  platform::testing::ExpectEscapeCloses(r, {r.RichTextBox1, r.cmdCopyToClipboard, r.cmdReportClose}, [&] {
    EXPECT_EQ(reportText(), kept);  // hidden, not emptied
    w->mnuFileReport->trigger();
    ASSERT_TRUE(platform::testing::ActivateWindow(r));
  });
  click(r.cmdCopyToClipboard);
  EXPECT_EQ(fakes.clipboard.content.plainText, kept);
}

TEST_F(Window, EntryErrorsWithHelpOnKeepTheTableauInEntry) {
  newByHand(2, 4);
  setHelp(1);
  Problem p = kLpA;
  p.rows[0][2] = "1.0";
  typeTableau(p);
  click(w->cmdInputDone);
  EXPECT_EQ(w->Stage(), 10);
  EXPECT_EQ(shownTexts().back(), "There are errors in the constraints.");
  EXPECT_EQ(w->focusWidget(), w->Grid[2]);
  EXPECT_EQ(statusOver(2, 0, 2), " Error: This should be 1. ");
  EXPECT_TRUE(w->StatusBar1->font().bold());
  // A cell that is not a number is refused in every help mode.
  press(3, 0, 1);
  typeHere("abc");
  click(w->cmdInputDone);
  EXPECT_EQ(shownTexts().back(), "Error: The constraints grid and objective grid can contain only numbers.");
  EXPECT_EQ(w->tutor().grids().CurrentCol(3), 1);
}

TEST_F(Window, CancelledWizardLeavesAnEmptyWindow) {
  wizardScript = [](TableauSetup& wz) {
    // Six constraints take two sets.
    wz.txtEqs->setText("6");
    EXPECT_TRUE(wz.cmdNext->isVisibleTo(&wz));
    EXPECT_FALSE(wz.cmdPrev->isEnabled());
    QTest::mouseClick(wz.cmdNext, Qt::LeftButton);
    EXPECT_TRUE(wz.frConstraint[1]->isVisibleTo(&wz));
    EXPECT_FALSE(wz.frConstraint[2]->isVisibleTo(&wz));
    EXPECT_EQ(wz.lblEqn[1]->text(), "Constraint # 6");
    // Twelve constraints on set 3, then seven: set 2 with its first two lines.
    wz.optEQ[1]->click();
    wz.txtEqs->setText("12");
    QTest::mouseClick(wz.cmdNext, Qt::LeftButton);
    EXPECT_EQ(wz.CurrentSet, 3);
    wz.txtEqs->setText("7");
    EXPECT_EQ(wz.CurrentSet, 2);
    EXPECT_TRUE(wz.frConstraint[2]->isVisibleTo(&wz));
    EXPECT_FALSE(wz.frConstraint[3]->isVisibleTo(&wz));
    EXPECT_TRUE(wz.optEQ[1]->isChecked());
    EXPECT_EQ(wz.lblExplanation[1]->text(), "add artificial variable a6");
    QTest::mouseClick(wz.cmdCancel, Qt::LeftButton);
  };
  w->mnuFileNewPrefilled->trigger();
  EXPECT_EQ(w->mnuFileNewPrefilled->data().toString(), "cancel");
  EXPECT_EQ(w->Stage(), 0);
  EXPECT_EQ(w->windowTitle(), "The Tabrin - [untitled]");
  EXPECT_FALSE(w->picHelp->isVisible());
  EXPECT_FALSE(w->Grid[2]->isVisible());
}

TEST_F(Window, LargestWizardProblemScrollsAndPivotsAtOnce) {
  wizardScript = [](TableauSetup& wz) {
    wz.optMax->click();
    wz.txtVars->setText("50");
    wz.txtEqs->setText("50");
    for (int set = 1; set <= 10; ++set) {
      for (int i = 1; i <= 5; ++i) wz.optLE[i]->click();
      if (set < 10) QTest::mouseClick(wz.cmdNext, Qt::LeftButton);
    }
    QTest::mouseClick(wz.cmdOK, Qt::LeftButton);
  };
  w->mnuFileNewPrefilled->trigger();
  ASSERT_EQ(w->state().NRows, 51);
  ASSERT_EQ(w->state().NCols, 101);
  EXPECT_TRUE(w->HScroll1->isVisible());
  EXPECT_TRUE(w->VScroll1->isVisible());
  EXPECT_FALSE(w->lblHead[2]->isVisible());
  TableauGrids& g = w->tutor().grids();
  for (int j = 50; j < 100; ++j) g.SetGridText(QStringLiteral("x%1").arg(j - 49), 1, 0, j);
  for (int i = 0; i < 50; ++i) {
    for (int j = 50; j < 100; ++j) g.SetGridText(QString::number((i + j) % 7 + 1), 2, i, j);
    g.SetGridText(QString::number(10 + i), 2, i, 100);
  }
  for (int j = 50; j < 100; ++j) g.SetGridText(QString::number(j % 5 + 1), 3, 0, j);
  g.SetGridText("0", 3, 0, 100);
  w->tutor().display.AnalyseVariableNames();
  QElapsedTimer t;
  t.start();
  click(w->cmdInputDone);
  ASSERT_EQ(w->Stage(), 21) << (shownTexts().empty() ? "" : shownTexts()[0].toStdString());
  // The advised column is brought into view.
  const int col = g.CurrentCol(3);
  EXPECT_TRUE(w->Grid[3]->ColIsVisible(col));
  w->HScroll1->setValue(w->HScroll1->maximum());
  EXPECT_TRUE(w->lblHead[2]->isVisible());
  EXPECT_EQ(w->Grid[2]->LeftCol(), w->HScroll1->maximum());
  w->VScroll1->setValue(10);
  EXPECT_EQ(w->Grid[4]->TopRow(), 10);
  EXPECT_EQ(w->TopRowShown, 10);
  pivot(col, w->tutor().grids().CurrentRow(5));
  w->repaint();
  EXPECT_EQ(w->Stage(), 20);
  EXPECT_LT(t.elapsed(), 1500);
}

TEST_F(Window, SettingsDialogShowsAndAppliesTheSettings) {
  w->mnuFileNewEmpty->trigger();
  settingsScript = [](OptionsDialog& o) {
    EXPECT_EQ(o.txtBigM->text(), "-1000");
    EXPECT_EQ(o.cmbSigFigs->currentText(), "3");
    EXPECT_TRUE(o.optStatus[0]->isChecked());
    o.txtBigM->setText("0");
    QTest::mouseClick(o.cmdOK, Qt::LeftButton);
    o.txtBigM->setText("-5");
    o.cmbSigFigs->setCurrentIndex(2);
    o.cmbFontSize->setCurrentIndex(4);
    o.optStatus[2]->setChecked(true);
    QTest::mouseClick(o.cmdOK, Qt::LeftButton);
  };
  w->mnuSettings->trigger();
  ASSERT_EQ(fakes.messageBox.shown.size(), 1u);
  EXPECT_EQ(fakes.messageBox.shown[0].icon, MessageIcon::Critical);
  EXPECT_EQ(w->state().BigM, "-5");
  EXPECT_EQ(w->state().SigFigs, 5);
  EXPECT_EQ(w->state().FontSize, 18);
  EXPECT_EQ(w->state().HelpMode, 2);
  EXPECT_EQ(w->layout().colW, 1830);
  EXPECT_EQ(w->Grid[2]->colWidth(), 1830);
}

// Pictures of the windows for a look, when SIMPLEX_SHOTS names a folder.
TEST_F(Window, Screenshots) {
  const QString folder = qEnvironmentVariable("SIMPLEX_SHOTS");
  if (folder.isEmpty()) GTEST_SKIP();
  auto save = [&](QWidget* widget, const char* name) {
    widget->grab().save(folder + "/" + name + ".png");
  };
  save(w.get(), "start");
  w->mnuFileNewEmpty->trigger();
  save(w.get(), "eqs");
  click(w->cmdEqsOK);
  save(w.get(), "vars");
  enterLpA(1);
  press(3, 0, 0);
  save(w.get(), "column");
  click(w->cmdColumnDone);
  press(5, 0, 0);
  save(w.get(), "row");
  click(w->cmdRowDone);
  w->resize(w->width() * 2, w->height() * 2);
  save(w.get(), "double");
  w->mnuFileReport->trigger();
  save(w->report(), "report");
  frmInstructions ins(w->Picture1);
  ins.show();
  save(&ins, "instructions");
  TableauSetup wz;
  wz.show();
  save(&wz, "wizard");
  OptionsDialog o(w->tutor());
  o.show();
  save(&o, "settings");
  // A tableau larger than the window, at a larger font.
  w->resize(w->width() / 2, w->height() / 2);
  fakes.messageBox.answers.push_back(MessageAnswer::No);
  newByHand(14, 16);
  settingsScript = [](OptionsDialog& d) {
    d.cmbFontSize->setCurrentIndex(2);
    QTest::mouseClick(d.cmdOK, Qt::LeftButton);
  };
  w->mnuSettings->trigger();
  save(w.get(), "scrolled");
}

TEST_F(Window, PivotsFromTheKeyboard) {
  enterLpA(1);
  // The advised column is current: Enter chooses it, Enter on OK confirms.
  QTest::keyClick(w->Grid[3], Qt::Key_Return);
  EXPECT_EQ(column(5), L({"4", "6"}));
  EXPECT_EQ(w->focusWidget(), w->cmdColumnDone);
  QTest::keyClick(w->cmdColumnDone, Qt::Key_Return);
  EXPECT_EQ(w->Stage(), 30);
  EXPECT_EQ(w->focusWidget(), w->Grid[5]);
  QTest::keyClick(w->Grid[5], Qt::Key_Down);
  QTest::keyClick(w->Grid[5], Qt::Key_Up);
  QTest::keyClick(w->Grid[5], Qt::Key_Space);
  EXPECT_EQ(w->Stage(), 40);
  EXPECT_EQ(w->focusWidget(), w->cmdRowDone);
  QTest::keyClick(w->cmdRowDone, Qt::Key_Return);
  EXPECT_EQ(w->Stage(), 20);
  EXPECT_EQ(row(3, 0), L({"0", "-1", "-3", "0", "-12"}));
  // Other keys on the grids do nothing outside entry.
  QTest::keyClicks(w->Grid[3], "7");
  EXPECT_EQ(cell(3, 0, 0), "0");
  EXPECT_FALSE(w->txtInput->isVisible());
}

TEST_F(Window, F1OpensTheInstructionsAndSmallWindowsKeepTheirLayout) {
  QTest::keyClick(w.get(), Qt::Key_F1);
  EXPECT_EQ(instructionsShown, 1);
  // 399 pixels is 5985 twips, too narrow to lay out: the window stops at its
  // minimum, where it still does.
  w->resize(399, w->height() + 200);
  EXPECT_GE(platform::pixelsToTwips(w->client->width()), 6000);
  EXPECT_EQ(w->picHelp->x(), (w->client->width() - w->picHelp->width()) / 2);
  const QRect at = w->picHelp->geometry();
  w->resize(420, w->height());
  EXPECT_NE(w->picHelp->geometry(), at);
}

TEST_F(Window, ANarrowWindowKeepsEveryPanelAndItsButtonsInReach) {
  // Fully inside the client area, the panel and all it shows.
  auto inReach = [this](QFrame* panel) {
    const QRect area = w->client->rect();
    const QRect shown(panel->mapTo(w->client, QPoint(0, 0)), panel->size());
    EXPECT_TRUE(area.contains(shown)) << panel->width() << " in " << area.width();
    for (QWidget* child : panel->findChildren<QWidget*>()) {
      if (child->isVisibleTo(panel)) {
        EXPECT_TRUE(panel->rect().contains(child->geometry()));
      }
    }
  };
  const int designWidth = w->width();
  auto narrow = [&](QFrame* panel) {
    const QSize design = panel->size();
    w->resize(560, w->height());
    ASSERT_TRUE(panel->isVisible());
    inReach(panel);
    w->resize(designWidth, w->height());
    EXPECT_EQ(panel->size(), design);
  };
  narrow(w->picHelp);
  w->mnuFileNewEmpty->trigger();
  narrow(w->picEqs);
  click(w->cmdEqsOK);
  narrow(w->picVars);
  w->txtVars->setText(QStringLiteral("4"));
  QTest::keyClick(w->txtVars, Qt::Key_Return);
  typeTableau(kLpA);
  narrow(w->picInputTableau);
  click(w->cmdInputDone);
  narrow(w->picColumn);
  press(3, 0, 0);
  click(w->cmdColumnDone);
  narrow(w->picRow);
  // The narrowed panels still take the student through a pivot.
  w->resize(560, w->height());
  press(5, 0, 0);
  click(w->cmdRowDone);
  EXPECT_EQ(w->Stage(), 20);
}

TEST_F(Window, HelpTopicsHavePagesOfTheirOwn) {
  registerHelpPages();
  for (const QString& topic : {HelpIndexTopic(), HelpQuickStartTopic()}) {
    const QString page = platform::helpPagePath(topic);
    ASSERT_FALSE(page.isEmpty()) << topic.toStdString();
    QFile f(page);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("<h1>"));
  }
  w->mnuHelpQuickStart->trigger();
}

TEST_F(Window, PointerOverTheWindowShowsTheCellsHelpOnce) {
  enterLpA(1);
  const QPoint inCell = w->Grid[2]->mapTo(w->client, w->Grid[2]->cellRect(1, 0).center());
  hover(w->client, inCell);
  EXPECT_EQ(w->StatusBar1->PanelText(2).left(12), " x + 3y < 6 ");
  EXPECT_EQ(w->LastHelpCell, (std::array<int, 4>{2, 1, 0, 21}));
  // Off the grids: both panels emptied.
  hover(w->client, QPoint(5, 40));
  EXPECT_EQ(w->StatusBar1->PanelText(1), "");
  EXPECT_EQ(w->StatusBar1->PanelText(2), "");
  EXPECT_EQ(w->LastHelpCell[0], 6);
  // On the grid's left edge: over no grid; a pixel inside: over it.
  const QRectF g = w->layout().grid[2];
  w->MouseOverWhichCell(0, g.left(), g.top() + 100);
  EXPECT_EQ(w->LastHelpCell[0], 6);
  w->MouseOverWhichCell(0, g.left() + 15, g.top() + 100);
  EXPECT_EQ(w->LastHelpCell[0], 2);
  w->MouseOverWhichCell(0, g.right(), g.top() + 100);
  EXPECT_EQ(w->LastHelpCell[0], 6);
}

TEST_F(Window, ARecentFileThatIsGoneChangesNothing) {
  fakes.settings.values["Tabrin/Recent Files/RecentFile2"] = path("gone.spx");
  reopen();
  EXPECT_FALSE(w->recentFiles->item(0)->isVisible());  // only item 1 shows the separator
  EXPECT_TRUE(w->recentFiles->item(2)->isVisible());
  enterLpA(0);
  fakes.messageBox.answers.push_back(MessageAnswer::No);
  emit w->recentFiles->item(2)->triggered();
  EXPECT_EQ(shownTexts(), (std::vector<QString>{kQuestion, "File no longer exists."}));
  EXPECT_EQ(fakes.messageBox.shown[1].title, "Tabrin");
  EXPECT_EQ(w->Stage(), 21);
}

TEST_F(Window, SaveWritesTheConfirmedTableauAndAFailedSaveStopsNew) {
  enterLpA(0);
  const QString file = path("lp.spx");
  fakes.fileDialog.answers.push_back(file);
  w->mnuFileSaveAs->trigger();
  // Restart, change a coefficient and confirm: the problem differs from its file.
  w->mnuRestart->trigger();
  press(2, 1, 4);
  typeHere("9");
  click(w->cmdInputDone);
  EXPECT_TRUE(w->tutor().NeedFileSave());
  w->mnuFileSave->trigger();
  EXPECT_FALSE(w->tutor().NeedFileSave());
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_TRUE(f.readAll().contains("\r\n1,3,0,1,9\r\n"));

  // A save that cannot be written: the message, and the New that asked waits.
  w->mnuRestart->trigger();
  press(2, 1, 4);
  typeHere("8");
  click(w->cmdInputDone);
  fakes.messageBox.shown.clear();
  fakes.messageBox.answers.push_back(MessageAnswer::Yes);
  fakes.fileDialog.answers.push_back(path("no such folder/lp.spx"));
  w->mnuFileSaveAs->trigger();
  EXPECT_EQ(shownTexts(), std::vector<QString>{"Unable to save this file"});
  // Nor can the file the title names be written now: a folder took its place.
  ASSERT_TRUE(QFile::remove(file));
  ASSERT_TRUE(QDir(dir.path()).mkdir("lp.spx"));
  fakes.messageBox.shown.clear();
  fakes.messageBox.answers.push_back(MessageAnswer::Yes);
  w->mnuFileNewEmpty->trigger();
  EXPECT_EQ(shownTexts(), (std::vector<QString>{kQuestion, "Unable to save this file"}));
  EXPECT_EQ(w->Stage(), 21);
  EXPECT_EQ(cell(2, 1, 4), "8");
}

TEST_F(Window, WizardLinesKeepTheirHeightAtEveryCount) {
  TableauSetup wz;
  wz.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&wz));
  auto readable = [&wz](int lines) {
    QCoreApplication::processEvents();
    for (int i = 1; i <= lines; ++i) {
      SCOPED_TRACE(i);
      for (QWidget* c : std::initializer_list<QWidget*>{wz.lblEqn[i], wz.optLE[i], wz.optEQ[i], wz.optGE[i]}) {
        ASSERT_TRUE(c->isVisible());
        EXPECT_GE(c->height(), c->sizeHint().height());
        const QRect r(c->mapTo(&wz, QPoint(0, 0)), c->size());
        EXPECT_TRUE(wz.rect().contains(r));
      }
    }
  };
  readable(2);
  for (const char* m : {"3", "5", "6", "50"}) {
    SCOPED_TRACE(m);
    wz.txtEqs->setText(m);
    readable(std::min(atoi(m), 5));
  }
  // Line 5 takes a press of the mouse; the buttons stay put from set to set.
  QTest::mouseClick(wz.optGE[5], Qt::LeftButton);
  EXPECT_TRUE(wz.optGE[5]->isChecked());
  EXPECT_EQ(wz.lblExplanation[5]->text(), "add surplus variable s5 and artificial variable a5");
  wz.txtEqs->setText("6");
  const QPoint ok = wz.cmdOK->pos();
  QTest::mouseClick(wz.cmdNext, Qt::LeftButton);
  EXPECT_EQ(wz.lblEqn[1]->text(), "Constraint # 6");
  EXPECT_EQ(wz.cmdOK->pos(), ok);
  const QString folder = qEnvironmentVariable("SIMPLEX_SHOTS");
  if (!folder.isEmpty()) {
    QTest::mouseClick(wz.cmdPrev, Qt::LeftButton);
    wz.grab().save(folder + "/wizard-6.png");
  }
}

// The problem file quotes its names with no escape: a quote is refused where
// it is typed, in a name or a basic variable, and the cell keeps its text.
TEST_F(Window, AQuoteInANameIsRefusedWhereItIsTyped) {
  newByHand(2, 4);
  const char* const refusal = "Error: A variable name cannot contain a double quote (\").";
  struct Case {
    int grid, row, col;
    const char* typed;  // after the cell's first character
  };
  const Case cases[] = {{1, 0, 0, ""}, {1, 0, 1, "x"}, {4, 1, 0, "s"}, {1, 0, 4, "rh"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.grid * 10 + k.col + k.row);
    fakes.messageBox.shown.clear();
    press(k.grid, k.row, k.col);
    const QString before = cell(k.grid, k.row, k.col);
    if (*k.typed) {
      QTest::keyClicks(w->Grid[k.grid], QString::fromLatin1(k.typed).left(1));
      QTest::keyClicks(w->txtInput, QString::fromLatin1(k.typed).mid(1));
      QTest::keyClicks(w->txtInput, "\"");
      EXPECT_EQ(w->txtInput->text(), k.typed);
      EXPECT_EQ(cell(k.grid, k.row, k.col), k.typed);
      QTest::keyClick(w->txtInput, Qt::Key_Return);
    } else {
      QTest::keyClicks(w->Grid[k.grid], "\"");
      EXPECT_FALSE(w->txtInput->isVisible());
      EXPECT_EQ(cell(k.grid, k.row, k.col), before);
    }
    ASSERT_EQ(shownTexts(), std::vector<QString>{refusal});
    EXPECT_EQ(fakes.messageBox.shown[0].icon, MessageIcon::Exclamation);
  }
  // A quote in a number cell is a wrong number, refused on OK as any other.
  fakes.messageBox.shown.clear();
  press(2, 0, 0);
  typeHere("\"");
  EXPECT_EQ(cell(2, 0, 0), "\"");
  EXPECT_TRUE(shownTexts().empty());
}

TEST_F(Window, AFailedSaveAsLeavesTheTitleAndRecentFiles) {
  enterLpA(0);
  const QString file = path("lp.spx");
  fakes.fileDialog.answers.push_back(file);
  w->mnuFileSaveAs->trigger();
  ASSERT_EQ(w->windowTitle(), "The Tabrin - " + file);
  fakes.fileDialog.answers.push_back(path("no such folder/lp.spx"));
  w->mnuFileSaveAs->trigger();
  EXPECT_EQ(shownTexts(), std::vector<QString>{"Unable to save this file"});
  EXPECT_EQ(w->windowTitle(), "The Tabrin - " + file);
  EXPECT_EQ(w->recentFiles->item(1)->text(), file);
  EXPECT_FALSE(w->recentFiles->item(2)->isVisible());
  // Nothing changed since the file the title names was written: no question.
  EXPECT_FALSE(w->tutor().NeedFileSave());
  // Save writes the file the title names, even once the other could be written.
  ASSERT_TRUE(QDir(dir.path()).mkdir("no such folder"));
  ASSERT_TRUE(QFile::remove(file));
  fakes.messageBox.shown.clear();
  w->mnuFileSave->trigger();
  EXPECT_TRUE(shownTexts().empty());
  EXPECT_TRUE(QFile::exists(file));
  EXPECT_FALSE(QFile::exists(path("no such folder/lp.spx")));
  EXPECT_EQ(w->windowTitle(), "The Tabrin - " + file);
  EXPECT_EQ(w->recentFiles->item(1)->text(), file);
  EXPECT_FALSE(w->recentFiles->item(2)->isVisible());
}

// A new problem whose first Save As failed has no file yet: the save question
// still asks, and its Yes goes to Save As again, so Exit waits for a file.
TEST_F(Window, AFailedFirstSaveAsKeepsTheProblemUnnamed) {
  enterLpA(0);
  const QString title = w->windowTitle();
  fakes.fileDialog.answers.push_back(path("no such folder/lp.spx"));
  w->mnuFileSaveAs->trigger();
  EXPECT_EQ(shownTexts(), std::vector<QString>{"Unable to save this file"});
  EXPECT_EQ(w->windowTitle(), title);
  EXPECT_FALSE(w->mnuFileSave->isEnabled());
  EXPECT_TRUE(w->tutor().NeedFileSave());
  fakes.messageBox.shown.clear();
  fakes.messageBox.answers.push_back(MessageAnswer::Yes);
  fakes.fileDialog.answers.push_back(QString());  // Save As cancelled
  w->close();
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(shownTexts(), std::vector<QString>{kQuestion});
}

// At seven figures a number may be wider than the usual column: the columns
// widen so that every cell shows its whole text, and narrow again after.
TEST_F(Window, EveryCellShowsItsWholeNumberAtSevenFigures) {
  newByHand(2, 4);
  settingsScript = [](OptionsDialog& o) {
    o.cmbSigFigs->setCurrentIndex(4);
    o.optStatus[1]->setChecked(true);
    QTest::mouseClick(o.cmdOK, Qt::LeftButton);
  };
  w->mnuSettings->trigger();
  ASSERT_EQ(w->state().SigFigs, 7);
  const Problem p{L({"x", "y", "s1", "s2", "rhs"}),
                  {L({"22", "1", "1", "0", "1"}), L({"1", "3", "0", "1", "6"})},
                  L({"3", "2", "0", "0", "0"}),
                  L({"s1", "s2"})};
  typeTableau(p);
  click(w->cmdInputDone);
  EXPECT_EQ(w->Grid[2]->colWidth(), 1020);
  auto wholeTexts = [this] {
    QCoreApplication::processEvents();
    for (int g : {2, 3, 5}) {
      const QFontMetrics m(w->Grid[g]->font());
      for (int r = 0; r < w->tutor().grids().Rows(g); ++r)
        for (int c = 0; c < w->tutor().grids().Cols(g); ++c) {
          const QString t = cell(g, r, c);
          // Shown columns only: those scrolled away are drawn when in view.
          if (!w->Grid[g]->ColIsVisible(c)) continue;
          EXPECT_LE(m.horizontalAdvance(t), w->Grid[g]->cellRect(r, c).width() - 4) << g << " " << t.toStdString();
        }
    }
  };
  press(3, 0, 0);
  EXPECT_EQ(column(5), L({"0.04545455", "6"}));
  wholeTexts();
  EXPECT_GT(w->Grid[2]->colWidth(), 1020);
  EXPECT_EQ(w->layout().colW, w->Grid[2]->colWidth());
  click(w->cmdColumnDone);
  press(5, 0, 0);
  click(w->cmdRowDone);
  EXPECT_EQ(row(2, 1), L({"0", "2.954545", "-0.04545455", "1", "5.954545"}));
  wholeTexts();
  const QString folder = qEnvironmentVariable("SIMPLEX_SHOTS");
  if (!folder.isEmpty()) w->grab().save(folder + "/wide-columns.png");
  w->mnuRestart->trigger();
  EXPECT_EQ(w->Grid[2]->colWidth(), 1020);
  press(2, 0, 0);
  // While the edit goes on the layout stays, the editor over its cell; the
  // columns widen when it ends.
  QTest::keyClicks(w->Grid[2], "-");
  QTest::keyClicks(w->txtInput, "0.04545455");
  statusOver(2, 1, 0);
  EXPECT_EQ(w->Grid[2]->colWidth(), 1020);
  const QRect first(w->Grid[2]->mapTo(w->client, w->Grid[2]->cellRect(0, 0).topLeft()), w->Grid[2]->cellRect(0, 0).size());
  EXPECT_TRUE(first.adjusted(-1, -1, 1, 1).contains(QRect(w->txtInput->mapTo(w->client, QPoint(0, 0)), w->txtInput->size())));
  QTest::keyClick(w->txtInput, Qt::Key_Return);
  EXPECT_GT(w->Grid[2]->colWidth(), 1020);
  wholeTexts();
  // The pointer's help and the editor go by the wider columns.
  EXPECT_EQ(statusOver(1, 0, 3).left(4), " s2 ");
  QTest::keyClicks(w->Grid[2], "5");
  ASSERT_TRUE(w->txtInput->isVisible());
  const QRect editor(w->txtInput->mapTo(w->client, QPoint(0, 0)), w->txtInput->size());
  const QRect under(w->Grid[2]->mapTo(w->client, w->Grid[2]->cellRect(0, 1).topLeft()), w->Grid[2]->cellRect(0, 1).size());
  EXPECT_TRUE(under.adjusted(-1, -1, 1, 1).contains(editor)) << editor.x() << " in " << under.x();
}

// What the start page does not show waits for the first paint, and is done
// at once when a resize comes first: the smallest window is the same either
// way, and the icon and the count panels show the example problem.
TEST_F(Window, WhatTheStartPageDoesNotShowIsThereWhenNeeded) {
  // At the largest font the entry panels' wrapped texts set the height.
  settingsScript = [](OptionsDialog& d) {
    d.cmbFontSize->setCurrentIndex(4);
    QTest::mouseClick(d.cmdOK, Qt::LeftButton);
  };
  w->mnuSettings->trigger();
  QCoreApplication::processEvents();
  w->resize(50, 50);
  QCoreApplication::processEvents();
  const QSize smallest = w->size();
  EXPECT_GE(platform::pixelsToTwips(w->client->height()), 5200);
  Form1 fresh;
  fresh.mnuSettings->trigger();
  fresh.show();
  fresh.grab();  // painted, the rest of the start still queued
  fresh.resize(50, 50);
  EXPECT_EQ(fresh.size(), smallest);
  const QImage example = ExampleProblemPicture();
  EXPECT_EQ(w->windowIcon().pixmap(32, 32).toImage(), QPixmap::fromImage(example).scaled(32, 32).toImage());
  w->mnuFileNewEmpty->trigger();
  ASSERT_TRUE(w->picEqs->isVisible());
  EXPECT_EQ(w->Picture1->pixmap().toImage(), example);
  click(w->cmdEqsOK);
  ASSERT_TRUE(w->picVars->isVisible());
  EXPECT_EQ(w->Picture2->pixmap().toImage(), example);
}

// Made as small as it goes, the window keeps each panel with its buttons and
// two rows and columns of the tableau in view, at the largest font too.
TEST_F(Window, AtItsMinimumSizeThePanelsAndTableauStayInView) {
  auto inView = [this](QWidget* c) {
    ASSERT_TRUE(c->isVisible());
    const QRect r(c->mapTo(w->client, QPoint(0, 0)), c->size());
    EXPECT_TRUE(w->client->rect().contains(r))
        << c->metaObject()->className() << " " << r.x() << "," << r.y() << " " << r.width() << "x" << r.height()
        << " in " << w->client->width() << "x" << w->client->height();
  };
  auto smallest = [this] {
    w->resize(50, 50);
    QCoreApplication::processEvents();
    EXPECT_GE(platform::pixelsToTwips(w->client->width()), 6000);
    EXPECT_GE(platform::pixelsToTwips(w->client->height()), 5200);
  };
  auto panelInView = [&](QFrame* panel) {
    SCOPED_TRACE(panel->metaObject()->className());
    inView(panel);
    for (QWidget* child : panel->findChildren<QWidget*>())
      if (child->isVisibleTo(panel)) inView(child);
  };
  auto tableauInView = [&] {
    for (int g = 1; g <= 5; ++g) inView(w->Grid[g]);
    EXPECT_GE(w->layout().nRowsShown, 2);
    EXPECT_GE(w->layout().nColsShown, 2);
    inView(w->StatusBar1);
    for (QWidget* bar : {static_cast<QWidget*>(w->HScroll1), static_cast<QWidget*>(w->VScroll1)})
      if (bar->isVisible()) inView(bar);
  };
  smallest();
  panelInView(w->picHelp);
  w->mnuFileNewEmpty->trigger();
  panelInView(w->picEqs);
  click(w->cmdEqsOK);
  panelInView(w->picVars);
  w->txtVars->setText(QStringLiteral("4"));
  QTest::keyClick(w->txtVars, Qt::Key_Return);
  typeTableau(kLpA);
  panelInView(w->picInputTableau);
  tableauInView();
  click(w->cmdInputDone);
  panelInView(w->picColumn);
  press(3, 0, 0);
  click(w->cmdColumnDone);
  panelInView(w->picRow);
  tableauInView();
  platform::testing::SaveScreenshots(w.get(), "simplex-minimum-size", "SIMPLEX_SHOTS");
  // The largest font with a tableau that needs both bars.
  fakes.messageBox.answers.push_back(MessageAnswer::No);
  newByHand(14, 16);
  settingsScript = [](OptionsDialog& d) {
    d.cmbFontSize->setCurrentIndex(4);
    QTest::mouseClick(d.cmdOK, Qt::LeftButton);
  };
  w->mnuSettings->trigger();
  smallest();
  panelInView(w->picInputTableau);
  tableauInView();
  platform::testing::SaveScreenshots(w.get(), "simplex-minimum-size-18pt", "SIMPLEX_SHOTS");
}

TEST_F(Window, LongStatusTextsCanBeReadWholeAtTheOpeningSize) {
  // Six variables: the joined forms outgrow the bar.
  const Problem wide{L({"x1", "x2", "x3", "x4", "x5", "x6", "s1", "s2", "rhs"}),
                     {L({"1.25", "2.5", "3.75", "4.5", "1.5", "2.25", "1", "0", "40"}),
                      L({"2.125", "1.375", "3.625", "1.875", "2.5", "1.5", "0", "1", "60"})},
                     L({"-12.375", "-13.625", "-14.875", "-15.125", "-16.25", "-17.5", "0", "0", "0"}),
                     L({"s1", "s2"})};
  newByHand(2, 8);
  setHelp(1);
  typeTableau(wide);
  click(w->cmdInputDone);
  ASSERT_EQ(w->Stage(), 21);
  EXPECT_GT(w->StatusBar1->fontMetrics().horizontalAdvance(statusOver(3, 0, 1)), w->StatusBar1->panelRect(2).width());
  for (const auto& [g, r, c] : {std::tuple{2, 0, 2}, {3, 0, 1}, {2, 1, 0}}) {
    const QString text = statusOver(g, r, c);
    EXPECT_EQ(platform::testing::readableStatus(w->StatusBar1, 2), text) << g << " " << r << " " << c;
  }
}
