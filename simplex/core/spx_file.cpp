#include "spx_file.h"

#include <QSaveFile>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/file_reading.h"
#include "platform/numbers.h"
#include "simplex_state.h"

namespace simplex {
namespace {

struct Field {
  QString text;
};

// Splits into values: a comma and a line end separate alike; a quoted value
// runs to its closing quote, anything after it up to the separator is dropped.
// Blank lines carry no value.
std::optional<std::vector<Field>> splitFields(const QString& all) {
  std::vector<Field> out;
  const QStringList lines = all.split(QLatin1Char('\n'));
  for (QString line : lines) {
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    if (line.trimmed().isEmpty()) continue;
    int i = 0;
    const int n = line.size();
    while (true) {
      while (i < n && line[i] == QLatin1Char(' ')) ++i;
      QString value;
      if (i < n && line[i] == QLatin1Char('"')) {
        const int close = line.indexOf(QLatin1Char('"'), i + 1);
        if (close < 0) return std::nullopt;
        value = line.mid(i + 1, close - i - 1);
        i = close + 1;
        while (i < n && line[i] != QLatin1Char(',')) ++i;
      } else {
        const int comma = line.indexOf(QLatin1Char(','), i);
        const int end = comma < 0 ? n : comma;
        value = line.mid(i, end - i).trimmed();
        i = end;
      }
      out.push_back({value});
      if (i >= n) break;
      ++i;  // the comma
      if (i >= n) {
        out.push_back({QString()});
        break;
      }
    }
  }
  return out;
}

bool readNumber(const std::vector<Field>& f, size_t& at, double& v) {
  if (at >= f.size()) return false;
  if (!platform::parseFileNumber(f[at].text, v) || !std::isfinite(v)) return false;
  ++at;
  return true;
}

bool readWhole(const std::vector<Field>& f, size_t& at, int& v) {
  double d = 0;
  if (!readNumber(f, at, d) || std::fabs(d) > 32767) return false;
  v = static_cast<int>(std::nearbyint(d));
  return true;
}

// Plain decimal text with a period: 15 significant digits when they read back
// to the same value, else as many as it takes; exponent form for extremes.
QString numberText(double v) {
  if (v == 0) return QStringLiteral("0");
  char buf[64];
  for (int precision : {15, 17}) {
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, precision);
    double back = 0;
    std::from_chars(buf, res.ptr, back);
    if (back == v || precision == 17) return QString::fromLatin1(buf, static_cast<int>(res.ptr - buf)).toUpper();
  }
  return QString();
}

// A single-precision value in at most 7 significant digits.
QString singleText(float v) {
  if (v == 0) return QStringLiteral("0");
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 7);
  return QString::fromLatin1(buf, static_cast<int>(res.ptr - buf)).toUpper();
}

bool storable(const QString& name) {
  return !name.contains(QLatin1Char('"')) && !name.contains(QLatin1Char('\n')) && !name.contains(QLatin1Char('\r'));
}

}  // namespace

std::optional<SpxProblem> ParseSpx(const QByteArray& data) {
  QString text = QString::fromUtf8(data);
  if (text.contains(QChar::ReplacementCharacter)) text = QString::fromLatin1(data);
  const auto fields = splitFields(text);
  if (!fields) return std::nullopt;
  const auto& f = *fields;
  size_t at = 0;
  SpxProblem p;
  int vars = 0;
  if (!readWhole(f, at, p.NRows) || !readWhole(f, at, vars)) return std::nullopt;
  p.NCols = vars + 1;
  if (p.NRows < 2 || p.NRows > kMaxRows || p.NCols < 3 || p.NCols > kMaxCols) return std::nullopt;
  if (f.size() < at + (p.NRows - 1) + p.NCols + static_cast<size_t>(p.NRows) * p.NCols) return std::nullopt;
  for (int i = 0; i < p.NRows - 1; ++i) p.BasicNames << f[at++].text;
  for (int j = 0; j < p.NCols; ++j) p.VarNames << f[at++].text;
  // A name the file cannot hold again would make the next Save fail.
  for (const auto& n : p.BasicNames + p.VarNames)
    if (!storable(n)) return std::nullopt;
  p.Tableau.assign(p.NRows, std::vector<double>(p.NCols, 0.0));
  for (int i = 0; i < p.NRows; ++i)
    for (int j = 0; j < p.NCols; ++j)
      if (!readNumber(f, at, p.Tableau[i][j])) return std::nullopt;
  if (at < f.size()) {
    double bigM = 0;
    if (!readWhole(f, at, p.SigFigs) || !readNumber(f, at, bigM) || !readWhole(f, at, p.HelpMode))
      return std::nullopt;
    if (std::fabs(bigM) > static_cast<double>(std::numeric_limits<float>::max())) return std::nullopt;
    if (p.SigFigs < 3 || p.SigFigs > 7 || p.HelpMode < 0 || p.HelpMode > 2) return std::nullopt;
    p.BigM = static_cast<float>(bigM);
    p.HasSettings = true;
  }
  return p;
}

std::optional<QByteArray> WriteSpx(const SpxProblem& p) {
  const QString crlf = QStringLiteral("\r\n");
  auto quoted = [](const QStringList& names) {
    QStringList q;
    for (const auto& n : names) q << QLatin1Char('"') + n + QLatin1Char('"');
    return q.join(QLatin1Char(','));
  };
  for (const auto& n : p.BasicNames + p.VarNames)
    if (!storable(n)) return std::nullopt;
  QString out = QString::number(p.NRows) + QLatin1Char(',') + QString::number(p.NCols - 1) + crlf;
  out += quoted(p.BasicNames) + crlf;
  out += quoted(p.VarNames) + crlf;
  for (const auto& row : p.Tableau) {
    QStringList values;
    for (double v : row) values << numberText(v);
    out += values.join(QLatin1Char(',')) + crlf;
  }
  out += QString::number(p.SigFigs) + QLatin1Char(',') + singleText(p.BigM) + QLatin1Char(',') +
         QString::number(p.HelpMode) + crlf;
  return out.toUtf8();
}

std::optional<SpxProblem> ReadSpxFile(const QString& path) {
  // The largest tableau takes a fraction of this; a huge file picked by
  // mistake is refused instead of filling memory.
  const std::optional<QByteArray> data = platform::readRegularFile(path, kSpxFileReadLimit);
  if (!data) return std::nullopt;
  return ParseSpx(*data);
}

bool SaveSpxFile(const QString& path, const SpxProblem& problem) {
  const auto data = WriteSpx(problem);
  if (!data || path.isEmpty()) return false;
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (file.write(*data) != data->size()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

}  // namespace simplex
