// Follows the tutor's advice from the initial Big-M tableau to the end and
// compares the outcome with an independent solver, glpsol from GLPK.
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>
#include <cmath>

#include "fixture.h"
#include "simplex/core/number_text.h"

namespace simplex_test {
namespace {

struct Lp {
  bool maximise = true;
  std::vector<int> cost;                 // per problem variable
  std::vector<std::vector<int>> a;       // per constraint, per problem variable
  std::vector<int> kind;                 // 1 "<", 2 "=", 3 ">"
  std::vector<int> rhs;
};

enum class Outcome { Optimal, Infeasible, Unbounded, Unfinished };

struct Result {
  Outcome outcome = Outcome::Unfinished;
  double value = 0;
  QString shown;  // the objective value as the tableau shows it
};

QString term(int c, const QString& name, bool first) {
  const QString sign = c < 0 ? QStringLiteral("- ") : (first ? QString() : QStringLiteral("+ "));
  return sign + QString::number(std::abs(c)) + QLatin1Char(' ') + name;
}

QString lpText(const Lp& lp) {
  QString s = lp.maximise ? "Maximize\n obj:" : "Minimize\n obj:";
  for (size_t j = 0; j < lp.cost.size(); ++j) s += QLatin1Char(' ') + term(lp.cost[j], QStringLiteral("x%1").arg(j + 1), j == 0);
  s += "\nSubject To\n";
  for (size_t i = 0; i < lp.a.size(); ++i) {
    s += QStringLiteral(" c%1:").arg(i + 1);
    for (size_t j = 0; j < lp.a[i].size(); ++j) s += QLatin1Char(' ') + term(lp.a[i][j], QStringLiteral("x%1").arg(j + 1), j == 0);
    s += lp.kind[i] == 1 ? " <= " : lp.kind[i] == 2 ? " = " : " >= ";
    s += QString::number(lp.rhs[i]) + "\n";
  }
  return s + "End\n";
}

// glpsol's verdict: the raw solution line "s bas rows cols primal dual objective".
Result solveWithGlpsol(const Lp& lp, const QTemporaryDir& dir, int index) {
  const QString model = dir.filePath(QStringLiteral("p%1.lp").arg(index));
  const QString raw = dir.filePath(QStringLiteral("p%1.sol").arg(index));
  QFile f(model);
  EXPECT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(lpText(lp).toLatin1());
  f.close();
  QProcess p;
  p.start(QStringLiteral("glpsol"), {"--nopresol", "--lp", model, "-w", raw});
  EXPECT_TRUE(p.waitForFinished(20000)) << "glpsol did not run: " << p.errorString().toStdString();
  Result r;
  QFile sol(raw);
  if (!sol.open(QIODevice::ReadOnly)) {
    ADD_FAILURE() << "no glpsol solution for\n" << lpText(lp).toStdString();
    return r;
  }
  for (const QString& line : QString::fromLatin1(sol.readAll()).split('\n')) {
    const QStringList w = line.split(' ', Qt::SkipEmptyParts);
    if (w.size() >= 7 && w[0] == "s" && w[1] == "bas") {
      if (w[4] == "f" && w[5] == "f") r.outcome = Outcome::Optimal;
      else if (w[4] == "n" || w[4] == "i") r.outcome = Outcome::Infeasible;
      else if (w[4] == "f" && w[5] == "n") r.outcome = Outcome::Unbounded;
      r.value = w[6].toDouble();
    }
  }
  return r;
}

// Sets the problem up with the wizard, types it in and follows the advice.
Result solveWithTutor(const Lp& lp, int* iterations = nullptr) {
  Session s;
  auto& t = s.tutor;
  t.NewWithWizard();
  WizardAnswers answers;
  answers.objective = lp.maximise ? 1 : 2;
  answers.variables = static_cast<int>(lp.cost.size());
  answers.constraintKinds = lp.kind;
  t.WizardAccepted(answers);
  const int m = static_cast<int>(lp.kind.size());
  int first = m;
  for (int k : lp.kind) first += k == 3 ? 1 : 0;
  const int rhs = t.state().NCols - 1;
  for (size_t j = 0; j < lp.cost.size(); ++j) {
    const int col = first + static_cast<int>(j);
    t.display.SetGridText(QStringLiteral("x%1").arg(j + 1), NamesGrid, 0, col);
    // The objective grid holds the maximised form: P, or -C.
    t.display.SetGridText(QString::number(lp.maximise ? lp.cost[j] : -lp.cost[j]), ObjectiveGrid, 0, col);
    for (int i = 0; i < m; ++i) t.display.SetGridText(QString::number(lp.a[i][j]), ConstraintsGrid, i, col);
  }
  for (int i = 0; i < m; ++i) t.display.SetGridText(QString::number(lp.rhs[i]), ConstraintsGrid, i, rhs);
  t.display.SetGridText(QStringLiteral("0"), ObjectiveGrid, 0, rhs);
  t.display.AnalyseVariableNames();
  const auto confirm = t.InputDone();
  EXPECT_TRUE(confirm.messages.empty()) << confirm.messages.front().text.toStdString();
  EXPECT_EQ(t.Stage(), 21);

  Result r;
  auto artificialLeft = [&] {
    for (int j = 0; j < rhs; ++j)
      if (t.state().VarKind[j] == KindArtificial && t.display.BasicValue(t.state().VarName[j]) != 0) return true;
    return false;
  };
  for (int n = 0; n < 60; ++n) {
    if (t.state().AdviceCode == 7) {
      r.outcome = artificialLeft() ? Outcome::Infeasible : Outcome::Optimal;
      r.shown = t.display.GridText(ObjectiveGrid, 0, rhs);
      r.value = TextToDouble(r.shown) * (lp.maximise ? -1 : 1);
      if (iterations) *iterations = n;
      return r;
    }
    t.DoEnteringVariable();
    t.ColumnDone();
    if (t.display.FindLeavingVariable().isEmpty()) {
      r.outcome = artificialLeft() ? Outcome::Infeasible : Outcome::Unbounded;
      return r;
    }
    const auto pivot = t.DoLeavingVariable();
    EXPECT_TRUE(pivot.messages.empty()) << pivot.messages.front().text.toStdString();
    t.RowDone();
  }
  return r;
}

// Agreement to the figures shown: within half a unit of the last of the three.
bool agreesToShownFigures(double shown, double exact) {
  if (std::fabs(exact) < 1E-8) return std::fabs(shown) < 1E-8;
  const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(exact))) - 2);
  return std::fabs(shown - exact) <= 0.5 * unit * (1 + 1E-9) + 1E-12;
}

