#include "zephran/core/utilities.h"

#include <cmath>

#include "platform/numbers.h"

namespace zephran {

const char* const kProgramTitle = "Zephran";

double& ComplexNumber::at(int index) {
  switch (index) {
    case 1: return re;
    case 2: return im;
    case 3: return mag;
    default: return ang;
  }
}

double ComplexNumber::at(int index) const { return const_cast<ComplexNumber*>(this)->at(index); }

namespace {

// Plain decimal text of a rounded scientific mantissa: digits "123457",
// exponent 3 gives "1234.57"; trailing zeros go.
QString plainDecimal(bool negative, const QString& digits, int exponent) {
  QString whole, fraction;
  if (exponent >= 0) {
    whole = digits.left(exponent + 1);
    while (whole.size() < exponent + 1) whole += QLatin1Char('0');
    fraction = digits.mid(exponent + 1);
  } else {
    whole = QStringLiteral("0");
    fraction = QString(-exponent - 1, QLatin1Char('0')) + digits;
  }
  while (fraction.endsWith(QLatin1Char('0'))) fraction.chop(1);
  QString text = negative ? QStringLiteral("-") : QString();
  text += whole;
  if (!fraction.isEmpty()) text += platform::decimalSeparator() + fraction;
  return text;
}

}  // namespace

QString FormatSF(double v, int sigFigs) {
  // Only a magnitude beyond the double range gets here unfinished.
  if (!std::isfinite(v)) return QStringLiteral("Overflow");
  if (std::fabs(v) < 1e-8) return QStringLiteral("0");
  const QString scientific =
      platform::formatPattern(v, QStringLiteral("0.") + QString(sigFigs - 1, QLatin1Char('0')) + QStringLiteral("E+0"));
  const double a = std::fabs(v);
  if (!(a > 1e-5 && a < 100000)) return scientific;
  const int e = scientific.indexOf(QLatin1Char('E'));
  QString digits = scientific.left(e);
  const bool negative = digits.startsWith(QLatin1Char('-'));
  digits.remove(QLatin1Char('-')).remove(platform::decimalSeparator());
  return plainDecimal(negative, digits, scientific.mid(e + 1).toInt());
}

double TextToDouble(const QString& text) { return platform::toDouble(text); }

QString GeneralText(double v) { return platform::generalDouble(v); }

void PolarToRect(AngleUnit unit, double m, double a, ComplexNumber& n) {
  // Whole turns go first, exactly: a large angle in degrees made radians
  // loses its place in the turn, and the parts would tell another angle than
  // the one the angle box keeps.
  a = ReduceToOneTurn(unit, a);
  if (unit == Degrees) a = a * kPi / 180;
  n.re = m * std::cos(a);
  n.im = m * std::sin(a);
}

void RectToPolar(AngleUnit unit, double x, double y, ComplexNumber& n) {
  if (x == 0 && y == 0) {
    n.mag = 0;
    n.ang = 0;
    return;
  }
  double a;
  if (x != 0) {
    a = std::atan(y / x);  // a quotient beyond the range gives the quarter turn
    if (x < 0) a += y >= 0 ? kPi : -kPi;
  } else {
    a = y >= 0 ? kQuarterTurn : -kQuarterTurn;
  }
  n.mag = std::hypot(x, y);  // no overflow of the squares for large parts
  n.ang = unit == Degrees ? a * 180 / kPi : a;
}

double NormalizeAngle(AngleUnit unit, double a) {
  // The remainder in double, so an angle of any size is reduced exactly.
  const double p = unit == Degrees ? 360 : kTurn;
  double e = std::fmod(a, p);
  if (e < 0) e += p;
  return e <= p / 2 ? e : e - p;
}

double ReduceToOneTurn(AngleUnit unit, double a) {
  const double p = unit == Degrees ? 360 : kTurn;
  const double e = std::remainder(a, p);
  return e == -p / 2 ? p / 2 : e;
}

QString EncodeTag(const ComplexNumber& n, const QString& level) {
  return GeneralText(n.re) + QLatin1Char(';') + GeneralText(n.im) + QLatin1Char(';') + level;
}

void DecodeTag(const QString& tag, ComplexNumber& n) {
  if (tag.isEmpty()) return;
  const int first = tag.indexOf(QLatin1Char(';'));
  const int second = tag.indexOf(QLatin1Char(';'), first + 1);
  n.re = TextToDouble(tag.left(first));
  n.im = TextToDouble(tag.mid(first + 1, second - first - 1));
  n.mag = TextToDouble(tag.mid(second + 1));
}

QString NextLetter(const QString& s) {
  if (s == QLatin1String("z") || s.isEmpty()) return QStringLiteral("a");
  return QString(QChar(s.at(0).unicode() + 1));
}

QString Parenthesize(const QString& s) { return QLatin1Char('(') + s + QLatin1Char(')'); }

namespace {

struct Overflow {};

// Every step of an operation stays finite, or the operation overflows.
double ck(double v) {
  if (!std::isfinite(v)) throw Overflow{};
  return v;
}

void completePolar(AngleUnit unit, ComplexNumber& z) {
  RectToPolar(unit, z.re, z.im, z);
  ck(z.mag);
  ck(z.ang);
}

}  // namespace

OpStatus Operate(int index, AngleUnit unit, const ComplexNumber& L, const ComplexNumber& R, ComplexNumber& result) {
  ComplexNumber z;
  try {
    switch (index) {
      case Add:
        z.re = ck(L.re + R.re);
        z.im = ck(L.im + R.im);
        completePolar(unit, z);
        break;
      case Subtract:
        z.re = ck(L.re - R.re);
        z.im = ck(L.im - R.im);
        completePolar(unit, z);
        break;
      case Multiply:
        z.re = ck(ck(L.re * R.re) - ck(L.im * R.im));
        z.im = ck(ck(L.im * R.re) + ck(L.re * R.im));
        completePolar(unit, z);
        break;
      case Divide: {
        if (R.mag == 0) return OpStatus::DivisionByZero;
        const double d = ck(ck(R.re * R.re) + ck(R.im * R.im));
        z.re = ck(ck(ck(L.im * R.im) + ck(L.re * R.re)) / d);
        z.im = ck(ck(ck(L.im * R.re) - ck(L.re * R.im)) / d);
        completePolar(unit, z);
        break;
      }
      case Reciprocal: {
        if (L.mag == 0) return OpStatus::DivisionByZero;
        const double d = ck(ck(L.re * L.re) + ck(L.im * L.im));
        z.re = ck(L.re / d);
        z.im = ck(-L.im / d);
        z.mag = ck(1 / L.mag);
        z.ang = -L.ang;
        break;
      }
      case Raise: {
        const double r = L.mag;
        const double theta = unit == Degrees ? L.ang * kPi / 180 : L.ang;
        const double a = R.re, b = R.im;
        if (r == 0) {
          if (R.mag == 0) {
            z = {1, 0, 1, 0};
          } else if (a > 0) {
            z = {};
          } else {
            return OpStatus::DivisionByZero;
          }
          break;
        }
        z.mag = ck(ck(std::pow(r, a)) * ck(std::exp(ck(-b * theta))));
        double angle = ck(ck(b * std::log(r)) + ck(a * theta));
        if (unit == Degrees) angle = ck(angle * 180 / kPi);
        z.ang = NormalizeAngle(unit, angle);
        PolarToRect(unit, z.mag, z.ang, z);
        ck(z.re);
        ck(z.im);
        break;
      }
      default:
        return OpStatus::Overflow;
    }
  } catch (const Overflow&) {
    return OpStatus::Overflow;
  }
  result = z;
  return OpStatus::Ok;
}

QString OpMessage(OpStatus status) {
  return status == OpStatus::DivisionByZero ? QStringLiteral("     Division by zero!     ")
                                            : QStringLiteral("     Overflow!     ");
}

Description Describe(int index, const QString& Dy, int Ly, const QString& Dx, int Lx) {
  auto enclose = [](const QString& d, bool when) { return when ? Parenthesize(d) : d; };
  switch (index) {
    case Add: return {Dy + QLatin1Char('+') + Dx, Sum};
    case Subtract: return {Dy + QLatin1Char('-') + enclose(Dx, Lx >= 5), Sum};
    case Multiply: return {enclose(Dy, Ly >= 5) + QLatin1Char('*') + enclose(Dx, Lx >= 5), Product};
    case Divide: return {enclose(Dy, Ly >= 5) + QLatin1Char('/') + enclose(Dx, Lx >= 3), Quotient};
    case Reciprocal: return {QStringLiteral("1/") + enclose(Dx, Lx >= 3), Quotient};
    default: return {enclose(Dy, Ly >= 3) + QLatin1Char('^') + enclose(Dx, Lx >= 2), Power};
  }
}

}  // namespace zephran
