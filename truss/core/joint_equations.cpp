#include "truss/core/joint_equations.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/numbers.h"

namespace truss {

namespace {
constexpr double kPi = 3.141592654;

void appendUnknown(TrussEquations& eq, const TrussModel& model, int label) {
  eq.UnknownLabel.push_back(label);
  eq.UnknownName.push_back(model.caption(label));
}

// The "#.#" pattern: at most one decimal, no zero digits that are not
// significant, the decimal point kept ("1000.", ".5").
QString oneOptionalDecimal(double value) {
  QString s = platform::formatPattern(value, QStringLiteral("0.0"));
  if (s.endsWith(QLatin1Char('0'))) s.chop(1);
  const QChar sep = platform::decimalSeparator();
  const int neg = s.startsWith(QLatin1Char('-')) ? 1 : 0;
  if (s.mid(neg).startsWith(QStringLiteral("0") + sep)) s.remove(neg, 1);
  return s;
}

}  // namespace

void SortUnknowns(TrussEquations& eq, int first, int last) {
  if (first < 1 || last <= first) return;
  std::vector<std::pair<QString, int>> items;
  for (int k = first; k <= last; ++k) items.emplace_back(eq.UnknownName[static_cast<size_t>(k)], eq.UnknownLabel[static_cast<size_t>(k)]);
  std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (int k = first; k <= last; ++k) {
    eq.UnknownName[static_cast<size_t>(k)] = items[static_cast<size_t>(k - first)].first;
    eq.UnknownLabel[static_cast<size_t>(k)] = items[static_cast<size_t>(k - first)].second;
  }
}

void CountUnknowns(const TrussModel& model, TrussEquations& eq) {
  eq.nReactions = 0;
  eq.nMemberForces = 0;
  eq.UnknownLabel.assign(1, 0);
  eq.UnknownName.assign(1, QString());
  for (const TrussSupport& s : model.Supports) {
    if (!s.visible) continue;
    appendUnknown(eq, model, s.Label1);
    ++eq.nReactions;
    if (isClamp(s.Type)) {
      appendUnknown(eq, model, s.Label2);
      ++eq.nReactions;
    }
  }
  const int k = eq.nReactions;
  if (k > 1) SortUnknowns(eq, 1, k);
  for (const TrussMember& m : model.Members) {
    if (!m.visible) continue;
    appendUnknown(eq, model, m.Label1);
    ++eq.nMemberForces;
  }
  SortUnknowns(eq, k + 1, eq.NU());
}

int Column(const TrussEquations& eq, int labelNum) {
  for (int k = 1; k <= eq.NU(); ++k)
    if (eq.UnknownLabel[static_cast<size_t>(k)] == labelNum) return k;
  return 0;
}

float Cosine(const TrussModel& model, int i, int rodEnd) {
  const TrussMember& m = model.member(i);
  const float dx = m.X1 - m.X2;
  const float dy = m.Y1 - m.Y2;
  const float l = std::sqrt(dy * dy + dx * dx);
  return rodEnd == 1 ? dx / l : (m.X2 - m.X1) / l;
}

float Sine(const TrussModel& model, int i, int rodEnd) {
  const TrussMember& m = model.member(i);
  const float dx = m.X1 - m.X2;
  const float dy = m.Y1 - m.Y2;
  const float l = std::sqrt(dy * dy + dx * dx);
  return rodEnd == 1 ? dy / l : (m.Y2 - m.Y1) / l;
}

void LoadArrays(const TrussModel& model, TrussEquations& eq) {
  const int nu = eq.NU();
  const int rows = 2 * model.nJoints();
  eq.A = Matrix<double>(rows, nu + 1);
  eq.AsBuilt = Matrix<float>(rows, nu + 1);
  eq.JointLabel.assign(1, 0);
  for (const TrussJoint& j : model.Joints) eq.JointLabel.push_back(j.Label);
  Matrix<double>& a = eq.A;
  auto set = [&](int row, int col, double v) {
    if (col >= 1) a(row, col) = v;
  };
  // The member ends at each point, in the order of the members and their
  // ends: a scan of every member at every joint was most of the work at a
  // hundred joints. Points equal as floats (0 and -0 too) are one key; a
  // point with no value meets nothing.
  struct PointLess {
    bool operator()(const std::pair<float, float>& a, const std::pair<float, float>& b) const {
      return a.first < b.first || (!(b.first < a.first) && a.second < b.second);
    }
  };
  std::map<std::pair<float, float>, std::vector<std::pair<int, int>>, PointLess> ends;
  for (int i = 1; i <= model.nMembers(); ++i) {
    const TrussMember& m = model.member(i);
    if (!m.visible) continue;
    for (int end = 1; end <= 2; ++end) {
      const float x = end == 1 ? m.X1 : m.X2, y = end == 1 ? m.Y1 : m.Y2;
      if (std::isnan(x) || std::isnan(y)) continue;
      ends[{x, y}].emplace_back(i, end);
    }
  }
  for (int j = 1; j <= model.nJoints(); ++j) {
    const float jx = model.joint(j).X;
    const float jy = model.joint(j).Y;
    const int rx = 2 * j - 1;
    const int ry = 2 * j;
    const auto atJoint = std::isnan(jx) || std::isnan(jy) ? ends.end() : ends.find({jx, jy});
    if (atJoint != ends.end())
      for (const auto& [i, end] : atJoint->second) {
        const TrussMember& m = model.member(i);
        // Looked up only for the members at this joint.
        const int col = Column(eq, m.Label1);
        // In double: single-precision directions would spoil the last of
        // up to seven figures that the solutions show.
        const double dx = end == 1 ? static_cast<double>(m.X1) - m.X2 : static_cast<double>(m.X2) - m.X1;
        const double dy = end == 1 ? static_cast<double>(m.Y1) - m.Y2 : static_cast<double>(m.Y2) - m.Y1;
        const double l = std::sqrt(dx * dx + dy * dy);
        set(rx, col, dx / l);
        set(ry, col, dy / l);
      }
    for (const TrussSupport& s : model.Supports) {
      if (!s.visible || s.X != jx || s.Y != jy) continue;
      const int col = Column(eq, s.Label1);
      switch (s.Type) {
        case 1: case 2: case 3: case 4:
          set(rx, col, 1);
          set(ry, Column(eq, s.Label2), 1);
          break;
        case 5: set(ry, col, 1); break;
        case 6: set(ry, col, -1); break;
        case 7: set(rx, col, -1); break;
        case 8: set(rx, col, 1); break;
        default: break;
      }
    }
    for (const TrussForce& f : model.Forces) {
      if (!f.InUse || f.X != jx || f.Y != jy) continue;
      a(rx, nu + 1) -= static_cast<double>(f.Fx);
      a(ry, nu + 1) -= static_cast<double>(f.Fy);
    }
  }
  for (int r = 1; r <= rows; ++r)
    for (int c = 1; c <= nu + 1; ++c) eq.AsBuilt(r, c) = static_cast<float>(a(r, c));
}

void ReduceTrussMatrix(TrussEquations& eq, int nRows, int nUnknowns) {
  Matrix<double>& a = eq.A;
  const int nu = nUnknowns;
  const int rhs = nu + 1;
  eq.Perm.assign(static_cast<size_t>(nu + 1), 0);
  for (int k = 1; k <= nu; ++k) eq.Perm[static_cast<size_t>(k)] = k;

  // Each row of the remaining block keeps its largest magnitude, so the
  // complete-pivot search is a scan of rows, not of the whole block. A row
  // keeps its value while it is not changed: a swap of columns inside the
  // block moves its entries but not their set, and the column that leaves
  // the block is 0 in every row the step did not change.
  std::vector<double> rowMax(static_cast<size_t>(nRows + 1), 0);
  const auto measureRow = [&](int r, int fromCol) {
    double m = 0;
    for (int c = fromCol; c <= nu; ++c) m = std::max(m, std::fabs(a(r, c)));
    rowMax[static_cast<size_t>(r)] = m;
  };
  for (int r = 1; r <= nRows; ++r) measureRow(r, 1);
  std::vector<int> pivotRowColumns;
  pivotRowColumns.reserve(static_cast<size_t>(rhs));

  for (int p = 1; p <= nu; ++p) {
    // Largest entry of the remaining block; on ties the first in row-major order.
    double best = 0;
    int pr = 0, pc = 0;
    for (int r = p; r <= nRows; ++r)
      if (rowMax[static_cast<size_t>(r)] > best) {
        best = rowMax[static_cast<size_t>(r)];
        pr = r;
      }
    if (pr == 0 || best < kPivotThreshold) break;
    for (int c = p; c <= nu; ++c)
      if (std::fabs(a(pr, c)) == best) {
        pc = c;
        break;
      }
    if (pr != p) {
      for (int c = 1; c <= rhs; ++c) std::swap(a(p, c), a(pr, c));
      std::swap(rowMax[static_cast<size_t>(p)], rowMax[static_cast<size_t>(pr)]);
    }
    if (pc != p) {
      for (int r = 1; r <= nRows; ++r) std::swap(a(r, p), a(r, pc));
      std::swap(eq.Perm[static_cast<size_t>(p)], eq.Perm[static_cast<size_t>(pc)]);
    }
    const double pivot = a(p, p);
    pivotRowColumns.clear();
    for (int c = 1; c <= rhs; ++c) {
      if (c == p) continue;
      a(p, c) /= pivot;
      // Zero entries of the pivot row change no other row: they are skipped.
      if (a(p, c) != 0) pivotRowColumns.push_back(c);
    }
    a(p, p) = 1;
    for (int r = 1; r <= nRows; ++r) {
      if (r == p) continue;
      const double f = a(r, p);
      // Each joint touches few members: most rows have nothing to take away.
      if (f == 0) continue;
      for (int c : pivotRowColumns) a(r, c) -= f * a(p, c);
      a(r, p) = 0;
      if (r > p) measureRow(r, p + 1);
    }
  }

  for (int r = 1; r <= nRows; ++r)
    for (int c = 1; c <= rhs; ++c)
      if (std::fabs(a(r, c)) < kPivotThreshold) a(r, c) = 0;

  if (nRows < nu) return;

  // Back to natural order: column k to column Perm(k), row p to row Perm(p).
  Matrix<double> t(nRows, rhs);
  for (int r = 1; r <= nRows; ++r) {
    for (int k = 1; k <= nu; ++k) t(r, eq.Perm[static_cast<size_t>(k)]) = a(r, k);
    t(r, rhs) = a(r, rhs);
  }
  for (int p = 1; p <= nu; ++p)
    for (int c = 1; c <= rhs; ++c) a(eq.Perm[static_cast<size_t>(p)], c) = t(p, c);
  for (int r = nu + 1; r <= nRows; ++r)
    for (int c = 1; c <= rhs; ++c) a(r, c) = t(r, c);
  for (int k = 1; k <= nu; ++k) eq.Perm[static_cast<size_t>(k)] = k;
}

void SolveTruss(TrussModel& model, TrussEquations& eq) {
  CountUnknowns(model, eq);
  model.SortJoints();
  if (eq.NU() > 0) {
    LoadArrays(model, eq);
    ReduceTrussMatrix(eq, 2 * model.nJoints(), eq.NU());
  }
}

void TrigTermText(float dx, float dy, int row, QString& text, int& sign) {
  auto angle = [&] {
    const double deg = std::fabs(std::atan(static_cast<double>(dy) / static_cast<double>(dx))) * 180.0 / kPi;
    return platform::formatPattern(deg, QStringLiteral("0.0"));
  };
  if (row == 1) {
    if (dy == 0 && dx > 0) {
      sign = 1;
    } else if (dy == 0 && dx < 0) {
      sign = 2;
    } else if (dx == 0) {
      text = QStringLiteral("0");
      sign = 1;
    } else {
      text = text + QStringLiteral(" cos(") + angle() + QStringLiteral(")");
      sign = dx < 0 ? 2 : 1;
    }
  } else {
    if (dx == 0 && dy > 0) {
      sign = 1;
    } else if (dx == 0 && dy < 0) {
      sign = 2;
    } else if (dy == 0) {
      text = QStringLiteral("0");
      sign = 1;
    } else {
      text = text + QStringLiteral(" sin(") + angle() + QStringLiteral(")");
      sign = dy < 0 ? 2 : 1;
    }
  }
}

JointEquationTexts ReportOnJoint(const TrussModel& model, int j) {
  QString xl, xr, yl, yr;
  auto add = [](QString& piece, const QString& term) { piece += QStringLiteral(" + ") + term; };
  const float jx = model.joint(j).X;
  const float jy = model.joint(j).Y;

  for (const TrussMember& m : model.Members) {
    if (!m.visible) continue;
    float dx = 0, dy = 0;
    if (m.X1 == jx && m.Y1 == jy) {
      dx = m.X1 - m.X2;
      dy = m.Y1 - m.Y2;
    } else if (m.X2 == jx && m.Y2 == jy) {
      dx = m.X2 - m.X1;
      dy = m.Y2 - m.Y1;
    } else {
      continue;
    }
    for (int row = 1; row <= 2; ++row) {
      // Decided by the direction, not by the text: a member may be named "0".
      if (row == 1 ? dx == 0 : dy == 0) continue;
      QString text = model.caption(m.Label1);
      int sign = 1;
      TrigTermText(dx, dy, row, text, sign);
      QString& piece = row == 1 ? (sign == 1 ? xl : xr) : (sign == 1 ? yl : yr);
      add(piece, text);
    }
  }
  for (const TrussSupport& s : model.Supports) {
    if (!s.visible || s.X != jx || s.Y != jy) continue;
    const QString n1 = model.caption(s.Label1);
    switch (s.Type) {
      case 1: case 2: case 3: case 4:
        add(xl, n1);
        add(yl, model.caption(s.Label2));
        break;
      case 5: add(yl, n1); break;
      case 6: add(yr, n1); break;
      case 7: add(xr, n1); break;
      case 8: add(xl, n1); break;
      default: break;
    }
  }
  for (const TrussForce& f : model.Forces) {
    if (!f.InUse || f.X != jx || f.Y != jy) continue;
    if (f.Fx > 0) add(xl, oneOptionalDecimal(f.Fx));
    if (f.Fx < 0) add(xr, oneOptionalDecimal(-static_cast<double>(f.Fx)));
    if (f.Fy > 0) add(yl, oneOptionalDecimal(f.Fy));
    if (f.Fy < 0) add(yr, oneOptionalDecimal(-static_cast<double>(f.Fy)));
  }
  auto finish = [](QString& piece) {
    if (piece.isEmpty()) piece = QStringLiteral("0");
    else piece.remove(0, 3);
  };
  for (QString* p : {&xl, &xr, &yl, &yr}) finish(*p);
  return {xl + QStringLiteral(" = ") + xr, yl + QStringLiteral(" = ") + yr};
}

QString JointReportCaption(const TrussModel& model, int j) {
  return QStringLiteral("Equations for joint ") + model.caption(model.joint(j).Label);
}

QString SigFigText(double value, int sigFigs) {
  if (std::fabs(value) < 1e-8) return QStringLiteral("0");
  const int n = std::max(1, sigFigs);
  const QString sci = platform::formatPattern(value, QStringLiteral("0.") + QString(n - 1, QLatin1Char('0')) + QStringLiteral("E+0"));
  const double mag = std::fabs(value);
  if (!(mag > 1e-5 && mag < 100000)) return sci;

  // The rounded value again, written without exponent or trailing zeros.
  const QChar sep = platform::decimalSeparator();
  const int ePos = sci.indexOf(QLatin1Char('E'));
  const bool negative = sci.startsWith(QLatin1Char('-'));
  QString digits = sci.left(ePos);
  digits.remove(QLatin1Char('-'));
  digits.remove(sep);
  const int exponent = sci.mid(ePos + 1).toInt();
  QString intPart, fracPart;
  if (exponent >= 0) {
    const int intLen = exponent + 1;
    if (digits.size() < intLen) digits += QString(intLen - digits.size(), QLatin1Char('0'));
    intPart = digits.left(intLen);
    fracPart = digits.mid(intLen);
  } else {
    intPart = QStringLiteral("0");
    fracPart = QString(-exponent - 1, QLatin1Char('0')) + digits;
  }
  while (fracPart.endsWith(QLatin1Char('0'))) fracPart.chop(1);
  QString out = negative ? QStringLiteral("-") : QString();
  out += intPart;
  if (!fracPart.isEmpty()) out += sep + fracPart;
  return out;
}

}  // namespace truss