class Glpsol : public PointLocale {
 protected:
  QTemporaryDir dir;
};

TEST_F(Glpsol, IsInstalled) {
  QProcess p;
  p.start(QStringLiteral("glpsol"), {"--version"});
  ASSERT_TRUE(p.waitForFinished(20000)) << "glpsol (package glpk-utils) is required by this test";
  EXPECT_EQ(p.exitCode(), 0);
}

TEST_F(Glpsol, WorkedExamplesAgree) {
  const Lp examples[] = {
      {true, {3, 2}, {{1, 1}, {1, 3}}, {1, 1}, {4, 6}},
      {true, {5, 10}, {{2, 3}, {3, 1}}, {1, 1}, {10, 20}},
      {false, {2, 3}, {{1, 1}, {1, 3}}, {3, 3}, {4, 6}},
  };
  const char* shown[] = {"-12", "-33.3", "9"};
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    const Result mine = solveWithTutor(examples[k]);
    const Result glpk = solveWithGlpsol(examples[k], dir, k);
    ASSERT_EQ(glpk.outcome, Outcome::Optimal);
    ASSERT_EQ(mine.outcome, Outcome::Optimal);
    EXPECT_EQ(mine.shown, shown[k]);
    EXPECT_TRUE(agreesToShownFigures(mine.value, glpk.value)) << mine.value << " vs " << glpk.value;
  }
}

TEST_F(Glpsol, GeneratedProblemsAgree) {
  QRandomGenerator rng(20261227);
  int counts[4] = {0, 0, 0, 0};
  for (int k = 0; k < 300; ++k) {
    Lp lp;
    lp.maximise = rng.bounded(2) == 0;
    const int n = 2 + rng.bounded(3);
    const int m = 1 + rng.bounded(4);
    for (int j = 0; j < n; ++j) lp.cost.push_back(rng.bounded(10) - 3);
    for (int i = 0; i < m; ++i) {
      std::vector<int> row;
      for (int j = 0; j < n; ++j) row.push_back(rng.bounded(9) - 2);
      lp.a.push_back(row);
      lp.kind.push_back(1 + rng.bounded(3));
      lp.rhs.push_back(rng.bounded(13));
    }
    SCOPED_TRACE(lpText(lp).toStdString());
    const Result glpk = solveWithGlpsol(lp, dir, 100 + k);
    const Result mine = solveWithTutor(lp);
    ++counts[static_cast<int>(glpk.outcome)];
    ASSERT_NE(mine.outcome, Outcome::Unfinished);
    EXPECT_EQ(mine.outcome, glpk.outcome);
    if (glpk.outcome == Outcome::Optimal && mine.outcome == Outcome::Optimal) {
      EXPECT_TRUE(agreesToShownFigures(mine.value, glpk.value))
          << "tableau shows " << mine.shown.toStdString() << ", glpsol " << glpk.value;
    }
  }
  // The generated set must exercise every ending.
  EXPECT_GT(counts[0], 50);
  EXPECT_GT(counts[1], 10);
  EXPECT_GT(counts[2], 10);
}

}  // namespace
}  // namespace simplex_test
