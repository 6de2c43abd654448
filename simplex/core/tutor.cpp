#include "tutor.h"

#include <cmath>
#include <cstring>
#include <tuple>

#include "number_text.h"
#include "platform/numbers.h"
#include "shared/recent_files.h"

namespace simplex {
namespace {

const QString kHelpHint = QStringLiteral(" Status panel help can be turned on from the Settings menu ");

Message warning(const QString& text) { return Message{text, platform::MessageIcon::Exclamation}; }

// A count typed into a count box: a whole number, fractions rounded, anything
// that is not a number reads as 0.
double countValue(const QString& text) { return std::nearbyint(TextToDouble(text)); }

// A value that would not show as "0".
bool showsNegative(double v) { return v < 0 && !(std::fabs(v) < 1E-8); }

auto panelsOf(const UiState& u) {
  return std::make_tuple(u.panel, u.columnOkEnabled, u.rowOkEnabled, u.rowUndoEnabled, u.eqsText, u.varsText);
}
auto menusOf(const UiState& u) {
  return std::make_tuple(u.restartEnabled, u.saveEnabled, u.saveAsEnabled, u.settingsEnabled, u.saveAsCaption);
}
auto statusOf(const UiState& u) { return std::make_tuple(u.statusLabel, u.statusText, u.statusBold); }
auto focusOf(const UiState& u) {
  return std::make_tuple(u.focus, u.tabStop[1], u.tabStop[2], u.tabStop[3], u.tabStop[4], u.tabStop[5]);
}

}  // namespace

struct SimplexTutor::Snapshot {
  unsigned long gridRevision;
  unsigned long reportRevision;
  UiState ui;
  int stage, nRows, nCols, fontSize;
};

SimplexTutor::SimplexTutor(ReportDocument& report) : report_(display, report) {
  display.SetTableauSize();
}

SimplexTutor::Snapshot SimplexTutor::snapshot() const {
  return {grids().Revision(), reportRevision_, ui_, stage_, state().NRows, state().NCols, state().FontSize};
}

unsigned SimplexTutor::diff(const Snapshot& b) const {
  unsigned c = 0;
  if (b.gridRevision != grids().Revision()) c |= ChangedGrids;
  if (b.nRows != state().NRows || b.nCols != state().NCols || b.fontSize != state().FontSize ||
      b.ui.tableauVisible != ui_.tableauVisible)
    c |= ChangedLayout;
  if (panelsOf(b.ui) != panelsOf(ui_) || b.stage != stage_) c |= ChangedPanels;
  if (menusOf(b.ui) != menusOf(ui_)) c |= ChangedMenus;
  if (statusOf(b.ui) != statusOf(ui_)) c |= ChangedStatus;
  if (b.ui.caption != ui_.caption) c |= ChangedCaption;
  if (focusOf(b.ui) != focusOf(ui_)) c |= ChangedFocus;
  if (b.reportRevision != reportRevision_) c |= ChangedReport;
  return c;
}

StepResult SimplexTutor::finish(const Snapshot& before, StepResult r) const {
  r.changes |= diff(before);
  return r;
}

void SimplexTutor::SetCellColors(int swich, int c1, int r1) { grids().SetHighlight(swich, c1, r1); }

void SimplexTutor::ClearEntries() {
  for (int g = NamesGrid; g <= RatioGrid; ++g) grids().ClearGrid(g);
  ui_.eqsText = QStringLiteral("2");
  ui_.varsText = QStringLiteral("2");
}

void SimplexTutor::Show_Tableau(bool viz) {
  ui_.tableauVisible = viz;
  if (!viz) return;
  for (int g = NamesGrid; g <= BasicGrid; ++g) grids().SetCurrentCell(g, 0, 0);
  ui_.focus = NamesGrid;
}

void SimplexTutor::resetAll(bool keepAcceptedProblem) {
  for (int g = NamesGrid; g <= BasicGrid; ++g) ui_.tabStop[g] = true;
  ui_.tabStop[RatioGrid] = false;
  SetCellColors(0, 0, 0);
  ui_.restartEnabled = false;
  ui_.saveAsEnabled = false;
  ui_.saveAsCaption = QStringLiteral("Save the simplex file &as ... (is disabled during tableau setup)");
  ui_.settingsEnabled = true;
  ui_.saveEnabled = false;
  ui_.panel = Panel::None;
  ui_.columnOkEnabled = ui_.rowOkEnabled = ui_.rowUndoEnabled = false;
  Show_Tableau(false);
  ClearEntries();
  ui_.caption = QStringLiteral("The Tabrin - [untitled]");
  report_.Clear();
  ++reportRevision_;
  stage_ = 0;
  if (!keepAcceptedProblem) acceptedProblem_ = false;
}

StepResult SimplexTutor::ResetAll() {
  const auto before = snapshot();
  resetAll(false);
  return finish(before, {});
}

StepResult SimplexTutor::NewWithoutWizard() {
  const auto before = snapshot();
  resetAll(false);
  state().CurrentFile.clear();
  ui_.panel = Panel::Eqs;
  ui_.focus = FocusEqs;
  return finish(before, {});
}

StepResult SimplexTutor::EqsOK(const QString& count) {
  const auto before = snapshot();
  StepResult r;
  if (stage_ != 0 || ui_.panel != Panel::Eqs) return r;
  ui_.eqsText = count;
  const double n = countValue(count);
  if (n < 1) {
    r.messages.push_back(warning(QStringLiteral("Error: There must be at least 1 constraint.")));
    ui_.focus = FocusEqs;
  } else if (n > kMaxConstraints) {
    r.messages.push_back(warning(QStringLiteral("Error: There can be at most ") + QString::number(kMaxConstraints) +
                                 QStringLiteral(" constraints.")));
    ui_.focus = FocusEqs;
  } else {
    state().NRows = static_cast<int>(n) + 1;
    ui_.panel = Panel::Vars;
    ui_.focus = FocusVars;
  }
  return finish(before, r);
}

StepResult SimplexTutor::VarsOK(const QString& count) {
  const auto before = snapshot();
  StepResult r;
  if (stage_ != 0 || ui_.panel != Panel::Vars) return r;
  ui_.varsText = count;
  const double n = countValue(count);
  const int maxVars = kMaxCols - 1;
  if (n < 2) {
    r.messages.push_back(warning(QStringLiteral("Error: There must be at least 2 variables.")));
    ui_.focus = FocusVars;
    return finish(before, r);
  }
  if (n > maxVars) {
    r.messages.push_back(warning(QStringLiteral("Error: There can be at most ") + QString::number(maxVars) +
                                 QStringLiteral(" variables.")));
    ui_.focus = FocusVars;
    return finish(before, r);
  }
  state().NCols = static_cast<int>(n) + 1;
  display.SetTableauSize();
  Show_Tableau(true);
  ui_.panel = Panel::InputTableau;
  stage_ = 10;
  r.messages = display.AnalyseVariableNames();
  state().HelpMode = 0;
  display.ResizeProblemArrays();
  ui_.statusLabel.clear();
  ui_.statusText = kHelpHint;
  ui_.statusBold = false;
  r.showInstructions = true;
  return finish(before, r);
}

StepResult SimplexTutor::NewWithWizard() {
  const auto before = snapshot();
  resetAll(false);
  state().CurrentFile.clear();
  return finish(before, {});
}

std::optional<Message> SimplexTutor::WizardCheck(const WizardAnswers& a) {
  if (a.objective != 1 && a.objective != 2)
    return Message{QStringLiteral("Choose the objective type"), platform::MessageIcon::None};
  for (size_t k = 0; k < a.constraintKinds.size(); ++k)
    if (a.constraintKinds[k] < 1 || a.constraintKinds[k] > 3)
      return warning(QStringLiteral("Error: Choose the constraint type for constraint # ") + QString::number(k + 1));
  return std::nullopt;
}

StepResult SimplexTutor::WizardAccepted(const WizardAnswers& a) {
  const auto before = snapshot();
  StepResult r;
  const int m = static_cast<int>(a.constraintKinds.size());
  if (stage_ != 0 || WizardCheck(a) || m < 1 || m > kMaxConstraints || a.variables < 1 || a.variables > kMaxProblemVariables)
    return r;
  SimplexState& s = state();
  s.NRows = m + 1;
  s.NCols = a.variables + 1;
  s.RowKind.assign(m + 1, 0);
  for (int k = 0; k < m; ++k) {
    s.RowKind[k] = a.constraintKinds[k];
    s.NCols += a.constraintKinds[k] == 3 ? 2 : 1;
  }
  s.HelpMode = a.objective == 1 ? 1 : 2;
  s.RowKind[m] = s.HelpMode;
  display.SetTableauSize();
  display.FillWizardTableau();
  s.AdviceCode = 1;
  Show_Tableau(true);
  ui_.panel = Panel::InputTableau;
  stage_ = 10;
  r.showInstructions = true;
  return finish(before, r);
}

int SimplexTutor::BadTableau() {
  const SimplexState& s = state();
  for (int i = 0; i < s.NRows - 1; ++i)
    for (int j = 0; j < s.NCols; ++j) {
      const QString t = display.GridText(ConstraintsGrid, i, j);
      if (!t.isEmpty() && !IsNumericText(t)) {
        grids().SetCurrentCell(ConstraintsGrid, i, j);
        return ConstraintsGrid;
      }
    }
  for (int j = 0; j < s.NCols; ++j) {
    const QString t = display.GridText(ObjectiveGrid, 0, j);
    if (!t.isEmpty() && !IsNumericText(t)) {
      grids().SetCurrentCell(ObjectiveGrid, 0, j);
      return ObjectiveGrid;
    }
  }
  return 0;
}

void SimplexTutor::setTabStopOnly(int grid) {
  for (int g = NamesGrid; g <= RatioGrid; ++g) ui_.tabStop[g] = g == grid;
}

void SimplexTutor::setMenusSolving() {
  ui_.restartEnabled = true;
  ui_.saveAsEnabled = true;
  ui_.settingsEnabled = false;
  ui_.saveAsCaption = QStringLiteral("Save the simplex file &as ...");
  ui_.saveEnabled = !state().CurrentFile.isEmpty();
}

void SimplexTutor::pickAdvisedColumn() {
  if (state().HelpMode == 0) {
    grids().SetCurrentCol(ObjectiveGrid, 0);
  } else {
    for (int j = state().NCols - 2; j >= 0; --j)
      if (display.GridText(NamesGrid, 0, j) == state().AdvisedVariable) {
        grids().SetCurrentCol(ObjectiveGrid, j);
        break;
      }
  }
  ui_.focus = ObjectiveGrid;
}

void SimplexTutor::writeTableauToGrids(const std::vector<std::vector<double>>& t) {
  const int nRows = state().NRows;
  const QChar separator = platform::decimalSeparator();
  if (state().SigFigs != formattedSigFigs_ || separator != formattedSeparator_) {
    formatted_.clear();
    formattedSigFigs_ = state().SigFigs;
    formattedSeparator_ = separator;
  }
  if (formatted_.size() < t.size()) formatted_.resize(t.size());
  // Untouched since the last write, the grids need only the cells whose values changed.
  const bool kept = written_ == writtenNow();
  const auto sameBits = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
  for (int i = 0; i < nRows && i < static_cast<int>(t.size()); ++i)
    for (int j = 0; j < static_cast<int>(t[i].size()); ++j) {
      auto& known = formatted_[i];
      if (known.size() < t[i].size()) known.resize(t[i].size(), {0.0, QString()});
      FormattedCell& cell = known[j];
      if (cell.text.isEmpty() || !sameBits(cell.value, t[i][j])) cell = {t[i][j], display.FormatSigFigs(t[i][j])};
      else if (kept) continue;
      const QString& text = cell.text;
      if (i < nRows - 1) display.SetGridText(text, ConstraintsGrid, i, j);
      else display.SetGridText(text, ObjectiveGrid, 0, j);
    }
  written_ = writtenNow();
}

SimplexTutor::Written SimplexTutor::writtenNow() const {
  return {grids().TextRevision(ConstraintsGrid), grids().TextRevision(ObjectiveGrid), state().NRows, state().NCols};
}

StepResult SimplexTutor::InputDone() {
  const auto before = snapshot();
  StepResult r;
  if (stage_ != 10) return r;
  const int bad = BadTableau();
  if (bad != 0) {
    r.messages.push_back(warning(QStringLiteral("Error: The constraints grid and objective grid can contain only numbers.")));
    ui_.focus = bad;
    return finish(before, r);
  }
  r.messages = display.CheckTableau(stage_);
  SimplexState& s = state();
  if (s.HelpMode != 0 && s.AdviceCode < 5) {
    if (s.AdviceCode >= 1 && s.AdviceCode <= 4) ui_.focus = s.AdviceCode;
    return finish(before, r);
  }
  const int nRows = s.NRows;
  const int nCols = s.NCols;
  arrays_.Tableau.assign(nRows, std::vector<double>(nCols, 0.0));
  confirmedTexts_.assign(nRows, std::vector<QString>(nCols));
  for (int i = 0; i < nRows; ++i)
    for (int j = 0; j < nCols; ++j) {
      const QString t = i < nRows - 1 ? display.GridText(ConstraintsGrid, i, j) : display.GridText(ObjectiveGrid, 0, j);
      arrays_.Tableau[i][j] = TextToDouble(t);
      confirmedTexts_[i][j] = t;
    }
  arrays_.AcceptedTableau = arrays_.Tableau;
  arrays_.InitialTableau = arrays_.Tableau;
  writeTableauToGrids(arrays_.Tableau);
  s.BasicNames.assign(nRows - 1, QString());
  arrays_.InitialBasicNames.assign(nRows - 1, QString());
  for (int i = 0; i < nRows - 1; ++i) s.BasicNames[i] = arrays_.InitialBasicNames[i] = display.GridText(BasicGrid, i, 0);
  arrays_.InitialVarNames.assign(nCols, QString());
  for (int j = 0; j < nCols; ++j) arrays_.InitialVarNames[j] = display.GridText(NamesGrid, 0, j);
  acceptedProblem_ = true;
  report_.TableauText(1);
  ++reportRevision_;
  setMenusSolving();
  stage_ = 21;
  ui_.panel = Panel::Column;
  ui_.columnOkEnabled = false;
  setTabStopOnly(ObjectiveGrid);
  pickAdvisedColumn();
  return finish(before, r);
}

void SimplexTutor::ratioColumn() {
  const SimplexState& s = state();
  enterCol_ = grids().CurrentCol(ObjectiveGrid);
  if (enterCol_ >= s.NCols - 1) {
    grids().ClearGrid(RatioGrid);
    SetCellColors(0, 0, 0);
    ui_.columnOkEnabled = false;
    return;
  }
  const int rhs = s.NCols - 1;
  for (int i = 0; i < s.NRows - 1; ++i) {
    const double a = arrays_.Tableau[i][enterCol_];
    const double ratio = arrays_.Tableau[i][rhs] / a;
    QString text;
    if (a == 0) text = QStringLiteral("infinity");
    // A quotient past the largest number is no "infinity" of a zero
    // coefficient: it says so, and a press on it meets the pivot's overflow.
    else if (!std::isfinite(ratio)) text = ratio > 0 ? QStringLiteral("too large") : QStringLiteral("-too large");
    else text = display.FormatSigFigs(ratio);
    display.SetGridText(text, RatioGrid, i, 0);
  }
  SetCellColors(1, enterCol_, 0);
  if (ui_.panel == Panel::Column) {
    ui_.columnOkEnabled = true;
    ui_.focus = FocusColumnOK;
  } else {
    ui_.rowOkEnabled = false;
    ui_.rowUndoEnabled = false;
  }
}

StepResult SimplexTutor::DoEnteringVariable() {
  const auto before = snapshot();
  if (stage_ == 20 || stage_ == 21) ratioColumn();
  return finish(before, {});
}

void SimplexTutor::adviseLeavingRow() {
  const QString name = display.FindLeavingVariable();
  if (!name.isEmpty())
    for (int i = 0; i < state().NRows - 1; ++i)
      if (display.GridText(BasicGrid, i, 0) == name) {
        grids().SetCurrentRow(RatioGrid, i);
        break;
      }
  ui_.focus = RatioGrid;
}

StepResult SimplexTutor::ColumnDone() {
  const auto before = snapshot();
  if ((stage_ != 20 && stage_ != 21) || !ui_.columnOkEnabled) return {};
  stage_ = 30;
  ui_.panel = Panel::Row;
  ui_.rowOkEnabled = ui_.rowUndoEnabled = false;
  setTabStopOnly(RatioGrid);
  // The entering column of this iteration is the one the ratios were made for,
  // wherever the objective grid's current cell has been moved since.
  state().EnteringColumn = enterCol_;
  adviseLeavingRow();
  return finish(before, {});
}

void SimplexTutor::undoToAccepted() {
  SimplexState& s = state();
  arrays_.Tableau = arrays_.AcceptedTableau;
  for (int i = 0; i < s.NRows - 1 && i < static_cast<int>(s.BasicNames.size()); ++i)
    display.SetGridText(s.BasicNames[i], BasicGrid, i, 0);
  writeTableauToGrids(arrays_.Tableau);
  grids().SetCurrentCol(ObjectiveGrid, enterCol_);
  ratioColumn();
  stage_ = 30;
  adviseLeavingRow();
}

StepResult SimplexTutor::DoLeavingVariable() {
  const auto before = snapshot();
  StepResult r;
  if (stage_ != 30) return r;
  const SimplexState& s = state();
  const int row = grids().CurrentRow(RatioGrid);
  const QString cell = display.GridText(RatioGrid, row, 0);
  if (cell.isEmpty() || cell == QLatin1String("infinity")) return r;
  leaveRow_ = row;
  SetCellColors(2, enterCol_, leaveRow_);
  const int c = enterCol_;
  auto t = arrays_.Tableau;
  const double p = t[row][c];
  for (int j = 0; j < s.NCols; ++j) t[row][j] = t[row][j] / p;
  bool finite = true;
  for (int i = 0; i < s.NRows; ++i) {
    if (i == row) continue;
    const double f = t[i][c];
    for (int j = 0; j < s.NCols; ++j) t[i][j] = j == c ? 0.0 : t[i][j] - f * t[row][j];
  }
  for (const auto& line : t)
    for (double v : line) finite = finite && std::isfinite(v);
  if (!finite) {
    undoToAccepted();
    r.messages.push_back(warning(QStringLiteral("Error: The pivot produces a number too large to handle.")));
    return finish(before, r);
  }
  arrays_.Tableau = std::move(t);
  writeTableauToGrids(arrays_.Tableau);
  display.SetGridText(display.GridText(NamesGrid, 0, c), BasicGrid, row, 0);
  grids().ClearGrid(RatioGrid);
  int negativeRow = -1;
  for (int i = 0; i < s.NRows - 1; ++i)
    if (showsNegative(arrays_.Tableau[i][s.NCols - 1])) negativeRow = i;
  stage_ = 40;
  ui_.rowOkEnabled = ui_.rowUndoEnabled = true;
  ui_.focus = FocusRowOK;
  if (negativeRow >= 0 && s.HelpMode != 0) {
    const QString n = display.GridText(BasicGrid, negativeRow, 0);
    r.messages.push_back(warning(QStringLiteral("Error: Your choice of Leaving Variable resulted in the negative value ") +
                                 n + QStringLiteral(" = ") + platform::generalSingle(display.BasicValue(n)) +
                                 QStringLiteral(".") + QStringLiteral("\r\n") +
                                 QStringLiteral("You must click Undo and choose again.")));
    ui_.rowOkEnabled = false;
    ui_.focus = FocusRowUndo;
  }
  return finish(before, r);
}

StepResult SimplexTutor::BeginAccept() {
  const auto before = snapshot();
  if (stage_ != 40 || !ui_.rowOkEnabled) return {};
  // The pivot row of this iteration is the row pivoted on, wherever the ratio
  // grid's current cell has been moved since.
  state().PivotRow = leaveRow_;
  SetCellColors(3, enterCol_, leaveRow_);
  return finish(before, {});
}

StepResult SimplexTutor::FinishAccept() {
  const auto before = snapshot();
  StepResult r;
  if (stage_ != 40 || !ui_.rowOkEnabled) return r;
  state().PivotRow = leaveRow_;
  SetCellColors(0, 0, 0);
  arrays_.AcceptedTableau = arrays_.Tableau;
  report_.TableauText(2);
  ++reportRevision_;
  SimplexState& s = state();
  s.BasicNames.assign(s.NRows - 1, QString());
  for (int i = 0; i < s.NRows - 1; ++i) s.BasicNames[i] = display.GridText(BasicGrid, i, 0);
  stage_ = 20;
  r.messages = display.CheckTableau(stage_);
  if (s.AdviceCode == 7) report_.TableauText(3);
  ui_.panel = Panel::Column;
  ui_.columnOkEnabled = false;
  ui_.rowOkEnabled = ui_.rowUndoEnabled = false;
  setTabStopOnly(ObjectiveGrid);
  pickAdvisedColumn();
  return finish(before, r);
}

StepResult SimplexTutor::RowDone() {
  const auto before = snapshot();
  StepResult r = BeginAccept();
  if (stage_ == 40 && ui_.rowOkEnabled) r = FinishAccept();
  return finish(before, r);
}

StepResult SimplexTutor::RowUndo() {
  const auto before = snapshot();
  if (stage_ != 40 || !ui_.rowUndoEnabled) return {};
  undoToAccepted();
  return finish(before, {});
}

StepResult SimplexTutor::Restart() {
  const auto before = snapshot();
  StepResult r;
  if (stage_ < 20 || !acceptedProblem_) return r;
  const QString caption = ui_.caption;
  resetAll(true);
  ui_.caption = caption;
  const SimplexState& s = state();
  display.SetTableauSize();
  for (int j = 0; j < s.NCols && j < static_cast<int>(arrays_.InitialVarNames.size()); ++j)
    display.SetGridText(arrays_.InitialVarNames[j], NamesGrid, 0, j);
  for (int i = 0; i < s.NRows - 1 && i < static_cast<int>(arrays_.InitialBasicNames.size()); ++i)
    display.SetGridText(arrays_.InitialBasicNames[i], BasicGrid, i, 0);
  // The texts as confirmed, which read back to the exact values and still
  // match a Big M typed as "-1e4"; an empty cell shows its value 0.
  const auto& t = arrays_.InitialTableau;
  for (int i = 0; i < s.NRows && i < static_cast<int>(t.size()); ++i)
    for (int j = 0; j < s.NCols && j < static_cast<int>(t[i].size()); ++j) {
      QString text = i < static_cast<int>(confirmedTexts_.size()) && j < static_cast<int>(confirmedTexts_[i].size())
                         ? confirmedTexts_[i][j]
                         : QString();
      if (text.isEmpty() || TextToDouble(text) != t[i][j]) text = DefaultText(t[i][j]);
      if (i < s.NRows - 1) display.SetGridText(text, ConstraintsGrid, i, j);
      else display.SetGridText(text, ObjectiveGrid, 0, j);
    }
  Show_Tableau(true);
  ui_.panel = Panel::InputTableau;
  stage_ = 10;
  r.messages = display.AnalyseVariableNames();
  return finish(before, r);
}

SpxProblem SimplexTutor::CurrentProblem() const {
  SpxProblem p;
  p.NRows = static_cast<int>(arrays_.InitialTableau.size());
  p.NCols = static_cast<int>(arrays_.InitialVarNames.size());
  for (const auto& n : arrays_.InitialBasicNames) p.BasicNames << n;
  for (const auto& n : arrays_.InitialVarNames) p.VarNames << n;
  p.Tableau = arrays_.InitialTableau;
  p.HasSettings = true;
  p.SigFigs = state().SigFigs;
  p.BigM = display.TextToSingle(state().BigM);
  p.HelpMode = state().HelpMode;
  return p;
}

bool SimplexTutor::NeedFileSave() const {
  if (!acceptedProblem_) return false;
  if (state().CurrentFile.isEmpty()) return true;
  const auto file = ReadSpxFile(state().CurrentFile);
  if (!file || !file->HasSettings) return true;
  const SpxProblem mine = CurrentProblem();
  if (file->NRows != mine.NRows || file->NCols != mine.NCols) return true;
  if (file->BasicNames != mine.BasicNames || file->VarNames != mine.VarNames) return true;
  if (file->Tableau != mine.Tableau) return true;
  if (file->SigFigs != state().SigFigs) return true;
  if (platform::generalSingle(file->BigM) != state().BigM) return true;
  return file->HelpMode != state().HelpMode;
}

StepResult SimplexTutor::Save() {
  const auto before = snapshot();
  StepResult r;
  if (!acceptedProblem_ || !SaveSpxFile(state().CurrentFile, CurrentProblem())) {
    r.messages.push_back(warning(QStringLiteral("Unable to save this file")));
    return finish(before, r);
  }
  // The title and the recent files name a file once it is written: a Save As
  // that failed left them as they were.
  const QString caption = QStringLiteral("The Tabrin - ") + state().CurrentFile;
  if (ui_.caption != caption) {
    ui_.caption = caption;
    r.addToRecentFiles = true;
  }
  return finish(before, r);
}

StepResult SimplexTutor::SaveAs(const QString& path) {
  const auto before = snapshot();
  if (path.isEmpty()) return {};
  const QString kept = state().CurrentFile;
  const bool keptSave = ui_.saveEnabled;
  state().CurrentFile = path;
  if (stage_ >= 20) ui_.saveEnabled = true;
  StepResult r = Save();
  if (r.messages.empty()) {
    r.addToRecentFiles = true;
  } else {
    // Save goes on writing the file the title names, not the one that failed.
    state().CurrentFile = kept;
    ui_.saveEnabled = keptSave;
  }
  return finish(before, r);
}

StepResult SimplexTutor::OpenFile(const QString& path) {
  const auto before = snapshot();
  StepResult r;
  if (path.isEmpty()) return r;
  // The file is read and checked whole before anything is replaced, so a bad
  // file leaves the problem on screen as it was.
  const auto file = ReadSpxFile(path);
  if (!file) {
    r.messages.push_back(warning(QStringLiteral("Unable to read this file")));
    return finish(before, r);
  }
  resetAll(false);
  SimplexState& s = state();
  s.CurrentFile = path;
  ui_.caption = QStringLiteral("The Tabrin - ") + path;
  s.NRows = file->NRows;
  s.NCols = file->NCols;
  display.SetTableauSize();
  for (int i = 0; i < s.NRows - 1; ++i) display.SetGridText(file->BasicNames[i], BasicGrid, i, 0);
  for (int j = 0; j < s.NCols; ++j) display.SetGridText(file->VarNames[j], NamesGrid, 0, j);
  for (int i = 0; i < s.NRows; ++i)
    for (int j = 0; j < s.NCols; ++j) {
      const QString text = DefaultText(file->Tableau[i][j]);
      if (i < s.NRows - 1) display.SetGridText(text, ConstraintsGrid, i, j);
      else display.SetGridText(text, ObjectiveGrid, 0, j);
    }
  stage_ = 10;
  if (file->HasSettings) {
    s.SigFigs = file->SigFigs;
    s.BigM = platform::generalSingle(file->BigM);
    s.HelpMode = file->HelpMode;
    SettingsOK();
  }
  Show_Tableau(true);
  ui_.panel = Panel::InputTableau;
  r.messages = display.AnalyseVariableNames();
  r.addToRecentFiles = true;
  return finish(before, r);
}

StepResult SimplexTutor::OpenRecentFile(const QString& path) {
  if (!shared::FileExists(path)) {
    StepResult r;
    r.messages.push_back(warning(QStringLiteral("File no longer exists.")));
    return r;
  }
  return OpenFile(path);
}

std::optional<Message> SimplexTutor::RefusedEntry(int grid, const QString& text) {
  // The problem file quotes names and has no escape for a quote inside one.
  if ((grid == NamesGrid || grid == BasicGrid) && text.contains(QLatin1Char('"')))
    return warning(QStringLiteral("Error: A variable name cannot contain a double quote (\")."));
  return std::nullopt;
}

Message SimplexTutor::SaveQuestion() {
  return Message{QStringLiteral("The linear programming problem has changed.  Do you want to save the changes?"),
                 platform::MessageIcon::Information};
}

std::optional<Message> SimplexTutor::BadSettings(const QString& bigMText) {
  if (!platform::isNumeric(bigMText, true) || platform::toSingle(bigMText) >= 0)
    return Message{QStringLiteral("Invalid input.  This must be a negative number that is much bigger than any "
                                  "other number in the tableau."),
                   platform::MessageIcon::Critical};
  return std::nullopt;
}

StepResult SimplexTutor::SettingsDialogOK(const QString& bigMText, int sigFigs, int fontSize, int helpMode) {
  const auto before = snapshot();
  StepResult r;
  if (auto bad = BadSettings(bigMText)) {
    r.messages.push_back(*bad);
    return finish(before, r);
  }
  SimplexState& s = state();
  s.BigM = bigMText;
  s.SigFigs = std::clamp(sigFigs, 3, 7);
  s.FontSize = std::clamp(fontSize / 2 * 2, 10, 18);
  s.FontScale = static_cast<float>(s.FontSize) / 10.0f;
  s.HelpMode = std::clamp(helpMode, 0, 2);
  r = SettingsOK();
  return finish(before, r);
}

StepResult SimplexTutor::SettingsOK() {
  const auto before = snapshot();
  StepResult r;
  r.changes |= ChangedLayout;  // font sizes are laid out again
  display.ResizeProblemArrays();
  ui_.statusLabel.clear();
  if (state().HelpMode == 0) {
    ui_.statusText = kHelpHint;
    ui_.statusBold = false;
  }
  return finish(before, r);
}

StepResult SimplexTutor::ShowStatusHelp(int grid, int row, int col) {
  const auto before = snapshot();
  // Without help, or with no tableau, the status bar keeps its hint.
  if (state().HelpMode == 0 || stage_ == 0) return {};
  if (grid < NamesGrid || grid > RatioGrid) {
    ui_.statusLabel.clear();
    ui_.statusText.clear();
    ui_.statusBold = false;
  } else {
    const StatusHelp h = display.ShowStatusHelp(grid, row, col, stage_);
    ui_.statusLabel = h.label;
    ui_.statusText = h.text;
    ui_.statusBold = h.bold;
  }
  return finish(before, {});
}

}  // namespace simplex
