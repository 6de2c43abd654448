#include "numbers.h"

#include <QLocale>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace platform {
namespace {

// Exact-enough decimal digits of |value| in scientific form: returns the digit
// string (no point) and the decimal exponent of its first digit.
void scientificDigits(double value, int significant, std::string& digits, int& exponent) {
  // Produce a generous number of digits, then round half away from zero by hand,
  // so exact binary ties (0.125, 2.5) go away from zero.
  char buf[128];
  const int extra = 25;
  auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific,
                           significant - 1 + extra);
  std::string s(buf, res.ptr);
  const auto ePos = s.find('e');
  exponent = std::stoi(s.substr(ePos + 1));
  std::string all;
  for (size_t i = 0; i < ePos; ++i)
    if (s[i] != '.') all += s[i];
  digits = all.substr(0, significant);
  if (all[significant] >= '5') {
    int i = significant - 1;
    while (i >= 0 && digits[i] == '9') digits[i--] = '0';
    if (i < 0) {
      digits.insert(digits.begin(), '1');
      digits.pop_back();
      ++exponent;
    } else {
      ++digits[i];
    }
  }
}

// Digits of |value| rounded half away from zero to `decimals` places: integer part and fraction.
void fixedDigits(double value, int decimals, std::string& intPart, std::string& fracPart) {
  char buf[512];
  auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::fixed,
                           decimals + 25);
  std::string s(buf, res.ptr);
  const auto dot = s.find('.');
  std::string ip = s.substr(0, dot);
  std::string fp = dot == std::string::npos ? std::string() : s.substr(dot + 1);
  std::string all = ip + fp.substr(0, decimals);
  const bool up = fp.size() > static_cast<size_t>(decimals) && fp[decimals] >= '5';
  if (up) {
    int i = static_cast<int>(all.size()) - 1;
    while (i >= 0 && all[i] == '9') all[i--] = '0';
    if (i < 0) all.insert(all.begin(), '1');
    else ++all[i];
  }
  intPart = all.substr(0, all.size() - decimals);
  fracPart = all.substr(all.size() - decimals);
  if (intPart.empty()) intPart = "0";
}

bool allZero(const std::string& s) { return s.find_first_not_of('0') == std::string::npos; }

QString localise(std::string s) {
  const QChar sep = decimalSeparator();
  QString out = QString::fromStdString(s);
  if (sep != QLatin1Char('.')) out.replace(QLatin1Char('.'), sep);
  return out;
}

QString general(double value, int precision) {
  if (value == 0 || !std::isfinite(value)) {
    if (std::isnan(value)) return QStringLiteral("NaN");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    return QStringLiteral("0");
  }
  std::string digits;
  int exponent = 0;
  scientificDigits(value, precision, digits, exponent);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string out = value < 0 ? "-" : "";
  if (exponent < -5 + 1 || exponent >= precision) {
    out += digits[0];
    if (digits.size() > 1) out += "." + digits.substr(1);
    out += exponent < 0 ? "E-" : "E+";
    std::string e = std::to_string(std::abs(exponent));
    if (e.size() < 2) e = "0" + e;
    out += e;
  } else if (exponent < 0) {
    out += "0." + std::string(-exponent - 1, '0') + digits;
  } else {
    const size_t intLen = static_cast<size_t>(exponent) + 1;
    if (digits.size() <= intLen) {
      out += digits + std::string(intLen - digits.size(), '0');
    } else {
      out += digits.substr(0, intLen) + "." + digits.substr(intLen);
    }
  }
  return localise(out);
}

// Parses the plain form: optional sign, digits with one '.', optional exponent.
bool parsePlain(const std::string& s, double& value) {
  size_t i = 0;
  const size_t n = s.size();
  if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
  size_t mantDigits = 0;
  while (i < n && std::isdigit(static_cast<unsigned char>(s[i]))) { ++i; ++mantDigits; }
  if (i < n && s[i] == '.') {
    ++i;
    while (i < n && std::isdigit(static_cast<unsigned char>(s[i]))) { ++i; ++mantDigits; }
  }
  if (mantDigits == 0) return false;
  if (i < n && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
    size_t expDigits = 0;
    while (i < n && std::isdigit(static_cast<unsigned char>(s[i]))) { ++i; ++expDigits; }
    if (expDigits == 0) return false;
  }
  if (i != n) return false;
  // from_chars accepts no leading '+'.
  const size_t start = s[0] == '+' ? 1 : 0;
  double v = 0;
  auto res = std::from_chars(s.data() + start, s.data() + n, v, std::chars_format::general);
  if (res.ec == std::errc::result_out_of_range) {
    // Underflow reads as zero; overflow is not a number we can hold.
    const auto ePos = s.find_first_of("eE");
    if (ePos != std::string::npos && s.find('-', ePos) != std::string::npos) {
      value = 0;
      return true;
    }
    return false;
  }
  if (res.ec != std::errc() || res.ptr != s.data() + n) return false;
  if (!std::isfinite(v)) return false;
  value = v;
  return true;
}

std::string trimmed(const QString& text) { return text.trimmed().toStdString(); }

}  // namespace

QChar decimalSeparator() {
  // Every number read or written asks this; formatting 1.2 each time took
  // most of a large tableau's check. The answer is kept until the default
  // locale differs, so a change of locale is still followed at once.
  thread_local QLocale known = QLocale::c();
  thread_local QChar separator;
  thread_local bool set = false;
  const QLocale now;
  if (!set || !(now == known)) {
    const QString s = now.toString(1.2);
    separator = s.size() >= 2 && s[1] == QLatin1Char(',') ? QLatin1Char(',') : QLatin1Char('.');
    known = now;
    set = true;
  }
  return separator;
}

