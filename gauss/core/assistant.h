#pragma once
// The assistant: one step of Gauss-Jordan elimination per press, always
// rescanning from column 1, with the explanation the student reads.
#include <QString>
#include <QStringList>

#include "gauss/core/matrix.h"

namespace gauss {

enum class AssistKind {
  Done,         // nothing left to do: "We are done!"
  Interchange,  // ERO#3: rows c and r swapped
  Divide,       // ERO#1: row c divided by its diagonal entry
  Eliminate,    // ERO#2: a multiple of row c taken from row r
  Refused,      // the step would overflow; the matrix is unchanged
};

struct AssistStep {
  AssistKind kind = AssistKind::Done;
  int c = 0;
  int r = 0;
  QString label;             // the explanation
  int highlightBox = -1;     // the box shown yellow while the explanation is open
  int previewRow = 0;        // ERO1 and ERO2: the row whose new values are previewed
  QStringList previewTexts;  // display texts of that row, columns 1..N+1
  QString rowMessage;        // "R1  /  3", "R2  +  2  *  R1"
};

extern const char* const kAssistDone;
// The message for a step the assistant refuses.
extern const char* const kAssistOverflow;
// The message when the automatic reduction is refused.
extern const char* const kReductionOverflow;

// Carries out the next step on m at once and describes it. A step whose
// result is not finite changes nothing and is reported as Refused.
AssistStep AssistNextStep(AugmentedMatrix& m, int n);

}  // namespace gauss
