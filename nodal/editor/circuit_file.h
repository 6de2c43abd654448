#pragma once
// The *.nod file: wire count and wires, element count and elements, node count
// and nodes, one record a line, commas between fields, names in double quotes.
#include "nodal/editor/circuit.h"

#include <QByteArray>
#include <QString>
#include <QVector>
#include <optional>

namespace nodal {

extern const QString ReadErrorMessage;  // "Unable to read file.  Keeping previous values."

struct FileWire {
  float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};
struct FileElement {
  float X = 0, Y = 0;
  int Kind = 0;
  float Value = 0;
};
struct FileNode {
  QString Name;
  float X = 0, Y = 0;
};

// A file read whole, before anything in memory changes.
struct CircuitFileData {
  QVector<FileWire> wires;
  QVector<FileElement> elements;
  QVector<FileNode> nodes;
};

// Parses the file text: fields end at commas or line ends, quoted strings may
// hold commas, anything after the last node is ignored. Empty on a bad file
// (a missing or non-numeric field, a count beyond the tables, a kind outside 1..10).
std::optional<CircuitFileData> ParseCircuitText(const QByteArray& text);
// Bytes beyond the first CircuitFileReadLimit of a file are not read.
constexpr qint64 CircuitFileReadLimit = 1 << 20;
std::optional<CircuitFileData> ReadCircuitFile(const QString& path);

// The file text of the circuit in memory (CRLF lines, "." decimals).
QByteArray CircuitFileText(const Circuit& circuit);
// Writes the whole file or leaves the old one untouched.
bool WriteCircuitFile(const QString& path, const Circuit& circuit);
// What Save shows when writing failed.
QString SaveErrorMessage(const QString& path);

// Replaces the circuit by the file's: undo is over, wires fill slots 1..W,
// elements 1..E (ElementCount never shrinks), nodes 1..N. An element lying
// across its wire is turned to the wire. On a bad file nothing changes and
// false is returned (the window then shows ReadErrorMessage).
bool LoadCircuitFile(Circuit& circuit, const QString& path);
void ApplyCircuitFile(Circuit& circuit, const CircuitFileData& data);

// True when the circuit differs from its saved file: never for a drawing
// without wires, always for an untitled one or an unreadable file.
bool NeedFileSave(const Circuit& circuit, const QString& circuitFileName);

}  // namespace nodal
