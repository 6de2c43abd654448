#include "report.h"

#include <memory>

#include "shared/report_text.h"

namespace simplex {
namespace {
const QString kCrLf = QStringLiteral("\r\n");
QString breaks(int n) { return n > 0 ? kCrLf.repeated(n) : QString(); }
const QString kFive = QStringLiteral("     ");
const QString kTen = QStringLiteral("          ");
const QString kSep = QStringLiteral("     ==>     ");
}  // namespace

void RecordedReport::Clear() {
  runs_.clear();
  font_.clear();
}

void RecordedReport::add(const QString& text, bool bold, int size) {
  if (!text.isEmpty()) runs_.push_back({text, bold, font_, size});
}

void RecordedReport::Title(const QString& title, int linesBefore, int linesAfter, int fontSize) {
  add(breaks(linesBefore), false);
  add(title + kCrLf, true, fontSize);
  add(breaks(linesAfter), false);
}

void RecordedReport::Text(const QString& text, int lfBefore, int lfAfter, const QString& code) {
  add(breaks(lfBefore), false);
  add(text, code.startsWith(QLatin1Char('T')));
  add(breaks(lfAfter), false);
}

void RecordedReport::InsertWithFont(const QString& text, const QString& fontName) {
  font_ = fontName;
  add(text, false);
}

QString RecordedReport::PlainText() const {
  QString out;
  for (const auto& r : runs_) out += r.text;
  return out;
}

QString TableauTableText(const StatusDisplay& d) { return TableauTableText(d.grids, d.state.NRows, d.state.NCols); }

QString TableauTableText(const TableauGrids& d, int nRows, int nCols) {
  // Cell texts rarely hold a blank: they are kept shared unless one is there.
  const auto stripped = [](QString t) {
    if (t.contains(QLatin1Char(' '))) t = shared::StripBlanks(t);
    return t;
  };
  std::vector<std::vector<QString>> cells(nRows + 1, std::vector<QString>(nCols));
  for (int j = 0; j < nCols; ++j) {
    cells[0][j] = stripped(d.GridText(NamesGrid, 0, j));
    for (int i = 0; i < nRows - 1; ++i) cells[i + 1][j] = stripped(d.GridText(ConstraintsGrid, i, j));
    cells[nRows][j] = stripped(d.GridText(ObjectiveGrid, 0, j));
  }
  std::vector<int> width(nCols, 0);
  int ruleLength = 3 * (nCols - 1);
  for (int j = 0; j < nCols; ++j) {
    for (const auto& line : cells) width[j] = std::max(width[j], static_cast<int>(line[j].size()));
    ruleLength += width[j];
  }
  const QString rule = QStringLiteral("    ") + QString(std::max(0, ruleLength), QLatin1Char('-')) + kCrLf;
  QString out;
  out.reserve((nRows + 3) * (ruleLength + 8));
  for (int line = 0; line <= nRows; ++line) {
    if (line == 1 || line == nRows) out += rule;
    out += QLatin1String("    ");
    for (int j = 0; j < nCols; ++j) {
      if (j > 0) out += QLatin1String("   ");
      // Right-justified in the column, as FillUp lays a cell out.
      const QString& cell = cells[line][j];
      if (cell.size() >= width[j]) {
        out += QStringView(cell).left(width[j]);
      } else {
        out += QString(width[j] - cell.size(), QLatin1Char(' '));
        out += cell;
      }
    }
    out += kCrLf;
  }
  return out;
}

namespace {
void tableLater(ReportDocument& rtb, std::shared_ptr<const StatusDisplay> shown) {
  rtb.InsertWithFontLater([shown = std::move(shown)] { return TableauTableText(*shown); }, QStringLiteral("Courier New"));
}
}  // namespace

void RTBTable(ReportDocument& rtb, const StatusDisplay& display) {
  tableLater(rtb, std::make_shared<const StatusDisplay>(display));
}

void SimplexReport::text(const QString& t, int before, int after, const char* code) {
  doc_.Text(t, before, after, QString::fromLatin1(code));
}

void SimplexReport::tableauWithBasis(const QString& basisHeading, const QString& objectiveHeading) {
  // One copy serves the table and every equation: the tutor changes the
  // display again long before a hidden report is read.
  const auto shown = std::make_shared<const StatusDisplay>(display_);
  tableLater(doc_, shown);
  if (!showExplanations_) {
    text(QString(), 0, 2, "FFF0");
    return;
  }
  const QString plain = QStringLiteral("FFF0");
  const int obj = shown->state.NRows - 1;
  text(kFive + basisHeading, 1, 2, "FFF0");
  for (int i = 0; i < obj; ++i) doc_.TextLater([shown, i] { return kTen + shown->EquationText(i, 4); }, 0, 1, plain);
  text(kFive + objectiveHeading, 1, 2, "FFF0");
  doc_.TextLater([shown, obj] { return kTen + shown->EquationText(obj, 2) + kSep + shown->EquationText(obj, 4); }, 0, 3,
                 plain);
}

void SimplexReport::TableauText(int code) {
  const SimplexState& s = display_.state;
  showExplanations_ = s.HelpMode != 0 && s.AdviceCode > 4;
  const int obj = s.NRows - 1;
  if (code == 1) {
    iterationCount_ = 0;
    doc_.Clear();
    doc_.Title(QStringLiteral("The Tabrin"), 0, 1, 12);
    if (!s.CurrentFile.isEmpty()) {
      text(QStringLiteral("File containing L.P. problem:"), 0, 0, "TFF0");
      text(QLatin1Char(' ') + s.CurrentFile, 0, 2, "FFF0");
    }
    if (showExplanations_) {
      text(QStringLiteral("The L.P. Problem:"), 0, 2, "TFF0");
      QString statement = display_.EquationText(obj, 3);
      QString rest;
      const int p = statement.indexOf(QLatin1String("     ==>"));
      if (p >= 0) {
        rest = statement.mid(p + 13);
        statement = statement.left(p);
      }
      text(kFive + QStringLiteral("The objective is to ") + statement, 0, 2, "FFF0");
      text(kFive + QStringLiteral("subject to these constraints:"), 0, 2, "FFF0");
      for (int i = 0; i < obj; ++i) text(kTen + display_.EquationText(i, 3), 0, 1, "FFF0");
      text(QStringLiteral("The solution:"), 1, 2, "TFF0");
      if (!rest.isEmpty()) text(kFive + QStringLiteral("Make the objective to ") + rest, 0, 2, "FFF0");
      text(kFive + QStringLiteral("Introduce these variables:"), 0, 2, "FFF0");
      for (int j = 0; j < s.NCols - 1 && j < static_cast<int>(s.VarKind.size()); ++j) {
        const int kind = s.VarKind[j];
        if (kind != KindSlack && kind != KindSurplus && kind != KindArtificial) continue;
        text(kTen + s.VarName[j] + QStringLiteral(", ") + StatusDisplay::VariableKindName(kind) +
                 QStringLiteral(" variable for constraint # ") + QString::number(s.VarConstraint[j] + 1),
             0, 1, "FFF0");
      }
      text(kFive + QStringLiteral("Replace the constraints by the equations:"), 1, 2, "FFF0");
      for (int i = 0; i < obj; ++i) text(kTen + display_.EquationText(i, 2), 0, 1, "FFF0");
      text(kFive + QStringLiteral("and the objective function by the equation:"), 1, 2, "FFF0");
      text(kTen + display_.EquationText(obj, 2), 0, 2, "FFF0");
    }
    text(kFive + QStringLiteral("The initial Simplex tableau is:"), 0, 2, "FFF0");
    tableauWithBasis(QStringLiteral("The initial basic variables and their values are:"),
                     QStringLiteral("All other variables are zero.  The objective row reads:"));
  } else if (code == 2) {
    ++iterationCount_;
    const int col = s.EnteringColumn;
    const int row = s.PivotRow;
    const QString entering = col >= 0 && col < static_cast<int>(s.VarName.size()) ? s.VarName[col] : QString();
    const QString leaving = row >= 0 && row < static_cast<int>(s.BasicNames.size()) ? s.BasicNames[row] : QString();
    text(QStringLiteral("    Iteration # ") + QString::number(iterationCount_) + QStringLiteral(".  "), 0, 0, "TFF0");
    QString aim;
    if (entering == s.AdvisedVariable && showExplanations_) {
      if (s.AdviceCode == 5)
        aim = QStringLiteral("Aim: To eliminate artifical var ") + entering +
              QStringLiteral(" from the objective function.") + kCrLf + kFive;
      else if (s.AdviceCode == 6)
        aim = QStringLiteral("Aim: To increase the objective function as rapidly as possible.") + kCrLf + kFive;
    }
    text(aim + QStringLiteral("Do Gaussian elimination with pivot = column ") + QString::number(col + 1) +
             QStringLiteral(", row ") + QString::number(row + 1) + QStringLiteral("."),
         0, 1, "FFF0");
    QString t;
    if (showExplanations_)
      t = QStringLiteral("i.e. make the entering variable (column) = ") + entering +
          QStringLiteral(" and the leaving variable (row) = ") + leaving + QStringLiteral(".   ");
    text(kFive + t + QStringLiteral("The resulting tableau is:"), 0, 2, "FFF0");
    tableauWithBasis(QStringLiteral("The basic variables and their values are:"),
                     QStringLiteral("All other variables are zero.  The objective row now reads:"));
  } else if (code == 3) {
    if (showExplanations_) text(kFive + QStringLiteral("Finished!  The objective function is now optimized."), 0, 2, "TFF0");
  }
}

}  // namespace simplex
