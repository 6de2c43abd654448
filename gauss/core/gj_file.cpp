#include "gauss/core/gj_file.h"

#include <QSaveFile>
#include <charconv>
#include <cmath>
#include <string>

#include "gauss/core/entry_check.h"
#include "gauss/core/number_text.h"
#include "platform/file_reading.h"
#include "platform/numbers.h"

namespace gauss {

const char* const kUnableToRead = "Unable to read file.  Keeping previous values.";
const char* const kUnableToSave = "Unable to save file.";

namespace {

// Splits the file into fields the way sequential input reads them: a field
// ends at a comma or a line end, blanks around it do not count, and a field
// in double quotes is a text.
class FieldReader {
 public:
  explicit FieldReader(const QString& s) : s_(s) {}

  // False when no field is left.
  bool next(GjField& f) {
    while (pos_ < s_.size() && isBlank(s_[pos_], !afterComma_)) ++pos_;
    if (pos_ >= s_.size()) return false;
    bool quoted = false;
    QString raw;
    if (s_[pos_] == QLatin1Char('"')) {
      quoted = true;
      const int close = s_.indexOf(QLatin1Char('"'), pos_ + 1);
      const int end = close < 0 ? s_.size() : close;
      raw = s_.mid(pos_ + 1, end - pos_ - 1);
      pos_ = close < 0 ? s_.size() : close + 1;
      // Whatever follows the closing quote up to the separator is dropped.
      while (pos_ < s_.size() && !isSeparator(s_[pos_])) ++pos_;
    } else {
      // Right after a comma a field always follows, an empty one at a line end.
      const int start = pos_;
      while (pos_ < s_.size() && !isSeparator(s_[pos_])) ++pos_;
      raw = s_.mid(start, pos_ - start).trimmed();
    }
    afterComma_ = pos_ < s_.size() && s_[pos_] == QLatin1Char(',');
    if (afterComma_) ++pos_;
    f = GjField();
    double v = 0;
    if (!quoted && platform::parseFileNumber(raw, v)) {
      f.isNumber = true;
      f.number = v;
    } else {
      f.text = raw;
    }
    return true;
  }

 private:
  static bool isSeparator(QChar c) {
    return c == QLatin1Char(',') || c == QLatin1Char('\r') || c == QLatin1Char('\n');
  }
  static bool isBlank(QChar c, bool lineEndsToo) {
    if (c == QLatin1Char(' ') || c == QLatin1Char('\t')) return true;
    return lineEndsToo && (c == QLatin1Char('\r') || c == QLatin1Char('\n'));
  }

  const QString s_;
  int pos_ = 0;
  // The first field starts at the first character: a blank first line is an
  // empty field, not a way down to the next line.
  bool afterComma_ = true;
};

QString decode(const QByteArray& data) {
  QString s = QString::fromUtf8(data);
  if (s.contains(QChar::ReplacementCharacter)) s = QString::fromLatin1(data);
  return s;
}

bool readWhole(const QString& path, QByteArray& data) {
  // A system takes a few lines; a huge file picked by mistake is refused
  // instead of filling memory.
  std::optional<QByteArray> read = platform::readRegularFile(path, kGjFileReadLimit);
  if (!read) return false;
  data = std::move(*read);
  return true;
}

}  // namespace

bool ParseGj(const QByteArray& data, GjContents& out) {
  FieldReader reader(decode(data));
  GjField f;
  if (!reader.next(f) || !f.isNumber) return false;
  if (f.number != std::floor(f.number) || f.number < 2 || f.number > 4) return false;
  GjContents c;
  c.n = static_cast<int>(f.number);
  const int count = c.n * (c.n + 1);
  for (int k = 0; k < count; ++k) {
    if (!reader.next(f)) return false;
    c.fields.push_back(f);
  }
  out = c;
  return true;
}

bool ReadGjFile(const QString& path, GjContents& out) {
  QByteArray data;
  if (!readWhole(path, data)) return false;
  return ParseGj(data, out);
}

QString FieldBoxText(const GjField& field) { return field.isNumber ? GeneralText(field.number) : field.text; }

QString GjNumberText(double value) {
  if (value == 0) return QStringLiteral("0");
  char buf[64];
  for (int precision : {15, 17}) {
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, precision);
    std::string s(buf, res.ptr);
    double back = 0;
    std::from_chars(s.data(), s.data() + s.size(), back);
    if (back == value || precision == 17) {
      for (char& ch : s)
        if (ch == 'e') ch = 'E';
      return QString::fromStdString(s);
    }
  }
  return QString();
}

bool WriteGj(int n, const QStringList& texts, QByteArray& out) {
  if (n < 2 || n > 4 || texts.size() < n * (n + 1)) return false;
  QString s = QString::number(n) + QStringLiteral("\r\n");
  for (int r = 1; r <= n; ++r) {
    for (int c = 1; c <= n + 1; ++c) {
      bool ok = false;
      const double v = platform::toDouble(texts[(r - 1) * (n + 1) + c - 1], &ok);
      if (!ok) return false;
      s += GjNumberText(v);
      s += c <= n ? QStringLiteral(",") : QStringLiteral("\r\n");
    }
  }
  out = s.toLatin1();
  return true;
}

bool SaveGjFile(const QString& path, int n, const QStringList& texts) {
  QByteArray data;
  if (path.isEmpty() || !WriteGj(n, texts, data)) return false;
  QSaveFile f(path);
  if (!f.open(QIODevice::WriteOnly)) return false;
  if (f.write(data) != data.size()) {
    f.cancelWriting();
    return false;
  }
  return f.commit();
}

bool EquationsChanged(const QStringList& boxTexts, const QString& fyleName, int n, const QStringList& entryText) {
  if (AllCoefficientsBlank(boxTexts)) return false;
  if (fyleName.isEmpty()) return true;
  QByteArray data;
  if (!readWhole(fyleName, data)) return true;
  GjContents file;
  if (!ParseGj(data, file) || file.n != n) return true;
  const int count = n * (n + 1);
  if (entryText.size() < count) return true;
  for (int k = 0; k < count; ++k) {
    const GjField& f = file.fields[k];
    if (f.isNumber) {
      bool ok = false;
      const double v = platform::toDouble(entryText[k], &ok);
      if (!ok || v != f.number) return true;
    } else if (entryText[k] != f.text) {
      return true;
    }
  }
  return false;
}

}  // namespace gauss
