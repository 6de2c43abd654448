#include "nodal/editor/circuit_file.h"

#include "platform/file_reading.h"
#include "platform/numbers.h"

#include <QSaveFile>
#include <charconv>
#include <cmath>
#include <limits>

namespace nodal {

const QString ReadErrorMessage = QStringLiteral("Unable to read file.  Keeping previous values.");

namespace {

// Takes fields in order, whatever their split into lines.
class FieldReader {
 public:
  explicit FieldReader(const QByteArray& text) : text_(text) {}

  bool next(QByteArray& field) {
    // Skip line ends between records.
    while (pos_ < text_.size() && (text_[pos_] == '\r' || text_[pos_] == '\n')) ++pos_;
    if (pos_ >= text_.size()) return false;
    field.clear();
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
    if (pos_ < text_.size() && text_[pos_] == '"') {
      const int close = text_.indexOf('"', pos_ + 1);
      if (close < 0) return false;
      field = text_.mid(pos_ + 1, close - pos_ - 1);
      pos_ = close + 1;
      // Up to the end of the field.
      while (pos_ < text_.size() && text_[pos_] != ',' && text_[pos_] != '\r' && text_[pos_] != '\n') ++pos_;
    } else {
      const int start = pos_;
      while (pos_ < text_.size() && text_[pos_] != ',' && text_[pos_] != '\r' && text_[pos_] != '\n') ++pos_;
      field = text_.mid(start, pos_ - start);
    }
    if (pos_ < text_.size() && text_[pos_] == ',') ++pos_;
    return true;
  }

  bool single(float& v) {
    QByteArray f;
    double d = 0;
    if (!next(f) || !platform::parseFileNumber(QString::fromLatin1(f), d)) return false;
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) return false;
    v = static_cast<float>(d);
    return true;
  }

  bool count(int& n, int max) {
    float v = 0;
    if (!single(v) || v != std::floor(v) || v < 0 || v > static_cast<float>(max)) return false;
    n = static_cast<int>(v);
    return true;
  }

  bool string(QString& s) {
    QByteArray f;
    if (!next(f)) return false;
    // Files of the older program hold names in a one-byte code page.
    s = QString::fromUtf8(f);
    if (s.contains(QChar::ReplacementCharacter)) s = QString::fromLatin1(f);
    return true;
  }

 private:
  const QByteArray& text_;
  int pos_ = 0;
};

// The shortest digits that read back to the same single, in decimal form in
// the range a single's general text writes so (100000, not 1e+05), else in E
// notation as "1E+07".
QString num(float v) {
  const float m = std::fabs(v);
  if (v == 0 || !(m >= 1e-5f && m < 1e7f)) return platform::fileText(v).toUpper();
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
  return QString::fromLatin1(buf, static_cast<int>(res.ptr - buf));
}

}  // namespace

std::optional<CircuitFileData> ParseCircuitText(const QByteArray& text) {
  FieldReader r(text);
  CircuitFileData d;
  int n = 0;
  if (!r.count(n, MaxWires)) return std::nullopt;
  for (int i = 0; i < n; ++i) {
    FileWire w;
    if (!r.single(w.X1) || !r.single(w.Y1) || !r.single(w.X2) || !r.single(w.Y2)) return std::nullopt;
    d.wires.push_back(w);
  }
  if (!r.count(n, MaxElements)) return std::nullopt;
  for (int i = 0; i < n; ++i) {
    FileElement e;
    float kind = 0;
    if (!r.single(e.X) || !r.single(e.Y) || !r.single(kind) || !r.single(e.Value)) return std::nullopt;
    if (kind != std::floor(kind) || kind < 1 || kind > 10) return std::nullopt;
    e.Kind = static_cast<int>(kind);
    d.elements.push_back(e);
  }
  if (!r.count(n, MaxNodes)) return std::nullopt;
  for (int i = 0; i < n; ++i) {
    FileNode node;
    QString first;
    if (!r.string(first) || !r.string(node.Name) || !r.single(node.X) || !r.single(node.Y)) return std::nullopt;
    // A name the file cannot hold again would come back cut short.
    if (node.Name.contains(QLatin1Char('"'))) return std::nullopt;
    d.nodes.push_back(node);
  }
  return d;
}

std::optional<CircuitFileData> ReadCircuitFile(const QString& path) {
  // A circuit takes a few kilobytes; reading no further keeps a huge file
  // picked by mistake from taking all memory.
  const std::optional<QByteArray> text = platform::readRegularFile(path, CircuitFileReadLimit);
  if (!text) return std::nullopt;
  return ParseCircuitText(*text);
}