bool isNumeric(const QString& text, bool forSingle) {
  bool ok = false;
  const double v = toDouble(text, &ok);
  if (!ok) return false;
  if (forSingle && std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max())) return false;
  return true;
}

double toDouble(const QString& text, bool* ok) {
  if (ok) *ok = false;
  QString t = text.trimmed();
  if (t.isEmpty()) return 0;
  const QChar sep = decimalSeparator();
  // Only the locale's separator counts as a decimal point.
  if (sep != QLatin1Char('.')) {
    if (t.contains(QLatin1Char('.'))) return 0;
    t.replace(sep, QLatin1Char('.'));
  } else if (t.contains(QLatin1Char(','))) {
    return 0;
  }
  for (QChar c : t)
    if (c.unicode() > 127) return 0;
  double v = 0;
  if (!parsePlain(t.toStdString(), v)) return 0;
  if (ok) *ok = true;
  return v;
}

float toSingle(const QString& text, bool* ok) {
  bool good = false;
  const double v = toDouble(text, &good);
  if (!good || std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max())) {
    if (ok) *ok = false;
    return 0;
  }
  if (ok) *ok = true;
  return static_cast<float>(v);
}

QString formatPattern(double value, const QString& pattern) {
  // Pattern: literal text, the digit places ("0" always shown, "#" only when
  // significant) with an optional ".", an optional exponent "E+0" / "E-0",
  // literal text. "  = 0.0" keeps its leading text; "#.#" gives "1000." and ".5".
  auto isPlace = [](QChar c) { return c == QLatin1Char('0') || c == QLatin1Char('#') || c == QLatin1Char('.'); };
  const int n = pattern.size();
  int first = 0;
  while (first < n && !isPlace(pattern[first])) ++first;
  int last = first;
  while (last < n && isPlace(pattern[last])) ++last;
  const QString places = pattern.mid(first, last - first);
  int expDigits = 0;
  bool hasExponent = false;
  bool alwaysSign = false;
  if (last + 1 < n && pattern[last].toUpper() == QLatin1Char('E') &&
      (pattern[last + 1] == QLatin1Char('+') || pattern[last + 1] == QLatin1Char('-'))) {
    hasExponent = true;
    alwaysSign = pattern[last + 1] == QLatin1Char('+');
    int k = last + 2;
    while (k < n && (pattern[k] == QLatin1Char('0') || pattern[k] == QLatin1Char('#'))) ++k;
    expDigits = k - last - 2;
    last = k;
  }
  const QString prefix = pattern.left(first);
  const QString suffix = pattern.mid(last);
  if (!std::isfinite(value)) return prefix + general(value, 15) + suffix;

  const int dot = places.indexOf(QLatin1Char('.'));
  const QString intPlaces = dot < 0 ? places : places.left(dot);
  const QString fracPlaces = dot < 0 ? QString() : places.mid(dot + 1).remove(QLatin1Char('.'));
  const int decimals = static_cast<int>(fracPlaces.size());
  int optionalDecimals = 0;  // trailing "#" places drop their zeros
  while (optionalDecimals < decimals && fracPlaces[decimals - 1 - optionalDecimals] == QLatin1Char('#'))
    ++optionalDecimals;
  // A pattern without digit places writes the whole number, as "0" does.
  const int minIntDigits = places.isEmpty() ? 1 : static_cast<int>(intPlaces.count(QLatin1Char('0')));

  std::string ip, fp;
  int exponent = 0;
  if (!hasExponent) {
    fixedDigits(value, decimals, ip, fp);
  } else {
    std::string digits;
    if (value == 0) {
      digits = std::string(decimals + 1, '0');
    } else {
      scientificDigits(value, decimals + 1, digits, exponent);
    }
    ip = digits.substr(0, 1);
    fp = digits.substr(1);
  }
  const bool negative = value < 0 && !(allZero(ip) && allZero(fp));
  ip.erase(0, std::min(ip.find_first_not_of('0'), ip.size()));
  while (static_cast<int>(ip.size()) < minIntDigits) ip.insert(ip.begin(), '0');
  for (int k = 0; k < optionalDecimals && !fp.empty() && fp.back() == '0'; ++k) fp.pop_back();

  std::string out = negative ? "-" : "";
  out += ip;
  if (dot >= 0) out += "." + fp;
  if (hasExponent) {
    out += "E";
    if (exponent < 0) out += "-";
    else if (alwaysSign) out += "+";
    std::string e = std::to_string(std::abs(exponent));
    while (static_cast<int>(e.size()) < std::max(1, expDigits)) e = "0" + e;
    out += e;
  }
  return prefix + localise(out) + suffix;
}

QString generalSingle(float value) { return general(static_cast<double>(value), 7); }
QString generalDouble(double value) { return general(value, 15); }

QString fileText(double value) {
  if (value == 0) return QStringLiteral("0");
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  return QString::fromLatin1(buf, static_cast<int>(res.ptr - buf));
}

QString fileText(float value) {
  if (value == 0) return QStringLiteral("0");
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  return QString::fromLatin1(buf, static_cast<int>(res.ptr - buf));
}

bool parseFileNumber(const QString& text, double& value) {
  return parsePlain(trimmed(text), value);
}

double roundSignificant(double value, int digits) {
  if (value == 0 || !std::isfinite(value)) return value;
  std::string d;
  int exponent = 0;
  scientificDigits(value, digits, d, exponent);
  std::string s = d.substr(0, 1) + "." + d.substr(1) + "e" + std::to_string(exponent);
  double v = 0;
  std::from_chars(s.data(), s.data() + s.size(), v);
  return value < 0 ? -v : v;
}

}  // namespace platform
