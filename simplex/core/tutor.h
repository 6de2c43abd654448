#pragma once
// The tutor's main-window logic without the window: the stages, the tableau
// arrays, the pivot steps with undo and restart, new problems by hand or by the
// wizard, the problem file, the settings and the running report. The window
// shows UiState and the grid model, routes presses here and shows the
// returned messages (all titled kTitle) in order.
#include <QString>
#include <optional>
#include <vector>

#include "report.h"
#include "spx_file.h"
#include "status_display.h"

namespace simplex {

enum class Panel { None, Help, Eqs, Vars, InputTableau, Column, Row };

// What has the keyboard focus: a grid 1..5, or one of the controls below.
enum Focus : int { FocusNone = 0, FocusEqs = 6, FocusVars = 7, FocusColumnOK = 8, FocusRowOK = 9, FocusRowUndo = 10 };

struct UiState {
  QString caption = QStringLiteral("The Tabrin");
  Panel panel = Panel::Help;
  bool tableauVisible = false;
  bool columnOkEnabled = false;
  bool rowOkEnabled = false;
  bool rowUndoEnabled = false;
  QString eqsText = QStringLiteral("2");
  QString varsText = QStringLiteral("2");
  int focus = FocusNone;
  bool tabStop[6] = {false, true, true, true, true, false};
  bool restartEnabled = false;
  bool saveEnabled = false;
  bool saveAsEnabled = false;
  bool settingsEnabled = true;
  QString saveAsCaption = QStringLiteral("Save the simplex file &as");
  QString statusLabel;
  QString statusText;
  bool statusBold = false;
};

// What an operation changed, for the window to refresh.
enum Change : unsigned {
  ChangedGrids = 1,     // texts, current cells or highlight
  ChangedLayout = 2,    // tableau size, font size or visibility: lay the grids out again
  ChangedPanels = 4,    // panel shown, its buttons, the count boxes, the stage
  ChangedMenus = 8,
  ChangedStatus = 16,
  ChangedCaption = 32,
  ChangedFocus = 64,    // focus or tab stops
  ChangedReport = 128,
};

struct StepResult {
  Messages messages;
  unsigned changes = 0;
  bool showInstructions = false;  // open the instructions window modally
  bool addToRecentFiles = false;  // the path now in CurrentFile
};

struct TableauArrays {
  std::vector<std::vector<double>> Tableau;
  std::vector<std::vector<double>> AcceptedTableau;
  std::vector<std::vector<double>> InitialTableau;
  std::vector<QString> InitialVarNames;
  std::vector<QString> InitialBasicNames;
};

// The answers of the set-up wizard.
struct WizardAnswers {
  int objective = 0;  // 0 not chosen, 1 maximise profit P, 2 minimise cost C
  int variables = 2;  // 1..kMaxProblemVariables
  std::vector<int> constraintKinds = {0, 0};  // per constraint: 0 not chosen, 1 "<", 2 "=", 3 ">"
};

class SimplexTutor {
 public:
  explicit SimplexTutor(ReportDocument& report);

  StatusDisplay display;
  SimplexState& state() { return display.state; }
  const SimplexState& state() const { return display.state; }
  TableauGrids& grids() { return display.grids; }
  const TableauGrids& grids() const { return display.grids; }
  const UiState& Ui() const { return ui_; }
  int Stage() const { return stage_; }
  int EnterCol() const { return enterCol_; }
  int LeaveRow() const { return leaveRow_; }
  const TableauArrays& Arrays() const { return arrays_; }
  SimplexReport& Report() { return report_; }
  // True once a tableau was accepted, until a reset that starts another problem.
  bool AcceptedProblemExists() const { return acceptedProblem_; }

  StepResult ResetAll();
  void ClearEntries();
  void Show_Tableau(bool viz);

  // New without the wizard, after any save question: the two count panels.
  StepResult NewWithoutWizard();
  StepResult EqsOK(const QString& count);
  StepResult VarsOK(const QString& count);

  // New with the wizard: reset first; on the wizard's OK its checked answers.
  StepResult NewWithWizard();
  static std::optional<Message> WizardCheck(const WizardAnswers& answers);
  StepResult WizardAccepted(const WizardAnswers& answers);

  // Pivot steps. A press on a grid makes the pressed cell current first.
  int BadTableau();
  StepResult InputDone();
  StepResult DoEnteringVariable();
  StepResult ColumnDone();
  StepResult DoLeavingVariable();
  // Accepting a pivot: BeginAccept highlights the pivot cell for the flash,
  // FinishAccept does the rest; RowDone does both at once.
  StepResult BeginAccept();
  StepResult FinishAccept();
  StepResult RowDone();
  StepResult RowUndo();
  StepResult Restart();
  void SetCellColors(int swich, int c1 = 0, int r1 = 0);

  // What the grid cannot take as the text of one of its cells, said where it
  // is typed; nothing when it can.
  static std::optional<Message> RefusedEntry(int grid, const QString& text);

  // The problem file.
  bool NeedFileSave() const;
  // Asked with Yes and No when NeedFileSave is true; Yes saves (Save As when
  // untitled), and the caller's action goes on either way.
  static Message SaveQuestion();
  StepResult Save();
  StepResult SaveAs(const QString& path);     // empty path: cancelled, nothing happens
  StepResult OpenFile(const QString& path);   // empty path: cancelled, nothing happens
  StepResult OpenRecentFile(const QString& path);
  SpxProblem CurrentProblem() const;

  // Settings.
  static std::optional<Message> BadSettings(const QString& bigMText);
  StepResult SettingsDialogOK(const QString& bigMText, int sigFigs, int fontSize, int helpMode);
  StepResult SettingsOK();

  // Status help of one cell in the current stage (grid outside 1..5: the
  // pointer is over no grid and both panels are emptied). Nothing while help
  // is off or in stage 0.
  StepResult ShowStatusHelp(int grid, int row, int col);

 private:
  struct Snapshot;
  Snapshot snapshot() const;
  unsigned diff(const Snapshot& before) const;
  StepResult finish(const Snapshot& before, StepResult r) const;

  void resetAll(bool keepAcceptedProblem);
  void ratioColumn();
  void adviseLeavingRow();
  void pickAdvisedColumn();
  void writeTableauToGrids(const std::vector<std::vector<double>>& t);
  void undoToAccepted();
  void setMenusSolving();
  void setTabStopOnly(int grid);

  UiState ui_;
  int stage_ = 0;
  int enterCol_ = 0;
  int leaveRow_ = 0;
  TableauArrays arrays_;
  std::vector<std::vector<QString>> confirmedTexts_;  // the cells as confirmed, rows as in Tableau
  // The texts last made for the tableau's cells, with what they were made from:
  // a pivot leaves most cells as they were.
  struct FormattedCell {
    double value = 0;
    QString text;
  };
  std::vector<std::vector<FormattedCell>> formatted_;
  int formattedSigFigs_ = 0;
  QChar formattedSeparator_;
  // The constraints' and objective grids' text revisions and the tableau's
  // size after the last write: while they stay, the grids hold what was written.
  struct Written {
    unsigned long constraints = ~0ul, objective = ~0ul;
    int rows = 0, cols = 0;
    bool operator==(const Written& o) const {
      return constraints == o.constraints && objective == o.objective && rows == o.rows && cols == o.cols;
    }
  };
  Written written_;
  Written writtenNow() const;
  bool acceptedProblem_ = false;
  SimplexReport report_;
  unsigned long reportRevision_ = 0;
};

}  // namespace simplex
