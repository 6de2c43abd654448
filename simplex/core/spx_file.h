#pragma once
// The *.spx problem file: the accepted initial tableau and three settings,
// comma-separated, texts quoted, numbers with a period, CR LF line ends.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace simplex {

struct SpxProblem {
  int NRows = 0;
  int NCols = 0;
  QStringList BasicNames;               // NRows - 1
  QStringList VarNames;                 // NCols, the rhs heading last
  std::vector<std::vector<double>> Tableau;  // NRows x NCols, the objective row last
  bool HasSettings = false;
  int SigFigs = 3;
  float BigM = -1000;
  int HelpMode = 0;
};

// Parses a whole file; nothing when it is not a problem this program can hold
// (too few or too many rows or columns, a value missing or not a number,
// settings out of range, a name the file could not hold again).
std::optional<SpxProblem> ParseSpx(const QByteArray& data);

// The file text; nothing when a name cannot be stored (it holds a double quote
// or a line break).
std::optional<QByteArray> WriteSpx(const SpxProblem& problem);

// Values beyond the first kSpxFileReadLimit bytes of a file are not read.
constexpr qint64 kSpxFileReadLimit = 1 << 20;
// Reads a file; nothing on any failure.
std::optional<SpxProblem> ReadSpxFile(const QString& path);
// Writes the whole file or leaves the old one untouched.
bool SaveSpxFile(const QString& path, const SpxProblem& problem);

}  // namespace simplex
