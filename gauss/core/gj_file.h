#pragma once
// The *.gj equation file: line 1 the count N, then one line per equation with
// its N coefficients and right-hand side, comma-separated, "." as decimal
// separator, CR LF line ends. The reader ignores the line structure.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace gauss {

extern const char* const kUnableToRead;
extern const char* const kUnableToSave;

struct GjField {
  bool isNumber = false;
  double number = 0;
  QString text;  // the field's text when it is not a number
};

struct GjContents {
  int n = 0;
  std::vector<GjField> fields;  // N*(N+1) values in box order
};

// False when the count is missing, not a whole number in 2..4, or a value is missing.
bool ParseGj(const QByteArray& data, GjContents& out);
// Values beyond the first kGjFileReadLimit bytes of a file are not read.
constexpr qint64 kGjFileReadLimit = 1 << 20;
bool ReadGjFile(const QString& path, GjContents& out);

// The text a loaded field gets in its box: a number in the locale's general form.
QString FieldBoxText(const GjField& field);

// The file form of a number: at most 15 significant digits, more only when
// needed to read back the same double.
QString GjNumberText(double value);

// The file bytes for N equations from the texts in box order; false when a
// text is not a number.
bool WriteGj(int n, const QStringList& texts, QByteArray& out);
// Writes the whole file or leaves the old one untouched.
bool SaveGjFile(const QString& path, int n, const QStringList& texts);

// Whether the equations should be offered for saving: false for an untouched
// grid, true without a file, else whether the file differs from entryText.
// Every failure counts as changed.
bool EquationsChanged(const QStringList& boxTexts, const QString& fyleName, int n, const QStringList& entryText);

}  // namespace gauss
