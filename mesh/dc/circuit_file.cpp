#include "mesh/dc/circuit_file.h"

#include "platform/file_reading.h"
#include "platform/numbers.h"

#include <QSaveFile>

#include <cmath>
#include <limits>

namespace mesh {

QString ReadFailureMessage() { return QStringLiteral("Unable to read file.  Keeping previous values."); }
QString SaveFailureMessage() { return QStringLiteral("Unable to save file."); }
QString SaveQuestion() { return QStringLiteral("The circuit has changed.  Do you want to save the changes?"); }

QString WindowCaption(const CircuitState& c) {
  if (c.FileName.isEmpty()) return c.variant->title + QStringLiteral(" - [untitled]");
  return c.variant->title + QStringLiteral(" - ") + c.FileName;
}

namespace {

bool inDrawingRange(float v) { return std::fabs(v) <= kCoordinateLimit; }

// The values of a file in order, whatever their split into lines.
class ValueStream {
 public:
  explicit ValueStream(const QByteArray& text) {
    const QString all = QString::fromLatin1(text);
    for (QString line : all.split(QLatin1Char('\n'))) {
      if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
      if (line.trimmed().isEmpty()) continue;
      for (const QString& field : line.split(QLatin1Char(','))) fields_ << field;
    }
  }

  bool nextSingle(float& out) {
    double v = 0;
    if (!next(v) || std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max())) return false;
    out = static_cast<float>(v);
    return true;
  }

  // 16-bit integer fields take a number rounded half to even, as the
  // toolkit's reader does.
  bool nextInteger(int& out) {
    double v = 0;
    if (!next(v)) return false;
    const double r = std::nearbyint(v);
    if (r < -32768 || r > 32767) return false;
    out = static_cast<int>(r);
    return true;
  }

 private:
  bool next(double& v) {
    if (pos_ >= fields_.size()) return false;
    return platform::parseFileNumber(fields_[pos_++], v);
  }

  QStringList fields_;
  int pos_ = 0;
};

}  // namespace

bool ParseCircuitText(const QByteArray& text, const CircuitVariant& v, CircuitFileData& out) {
  ValueStream in(text);
  CircuitFileData d;
  int n = 0;
  if (!in.nextInteger(n) || n < 0 || n > kMaxLoops) return false;
  QVector<bool> numberSeen(n + 1, false);
  for (int k = 0; k < n; ++k) {
    LoopRecord l;
    if (!in.nextSingle(l.x1) || !in.nextSingle(l.y1) || !in.nextSingle(l.x2) || !in.nextSingle(l.y2) ||
        !in.nextInteger(l.direction) || !in.nextInteger(l.colour) || !in.nextInteger(l.number))
      return false;
    if (!(l.x1 < l.x2) || !(l.y1 < l.y2)) return false;
    if (!inDrawingRange(l.x1) || !inDrawingRange(l.y1) || !inDrawingRange(l.x2) || !inDrawingRange(l.y2))
      return false;
    if (l.direction != 1 && l.direction != -1) return false;
    if (l.colour < 0 || l.colour >= kLoopColours) return false;
    if (l.number < 1 || l.number > n || numberSeen[l.number]) return false;
    numberSeen[l.number] = true;
    d.loops << l;
  }
  int m = 0;
  if (!in.nextInteger(m) || m < 0 || m > kElementSlots) return false;
  for (int k = 0; k < m; ++k) {
    CircuitElement e;
    if (!in.nextSingle(e.x) || !in.nextSingle(e.y) || !in.nextInteger(e.kind) || !in.nextSingle(e.value))
      return false;
    if (v.valuesPerElement >= 5 && !in.nextSingle(e.value2)) return false;
    if (e.kind < 1 || e.kind > v.maxKind) return false;
    if (!inDrawingRange(e.x) || !inDrawingRange(e.y)) return false;
    d.elements << e;
  }
  out = d;
  return true;
}

bool ReadCircuitFile(const QString& path, const CircuitVariant& v, CircuitFileData& out) {
  // A whole circuit takes a few kilobytes; reading no further keeps a huge
  // file picked by mistake from taking all memory.
  const std::optional<QByteArray> text = platform::readRegularFile(path, kCircuitFileReadLimit);
  return text && ParseCircuitText(*text, v, out);
}

