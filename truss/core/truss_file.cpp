#include "truss/core/truss_file.h"

#include <QSaveFile>
#include <QStringDecoder>
#include <cmath>
#include <limits>
#include <vector>

#include "truss/core/naming.h"
#include "platform/file_reading.h"
#include "platform/numbers.h"
#include "truss/core/settings_check.h"

namespace truss {

namespace {

struct Field {
  QString text;
  bool quoted = false;
};

// The values of a list-writer file after its first line, in order, whatever
// the line split: comma-separated, strings in double quotes.
class FieldReader {
 public:
  explicit FieldReader(const QStringList& lines) {
    for (const QString& line : lines)
      if (!splitLine(line)) {
        broken_ = true;
        return;
      }
  }

  bool good() const { return !broken_; }

  bool skip(int n) {
    for (int i = 0; i < n; ++i)
      if (!next()) return false;
    return true;
  }

  bool number(double& v) {
    const Field* f = next();
    if (!f || f->quoted || !platform::parseFileNumber(f->text, v) || !std::isfinite(v)) return fail();
    return true;
  }

  bool single(float& v) {
    double d = 0;
    if (!number(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) return fail();
    v = static_cast<float>(d);
    return true;
  }

  bool integer(int& v, int low, int high) {
    double d = 0;
    if (!number(d) || d != std::floor(d) || d < low || d > high) return fail();
    v = static_cast<int>(d);
    return true;
  }

  bool boolean(bool& v) {
    const Field* f = next();
    if (!f || f->quoted) return fail();
    const QString t = f->text.toUpper();
    if (t == QStringLiteral("#TRUE#")) v = true;
    else if (t == QStringLiteral("#FALSE#")) v = false;
    else return fail();
    return true;
  }

  bool name(QString& v) {
    const Field* f = next();
    if (!f || !f->quoted) return fail();
    v = f->text;
    return true;
  }

 private:
  bool fail() {
    broken_ = true;
    return false;
  }

  const Field* next() {
    if (broken_ || pos_ >= fields_.size()) return nullptr;
    return &fields_[pos_++];
  }

  bool splitLine(const QString& line) {
    if (line.trimmed().isEmpty()) return true;
    int i = 0;
    const int n = line.size();
    for (;;) {
      while (i < n && (line[i] == QLatin1Char(' ') || line[i] == QLatin1Char('\t'))) ++i;
      Field f;
      if (i < n && line[i] == QLatin1Char('"')) {
        const int close = line.indexOf(QLatin1Char('"'), i + 1);
        if (close < 0) return false;
        f.text = line.mid(i + 1, close - i - 1);
        f.quoted = true;
        i = close + 1;
        while (i < n && (line[i] == QLatin1Char(' ') || line[i] == QLatin1Char('\t'))) ++i;
        if (i < n && line[i] != QLatin1Char(',')) return false;
      } else {
        const int comma = line.indexOf(QLatin1Char(','), i);
        const int end = comma < 0 ? n : comma;
        f.text = line.mid(i, end - i).trimmed();
        i = end;
      }
      fields_.push_back(f);
      if (i >= n) return true;
      ++i;  // the comma
    }
  }

  std::vector<Field> fields_;
  size_t pos_ = 0;
  bool broken_ = false;
};

// Text of a file: UTF-8 as written here, else the Windows-1252 text of older
// files (whose automatic names may hold such characters as the euro sign).
QStringList fileLines(const QByteArray& data) {
  QStringDecoder utf8(QStringDecoder::Utf8);
  QString text = utf8.decode(data);
  if (utf8.hasError()) {
    text = QString::fromLatin1(data);
    for (QChar& c : text)
      if (c.unicode() >= 0x80 && c.unicode() <= 0x9F) c = AutoNameCharacter(c.unicode()).at(0);
  }
  QStringList lines = text.split(QLatin1Char('\n'));
  for (QString& l : lines)
    if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
  return lines;
}

constexpr int kMaxCount = 32767;

QString boolText(bool b) { return b ? QStringLiteral("#TRUE#") : QStringLiteral("#FALSE#"); }
QString quoted(const QString& s) { return QStringLiteral("\"") + s + QStringLiteral("\""); }
QString num(float v) { return platform::fileText(v); }

// Whether the reader would take the text back whole: no longer than it reads
// and no count beyond what it accepts.
bool ReadableAgain(const TrussModel& model, const QByteArray& text) {
  return text.size() <= kTrussFileReadLimit && model.liveSupports() <= kMaxCount &&
         model.liveMembers() <= kMaxCount && model.forcesInUse() <= kMaxCount && model.nJoints() <= kMaxCount;
}

}  // namespace

QByteArray TrussFileText(TrussModel& model) {
  model.SortJoints();
  const TrussSettings& s = model.Settings;
  QStringList lines;
  lines << kTrussHeader;
  lines << QStringList{boolText(s.ShowGrid), boolText(s.ShowRulers), boolText(s.SnapToGrid), boolText(s.SnapToObject)}
               .join(QLatin1Char(','));
  for (float v : {s.MinX, s.MaxX, s.HatchSpacing, s.GridSpacingX, s.MinY, s.GridSpacingY, s.ForcePerRulerUnit})
    lines << num(v);
  lines << QString::number(s.SigFigs);

  lines << QString::number(model.liveSupports());
  for (const TrussSupport& sp : model.Supports) {
    if (!sp.visible) continue;
    lines << num(sp.X) + QLatin1Char(',') + num(sp.Y) + QLatin1Char(',') + QString::number(sp.Type);
    if (isClamp(sp.Type))
      lines << quoted(model.caption(sp.Label1)) + QLatin1Char(',') + quoted(model.caption(sp.Label2));
    else
      lines << quoted(model.caption(sp.Label1));
  }
  lines << QString::number(model.liveMembers());
  for (const TrussMember& m : model.Members) {
    if (!m.visible) continue;
    lines << QStringList{num(m.X1), num(m.Y1), num(m.X2), num(m.Y2), quoted(model.caption(m.Label1)),
                         quoted(model.caption(m.Label2))}
                 .join(QLatin1Char(','));
  }
  lines << QString::number(model.forcesInUse());
  for (const TrussForce& f : model.Forces) {
    if (!f.InUse) continue;
    lines << QStringList{num(f.X), num(f.Y), num(f.Fx), num(f.Fy)}.join(QLatin1Char(','));
  }
  lines << QString::number(model.nJoints());
  for (const TrussJoint& j : model.Joints)
    lines << num(j.X) + QLatin1Char(',') + num(j.Y) + QLatin1Char(',') + quoted(model.caption(j.Label));

  QByteArray out;
  for (const QString& l : lines) out += l.toUtf8() + "\r\n";
  return out;
}

TrussReadResult ParseTrussFile(const QByteArray& data, const TrussSettings& current, const DrawingRect& rect) {
  TrussReadResult result;
  QStringList lines = fileLines(data);
  if (lines.isEmpty() || (lines.size() == 1 && lines[0].isEmpty())) return result;
  const QString header = lines.takeFirst();
  FieldReader in(lines);
  TrussModel& t = result.model;
  TrussSettings& s = t.Settings;
  s = current;

  if (header == kTrussHeader) {
    if (!(in.boolean(s.ShowGrid) && in.boolean(s.ShowRulers) && in.boolean(s.SnapToGrid) &&
          in.boolean(s.SnapToObject) && in.single(s.MinX) && in.single(s.MaxX) && in.single(s.HatchSpacing) &&
          in.single(s.GridSpacingX) && in.single(s.MinY) && in.single(s.GridSpacingY) &&
          in.single(s.ForcePerRulerUnit) && in.integer(s.SigFigs, -kMaxCount, kMaxCount)))
      return result;
  } else {
    double intervals = 0;
    if (!(in.single(s.MinX) && in.single(s.MaxX) && in.number(intervals) && in.single(s.GridSpacingX) &&
          in.single(s.MinY) && in.skip(2) && in.single(s.GridSpacingY) && in.single(s.ForcePerRulerUnit) &&
          in.integer(s.SigFigs, -kMaxCount, kMaxCount)))
      return result;
    if (!(intervals > 0)) return result;
    s.HatchSpacing = static_cast<float>((static_cast<double>(s.MaxX) - s.MinX) / intervals);
  }
  if (!SettingsAcceptable(s)) return result;
  s.deriveExtents(rect);

  int count = 0;
  if (!in.integer(count, 0, kMaxCount)) return result;
  for (int i = 0; i < count; ++i) {
    float x = 0, y = 0;
    int type = 0;
    if (!(in.single(x) && in.single(y) && in.integer(type, 1, 8))) return result;
    if (!s.drawable(x, y)) return result;
    const int slot = t.addSupport(type, x, y);
    TrussSupport& sp = t.support(slot);
    if (!in.name(t.label(sp.Label1).caption)) return result;
    if (isClamp(type) && !in.name(t.label(sp.Label2).caption)) return result;
  }

  if (!in.integer(count, 0, kMaxCount)) return result;
  for (int i = 0; i < count; ++i) {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    QString n1, n2;
    if (!(in.single(x1) && in.single(y1) && in.single(x2) && in.single(y2) && in.name(n1) && in.name(n2)))
      return result;
    // A member without length has no direction.
    if (x1 == x2 && y1 == y2) return result;
    if (!s.drawable(x1, y1) || !s.drawable(x2, y2)) return result;
    const int slot = t.addMember(x1, y1, x2, y2);
    t.label(t.member(slot).Label1).caption = n1;
    t.label(t.member(slot).Label2).caption = n2;
  }

  if (!in.integer(count, 0, kMaxCount)) return result;
  for (int i = 0; i < count; ++i) {
    float x = 0, y = 0, fx = 0, fy = 0;
    if (!(in.single(x) && in.single(y) && in.single(fx) && in.single(fy))) return result;
    if (!s.drawable(x, y) || !s.forceDrawable(x, y, fx, fy)) return result;
    t.addForce(x, y, fx, fy);
  }

  if (!in.integer(count, 0, kMaxCount)) return result;
  for (int i = 0; i < count; ++i) {
    TrussJoint j;
    NameLabel l;
    l.joint = true;
    if (!(in.single(j.X) && in.single(j.Y) && in.name(l.caption))) return result;
    t.Labels.push_back(l);
    j.Label = t.nLabels();
    t.Joints.push_back(j);
  }
  t.CheckJoints();
  result.ok = true;
  return result;
}

FileOutcome ReadTrussFile(TrussSession& session, const QString& path) {
  FileOutcome out;
  TrussReadResult r;
  // Tens of thousands of objects fit; a huge file picked by mistake is
  // refused instead of filling memory.
  const std::optional<QByteArray> data = platform::readRegularFile(path, kTrussFileReadLimit + 1);
  if (data && data->size() <= kTrussFileReadLimit) r = ParseTrussFile(*data, session.model.Settings, session.Pix);
  // A truss that opens can be saved and opened again: the joints rebuilt and
  // the numbers rewritten can make its text longer than the file's.
  if (r.ok) {
    TrussModel copy = r.model;
    r.ok = ReadableAgain(copy, TrussFileText(copy));
  }
  if (!r.ok) {
    out.ok = false;
    out.message = kReadFailedMessage;
    out.icon = platform::MessageIcon::Exclamation;
    return out;
  }
  session.ResetAll();
  session.model = std::move(r.model);
  session.CurrentFile = path;
  return out;
}

bool WriteTrussFile(TrussModel& model, const QString& path) {
  const QByteArray data = TrussFileText(model);
  // A file the reader would refuse is not written: the old one stays.
  if (!ReadableAgain(model, data)) return false;
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (file.write(data) != data.size()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

FileOutcome SaveTrussFile(TrussSession& session) {
  FileOutcome out;
  if (!session.CurrentFile.isEmpty() && WriteTrussFile(session.model, session.CurrentFile)) return out;
  out.ok = false;
  out.message = QStringLiteral("Error in mnuFileSave attempting to save file ") + session.CurrentFile;
  out.icon = platform::MessageIcon::None;
  return out;
}

bool TrussDiffersFromText(TrussModel& model, const QByteArray& data) {
  QStringList lines = fileLines(data);
  if (lines.isEmpty()) return true;
  lines.removeFirst();
  FieldReader in(lines);
  // The switches and the eight settings values take no part.
  if (!in.skip(12)) return true;

  int count = 0;
  if (!in.integer(count, 0, kMaxCount) || count != model.liveSupports()) return true;
  for (const TrussSupport& sp : model.Supports) {
    if (!sp.visible) continue;
    float x = 0, y = 0;
    int type = 0;
    QString n1, n2;
    if (!(in.single(x) && in.single(y) && in.integer(type, -kMaxCount, kMaxCount))) return true;
    if (x != sp.X || y != sp.Y || type != sp.Type) return true;
    if (!in.name(n1) || n1 != model.caption(sp.Label1)) return true;
    if (isClamp(sp.Type) && (!in.name(n2) || n2 != model.caption(sp.Label2))) return true;
  }

  if (!in.integer(count, 0, kMaxCount) || count != model.liveMembers()) return true;
  for (const TrussMember& m : model.Members) {
    if (!m.visible) continue;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    QString n1, n2;
    if (!(in.single(x1) && in.single(y1) && in.single(x2) && in.single(y2) && in.name(n1) && in.name(n2)))
      return true;
    if (x1 != m.X1 || y1 != m.Y1 || x2 != m.X2 || y2 != m.Y2) return true;
    if (n1 != model.caption(m.Label1) || n2 != model.caption(m.Label2)) return true;
  }

  if (!in.integer(count, 0, kMaxCount) || count != model.forcesInUse()) return true;
  for (const TrussForce& f : model.Forces) {
    if (!f.InUse) continue;
    float x = 0, y = 0, fx = 0, fy = 0;
    if (!(in.single(x) && in.single(y) && in.single(fx) && in.single(fy))) return true;
    if (x != f.X || y != f.Y || fx != f.Fx || fy != f.Fy) return true;
  }

  model.SortJoints();
  if (!in.integer(count, 0, kMaxCount) || count != model.nJoints()) return true;
  for (const TrussJoint& j : model.Joints) {
    float x = 0, y = 0;
    QString n;
    if (!(in.single(x) && in.single(y) && in.name(n))) return true;
    if (x != j.X || y != j.Y || n != model.caption(j.Label)) return true;
  }
  return false;
}

bool TrussChanged(TrussSession& session) {
  if (session.model.isEmpty()) return false;
  if (session.CurrentFile.isEmpty()) return true;
  const std::optional<QByteArray> data = platform::readRegularFile(session.CurrentFile);
  return !data || TrussDiffersFromText(session.model, *data);
}

}  // namespace truss
