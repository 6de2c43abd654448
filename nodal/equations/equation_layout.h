#pragma once
// Typesetting of the node equations: fractions stacked over a bar, operators
// between blanks, collected coefficients in big parentheses. Pure layout
// against a text-metrics interface; the equation window draws the result.
#include <QString>
#include <QStringList>
#include <QVector>

namespace nodal {

class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  // Pixels, in the equation font at the given point size.
  virtual double TextWidth(const QString& text, double size) const = 0;
  virtual double TextHeight(const QString& text, double size) const = 0;
};

struct DrawOp {
  enum Kind { Text, Line } kind = Text;
  double x = 0, y = 0;    // text: top-left; line: start
  double x2 = 0, y2 = 0;  // line end
  QString text;
  double size = 0;
};

struct EquationLayout {
  QVector<DrawOp> ops;
  double width = 0;   // x where the drawing ended
  double bottom = 0;  // under the denominators' line
  double lastY = 0;   // the current y when the drawing ended
};

// The size of the big parentheses of a collected coefficient, by font set.
double BigParenSize(int fontIndex);

// True when the character at k (1-based) is the sign of a number's exponent:
// it follows an "E" that follows a number's digits, not a name.
bool InENumber(const QString& text, int k);
// The 1-based position of the parenthesis closing the one at k; 0 when none.
int MatchingParen(const QString& text, int k);

// One equation drawn from (x, top); blanks are removed and minus signs drawn as en dashes.
EquationLayout WriteEquation(const QString& text, double x, double top, double normalSize, double bigSize,
                             const TextMetrics& metrics);

// A stacked fraction at the current x; returns the bar's right end.
double DrawFraction(QVector<DrawOp>& ops, double x0, const QString& numerator, const QString& denominator,
                    double top, double lower, double size, const TextMetrics& metrics, double* barY = nullptr);

// All equations of one picture, each followed by two new lines.
struct EquationPicture {
  QVector<DrawOp> ops;
  double width = 2;
  double height = 0;
};
EquationPicture LayoutEquations(const QStringList& equations, double normalSize, double bigSize,
                                const TextMetrics& metrics);

}  // namespace nodal
