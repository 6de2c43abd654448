#pragma once
// The arithmetic and number text of the calculator: complex numbers held in
// rectangular and polar form at once, the significant-figure text, the stack
// tags and description letters, and the six operations with the brackets
// their descriptions take.
#include <QString>

namespace zephran {

extern const char* const kProgramTitle;  // "Zephran"

// The constants as the calculator has always used them, not the nearest doubles.
constexpr double kPi = 3.14159265358979;
constexpr double kTurn = 6.28318530717958;
constexpr double kQuarterTurn = 1.570796326794895;

enum AngleUnit { Radians = 1, Degrees = 2 };

// Real part, imaginary part, magnitude and angle (in the window's unit),
// indexed 1 to 4 as the number boxes are.
struct ComplexNumber {
  double re = 0, im = 0, mag = 0, ang = 0;
  double& at(int index);
  double at(int index) const;
};

// Precedence of the expression that made a stack number.
enum PrecedenceLevel { Plain = 1, Power = 2, Quotient = 3, Product = 4, Sum = 5 };

// Significant figures; sigFigs from 3 to 8.
QString FormatSF(double v, int sigFigs);
// The locale's number in a box; 0 for an empty or non-numeric text.
double TextToDouble(const QString& text);
// The locale's general text of a double (up to 15 significant digits).
QString GeneralText(double v);

// Writes re and im from a magnitude and an angle of any size.
void PolarToRect(AngleUnit unit, double m, double a, ComplexNumber& n);
// Writes mag and ang; the angle lies in (-180, 180] or (-pi, pi].
void RectToPolar(AngleUnit unit, double x, double y, ComplexNumber& n);
// The angle reduced to (-p/2, p/2] for the period p of the unit.
double NormalizeAngle(AngleUnit unit, double a);
// The angle less the nearest whole number of turns (halves to even), a
// negative half turn given as the positive one.
double ReduceToOneTurn(AngleUnit unit, double a);

// "re;im;level" with the parts as general text.
QString EncodeTag(const ComplexNumber& n, const QString& level);
// re, im and (in mag) the level from a tag; an empty tag leaves n unchanged.
void DecodeTag(const QString& tag, ComplexNumber& n);

QString NextLetter(const QString& s);
QString Parenthesize(const QString& s);

// Operation indexes of the button arrays.
enum Operation { Add = 0, Subtract = 1, Multiply = 2, Divide = 3, Reciprocal = 4, Raise = 5 };

enum class OpStatus { Ok, DivisionByZero, Overflow };

// L op R (the reciprocal takes L alone); all four parts of both operands in
// unit. The result is written only when the status is Ok.
OpStatus Operate(int index, AngleUnit unit, const ComplexNumber& L, const ComplexNumber& R, ComplexNumber& result);

// The message of a failed operation.
QString OpMessage(OpStatus status);

struct Description {
  QString text;
  int level = Plain;
};
// The description and level of a result from those of y and x (y unused by
// the reciprocal).
Description Describe(int index, const QString& Dy, int Ly, const QString& Dx, int Lx);

}  // namespace zephran