CircuitChange ApplyCircuitFile(CircuitState& c, const CircuitFileData& data, const QString& path) {
  c.NewCircuit();
  // The file replaces everything, also elements left off every loop.
  for (int s = 1; s <= kLoopSlots; ++s) {
    c.Loops[s].colour = kFreeColour;
    c.Loops[s].number = 0;
  }
  for (int j = 1; j <= kElementSlots; ++j) c.Elements[j].kind = kFree;
  c.LoopColours.useCount.fill(0);
  const int n = data.loops.size();
  const int m = data.elements.size();
  for (int k = 1; k <= n; ++k) {
    c.Loops[k] = data.loops[k - 1];
    ++c.LoopColours.useCount[c.Loops[k].colour];
  }
  c.LoopCount = n;
  for (int k = 1; k <= m; ++k) c.Elements[k] = data.elements[k - 1];
  c.LoopSlotCount = std::max(c.LoopSlotCount, n);
  c.ElementSlotCount = std::max(c.ElementSlotCount, m);
  c.UndoAvailable = false;
  c.ViewMode = 0;
  c.FileName = path;
  CircuitChange ch;
  ch.equations = ch.loopCount = ch.picture = true;
  return ch;
}

bool OpenCircuitFile(CircuitState& c, const QString& path) {
  CircuitFileData d;
  if (!ReadCircuitFile(path, *c.variant, d)) return false;
  ApplyCircuitFile(c, d, path);
  return true;
}

QByteArray CircuitFileText(const CircuitState& c) {
  using platform::fileText;
  QString out;
  const QString eol = QStringLiteral("\r\n");
  out += QString::number(c.LoopCount) + eol;
  for (int s = 1; s <= c.LoopSlotCount; ++s) {
    const LoopRecord& l = c.Loops[s];
    if (l.number <= 0) continue;
    out += QStringLiteral("%1,%2,%3,%4,%5,%6,%7")
               .arg(fileText(l.x1), fileText(l.y1), fileText(l.x2), fileText(l.y2))
               .arg(l.direction)
               .arg(l.colour)
               .arg(l.number) +
           eol;
  }
  out += QString::number(c.elementsInUse()) + eol;
  for (int j = 1; j <= c.ElementSlotCount; ++j) {
    const CircuitElement& e = c.Elements[j];
    if (e.kind == kFree) continue;
    out += QStringLiteral("%1,%2,%3,%4").arg(fileText(e.x), fileText(e.y)).arg(e.kind).arg(fileText(e.value));
    if (c.variant->valuesPerElement >= 5) out += QLatin1Char(',') + fileText(e.value2);
    out += eol;
  }
  return out.toLatin1();
}

bool SaveCircuitFile(CircuitState& c, const QString& path) {
  QSaveFile f(path);
  if (!f.open(QIODevice::WriteOnly)) return false;
  const QByteArray text = CircuitFileText(c);
  if (f.write(text) != text.size() || !f.commit()) return false;
  c.FileName = path;
  return true;
}

namespace {
// Values compare after a round trip through the general text of a
// single-precision number (7 figures), on both sides, so digits beyond those
// that the program shows are no change.
float throughGeneralText(float v) { return platform::toSingle(platform::generalSingle(v)); }
}  // namespace

bool CircuitChanged(const CircuitState& c) {
  if (c.LoopCount == 0) return false;
  if (c.FileName.isEmpty()) return true;
  CircuitFileData d;
  if (!ReadCircuitFile(c.FileName, *c.variant, d)) return true;
  if (d.loops.size() != c.LoopCount) return true;
  int k = 0;
  for (int s = 1; s <= c.LoopSlotCount; ++s) {
    const LoopRecord& l = c.Loops[s];
    if (l.number <= 0) continue;
    if (k >= d.loops.size()) return true;
    const LoopRecord& f = d.loops[k++];
    if (f.x1 != l.x1 || f.y1 != l.y1 || f.x2 != l.x2 || f.y2 != l.y2 || f.direction != l.direction ||
        f.colour != l.colour || f.number != l.number)
      return true;
  }
  if (d.elements.size() != c.elementsInUse()) return true;
  k = 0;
  const bool second = c.variant->valuesPerElement >= 5;
  for (int j = 1; j <= c.ElementSlotCount; ++j) {
    const CircuitElement& e = c.Elements[j];
    if (e.kind == kFree) continue;
    const CircuitElement& f = d.elements[k++];
    if (f.x != e.x || f.y != e.y || f.kind != e.kind || throughGeneralText(f.value) != throughGeneralText(e.value)) return true;
    if (second && throughGeneralText(f.value2) != throughGeneralText(e.value2)) return true;
  }
  return false;
}

}  // namespace mesh
