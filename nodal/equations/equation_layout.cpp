#include "nodal/equations/equation_layout.h"

#include "nodal/equations/number_text.h"
#include "shared/report_text.h"

#include <algorithm>
#include <cmath>

namespace nodal {

namespace {

const QChar Dash(EnDash);

bool IsSign(QChar c) { return c == QLatin1Char('+') || c == QLatin1Char('-') || c == Dash; }

// 1-based access; the character past the end reads as nothing.
QChar At(const QString& t, int k) { return k >= 1 && k <= t.size() ? t[k - 1] : QChar(); }

struct Pen {
  QVector<DrawOp>& ops;
  const TextMetrics& metrics;
  double x = 0;
  double y = 0;

  void text(const QString& s, double atY, double size) {
    y = atY;
    if (s.isEmpty()) return;
    DrawOp op;
    op.kind = DrawOp::Text;
    op.x = x;
    op.y = atY;
    op.text = s;
    op.size = size;
    ops.push_back(op);
    x += metrics.TextWidth(s, size);
  }
};

// Splits at "+" signs that are not exponent signs, each later part keeping its "+".
QStringList SplitTerms(const QString& t) {
  QStringList parts;
  int start = 1;
  for (int k = 2; k <= t.size(); ++k) {
    if (At(t, k) == QLatin1Char('+') && !InENumber(t, k)) {
      parts << t.mid(start - 1, k - start);
      start = k;
    }
  }
  parts << t.mid(start - 1);
  return parts;
}

}  // namespace

double BigParenSize(int fontIndex) {
  switch (fontIndex) {
    case 1: return 13.5;
    case 2: return 20.25;
    case 3: return 22;
    default: return 26;
  }
}

bool InENumber(const QString& text, int k) {
  if (k < 3 || !IsSign(At(text, k)) || At(text, k - 1) != QLatin1Char('E')) return false;
  // Only an E closing a number's digits: a node may be named E (the fifth
  // automatic letter), and "*E-" is the end of its coefficient, not 1E-5.
  auto isDigit = [&](int i) { return At(text, i) >= QLatin1Char('0') && At(text, i) <= QLatin1Char('9'); };
  int j = k - 2;
  bool digit = false;
  for (; j >= 1 && (isDigit(j) || At(text, j) == QLatin1Char('.')); --j) digit = digit || isDigit(j);
  const QChar before = At(text, j);
  return digit && (j == 0 || before == QLatin1Char('(') || before == QLatin1Char('/') || before == QLatin1Char('=') ||
                   IsSign(before));
}

int MatchingParen(const QString& text, int k) {
  int depth = 1;
  for (int i = k + 1; i <= text.size(); ++i) {
    if (At(text, i) == QLatin1Char('(')) ++depth;
    if (At(text, i) == QLatin1Char(')') && --depth == 0) return i;
  }
  return 0;
}

double DrawFraction(QVector<DrawOp>& ops, double x0, const QString& numerator, const QString& denominator,
                    double top, double lower, double size, const TextMetrics& metrics, double* barY) {
  const double wN = metrics.TextWidth(numerator, size);
  const double wD = metrics.TextWidth(denominator, size);
  const double H = metrics.TextHeight(QStringLiteral("8"), size);
  const double bar = (top + lower + H) / 2;
  Pen pen{ops, metrics};
  double right = 0;
  if (wD < wN) {
    pen.x = x0;
    pen.text(numerator, top, size);
    pen.x = x0 + (wN - wD) / 2;
    pen.text(denominator, lower, size);
    right = x0 + wN;
  } else {
    pen.x = x0;
    pen.text(denominator, lower, size);
    pen.x = x0 + (wD - wN) / 2;
    pen.text(numerator, top, size);
    right = x0 + wD;
  }
  DrawOp line;
  line.kind = DrawOp::Line;
  line.x = x0;
  line.y = bar;
  line.x2 = right;
  line.y2 = bar;
  ops.push_back(line);
  if (barY) *barY = bar;
  return right;
}

EquationLayout WriteEquation(const QString& equation, double x, double top, double normalSize, double bigSize,
                             const TextMetrics& metrics) {
  EquationLayout out;
  QString t = shared::StripBlanks(equation);
  t.replace(QLatin1Char('-'), Dash);
  const double H = metrics.TextHeight(QStringLiteral("8"), normalSize);
  const double middle = top + std::floor(H * 0.5);
  const double lower = top + H;
  Pen pen{out.ops, metrics, x, top};

  auto fraction = [&](const QString& num, const QString& den) {
    pen.x = DrawFraction(out.ops, pen.x, num, den, top, lower, normalSize, metrics, &pen.y);
  };
  auto drawToken = [&](QString tok) {
    if (tok.isEmpty()) return;
    const QChar first = tok[0];
    if (first == QLatin1Char('=') || IsSign(first)) {
      pen.text(QLatin1Char(' ') + first + QLatin1Char(' '), middle, normalSize);
      tok = tok.mid(1);
    }
    if (tok.isEmpty()) return;
    const int star = tok.indexOf(QLatin1Char('*'));
    if (star >= 0) {
      pen.text(QStringLiteral("("), top, bigSize);
      const int close = tok.indexOf(QLatin1Char(')'));
      const QString inner = tok.mid(1, (close < 0 ? star : close) - 1);
      for (QString part : SplitTerms(inner)) {
        if (part.startsWith(QLatin1Char('+'))) {
          pen.text(QStringLiteral(" + "), middle, normalSize);
          part = part.mid(1);
        }
        const int slash = part.indexOf(QLatin1Char('/'));
        if (slash < 0)
          pen.text(part, middle, normalSize);
        else
          fraction(part.left(slash), part.mid(slash + 1));
      }
      pen.text(QStringLiteral(")"), top, bigSize);
      pen.text(tok.mid(star + 1), middle, normalSize);
      return;
    }
    const int slash = tok.indexOf(QLatin1Char('/'));
    if (slash >= 0) {
      const QString num = tok.contains(QLatin1Char(')')) ? tok.mid(1, slash - 2) : tok.left(slash);
      fraction(num, tok.mid(slash + 1));
      return;
    }
    pen.text(tok, middle, normalSize);
  };

  const int n = t.size();
  int start = 1;
  for (int k = 1; k <= n + 1; ++k) {
    const QChar c = At(t, k);
    const bool ends =
        k == n + 1 || c == QLatin1Char('=') || (IsSign(c) && k >= 2 && !InENumber(t, k));
    if (ends) {
      drawToken(t.mid(start - 1, k - start));
      start = k;
    }
    if (c == QLatin1Char('(')) {
      // An unmatched parenthesis (from a node name) runs to the end as one token.
      const int close = MatchingParen(t, k);
      k = close == 0 ? n : close;
    }
  }
  out.width = pen.x;
  out.bottom = lower + H;
  out.lastY = pen.y;
  return out;
}

EquationPicture LayoutEquations(const QStringList& equations, double normalSize, double bigSize,
                                const TextMetrics& metrics) {
  EquationPicture pic;
  const double line = metrics.TextHeight(QStringLiteral("8"), normalSize);
  double y = 0;
  double widest = 0;
  for (const QString& e : equations) {
    const EquationLayout l = WriteEquation(e, 0, y, normalSize, bigSize, metrics);
    pic.ops += l.ops;
    widest = std::max(widest, l.width);
    pic.height = l.bottom;
    y = l.lastY + 2 * line;
  }
  pic.width = widest + 2;
  return pic;
}

}  // namespace nodal