QByteArray CircuitFileText(const Circuit& c) {
  QString out;
  const QString crlf = QStringLiteral("\r\n");
  const QChar comma = QLatin1Char(',');
  out += QString::number(c.WiresInUse()) + crlf;
  for (int i = 1; i <= c.WireCount; ++i) {
    const WireRec& w = c.Wires[i];
    if (!w.InUse) continue;
    out += num(w.X1) + comma + num(w.Y1) + comma + num(w.X2) + comma + num(w.Y2) + crlf;
  }
  out += QString::number(c.ElementsInUse()) + crlf;
  for (int i = 1; i <= c.ElementCount; ++i) {
    const CctElementRec& e = c.Elements[i];
    if (e.Kind == 0) continue;
    out += num(e.X) + comma + num(e.Y) + comma + QString::number(e.Kind) + comma + num(e.Value) + crlf;
  }
  out += QString::number(c.NodeCount) + crlf;
  for (int i = 1; i <= c.NodeCount; ++i) {
    const NodeRec& n = c.Nodes[i];
    const QString q = QLatin1Char('"') + n.Name + QLatin1Char('"');
    out += q + comma + q + comma + num(n.X) + comma + num(n.Y) + crlf;
  }
  return out.toUtf8();
}

bool WriteCircuitFile(const QString& path, const Circuit& circuit) {
  QSaveFile f(path);
  if (!f.open(QIODevice::WriteOnly)) return false;
  const QByteArray text = CircuitFileText(circuit);
  if (f.write(text) != text.size()) {
    f.cancelWriting();
    return false;
  }
  return f.commit();
}

QString SaveErrorMessage(const QString& path) {
  return QStringLiteral("Error in mnuFileSave attempting to save file ") + path;
}

void ApplyCircuitFile(Circuit& c, const CircuitFileData& d) {
  c.UndoEraseReady = false;
  for (auto& w : c.Wires) w.InUse = false;
  for (auto& e : c.Elements) e.Kind = 0;
  c.WireCount = static_cast<int>(d.wires.size());
  for (int i = 0; i < d.wires.size(); ++i) {
    const FileWire& w = d.wires[i];
    c.Wires[i + 1] = WireRec{w.X1, w.Y1, w.X2, w.Y2, true};
  }
  const int n = static_cast<int>(d.elements.size());
  for (int i = 0; i < n; ++i) {
    CctElementRec& e = c.Elements[i + 1];
    e = CctElementRec{};
    e.X = d.elements[i].X;
    e.Y = d.elements[i].Y;
    e.Kind = d.elements[i].Kind;
    e.Value = d.elements[i].Value;
  }
  if (n > c.ElementCount) c.ElementCount = n;
  // A hand-made file may hold an element across its wire; turn it as a drop would.
  for (int i = 1; i <= n; ++i) {
    CctElementRec& e = c.Elements[i];
    const WireHit hit = c.FindWireAtPoint(e.X, e.Y);
    if (hit.wire == 0) continue;
    const WireRec& w = c.Wires[hit.wire];
    if (w.X1 == w.X2 && w.Y1 == w.Y2) continue;
    e.Kind = AlignKindToWire(e.Kind, w.Y1 == w.Y2 ? Orientation::Horizontal : Orientation::Vertical);
  }
  c.NodeCount = static_cast<int>(d.nodes.size());
  for (int i = 0; i < d.nodes.size(); ++i) {
    NodeRec& node = c.Nodes[i + 1];
    node = NodeRec{};
    node.Name = d.nodes[i].Name;
    node.X = d.nodes[i].X;
    node.Y = d.nodes[i].Y;
  }
}

bool LoadCircuitFile(Circuit& circuit, const QString& path) {
  const auto data = ReadCircuitFile(path);
  if (!data) return false;
  ApplyCircuitFile(circuit, *data);
  return true;
}

bool NeedFileSave(const Circuit& c, const QString& circuitFileName) {
  if (c.WiresInUse() == 0) return false;
  if (circuitFileName.isEmpty()) return true;
  const auto d = ReadCircuitFile(circuitFileName);
  if (!d) return true;
  // Compared as a load would leave it, so a file needing alignment matches its loaded circuit.
  Circuit saved;
  ApplyCircuitFile(saved, *d);
  if (c.WiresInUse() != saved.WireCount) return true;
  int k = 0;
  for (int i = 1; i <= c.WireCount; ++i) {
    const WireRec& w = c.Wires[i];
    if (!w.InUse) continue;
    const WireRec& f = saved.Wires[++k];
    if (w.X1 != f.X1 || w.Y1 != f.Y1 || w.X2 != f.X2 || w.Y2 != f.Y2) return true;
  }
  if (c.ElementsInUse() != d->elements.size()) return true;
  k = 0;
  for (int i = 1; i <= c.ElementCount; ++i) {
    const CctElementRec& e = c.Elements[i];
    if (e.Kind == 0) continue;
    const CctElementRec& f = saved.Elements[++k];
    if (e.X != f.X || e.Y != f.Y || e.Kind != f.Kind || e.Value != f.Value) return true;
  }
  if (c.NodeCount != saved.NodeCount) return true;
  for (int i = 1; i <= c.NodeCount; ++i) {
    const NodeRec& f = saved.Nodes[i];
    if (c.Nodes[i].Name != f.Name || c.Nodes[i].X != f.X || c.Nodes[i].Y != f.Y) return true;
  }
  return false;
}

}  // namespace nodal
