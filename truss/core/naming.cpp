#include "truss/core/naming.h"

namespace truss {

namespace {
// Windows-1252 in 0x80..0x9F; the five undefined codes map to themselves.
const char16_t kCp1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                  0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
// Past code 255 the names go on through Latin Extended and the IPA letters;
// they stop before the combining marks.
constexpr int kLastNameCode = 0x2FF;
}  // namespace

QString AutoNameCharacter(int code) {
  if (code < 32 || code > kLastNameCode) return QString();
  if (code >= 0x80 && code <= 0x9F) return QString(QChar(kCp1252High[code - 0x80]));
  return QString(QChar(static_cast<char16_t>(code)));
}

std::vector<int> AutoName(TrussModel& model, bool clear) {
  std::vector<int> set;
  int counter = 64;
  auto name = [&](int label) {
    if (label < 1 || label > model.nLabels()) return;
    QString text = kUnnamed;
    if (!clear) {
      ++counter;
      const QString c = AutoNameCharacter(counter);
      if (!c.isEmpty()) text = c;
    }
    model.label(label).caption = text;
    set.push_back(label);
  };
  for (const TrussSupport& s : model.Supports) {
    if (!s.visible) continue;
    name(s.Label1);
    if (s.Label2 != 0) name(s.Label2);
  }
  for (const TrussMember& m : model.Members) {
    if (!m.visible) continue;
    name(m.Label1);
    // Both labels of a member carry the same name.
    if (m.Label2 >= 1 && m.Label2 <= model.nLabels()) model.label(m.Label2).caption = model.caption(m.Label1);
  }
  for (int j = 1; j <= model.nJoints(); ++j) {
    const int l = model.joint(j).Label;
    if (l < 1 || l > model.nLabels()) continue;
    model.label(l).caption = clear ? kUnnamed : QString::number(j);
    set.push_back(l);
  }
  return set;
}

bool NameAcceptable(const QString& name) {
  return !name.contains(QLatin1Char('"')) && !name.contains(QLatin1Char('\n')) && !name.contains(QLatin1Char('\r'));
}

RenameResult RenameLabel(TrussModel& model, int index, const QString& text) {
  RenameResult r;
  if (text.isEmpty() || index < 1 || index > model.nLabels()) return r;
  if (!NameAcceptable(text)) {
    r.message = QStringLiteral("Warning: Invalid entry.");
    return r;
  }
  model.label(index).caption = text;
  for (const TrussMember& m : model.Members) {
    if (m.Label1 == index && m.Label2 >= 1 && m.Label2 <= model.nLabels()) model.label(m.Label2).caption = text;
    if (m.Label2 == index && m.Label1 >= 1 && m.Label1 <= model.nLabels()) model.label(m.Label1).caption = text;
  }
  r.changed = true;
  return r;
}

}  // namespace truss
