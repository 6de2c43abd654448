#pragma once
// The circuit file: the loop count, one line per loop (x1, y1, x2, y2,
// direction, colour, number), the element count, one line per element
// (x, y, kind, value and, in AC files, value2). Values are separated by
// commas and line ends alike; lines end in CR LF; numbers use ".".
#include "mesh/dc/circuit.h"

#include <QByteArray>
#include <QString>
#include <QVector>

namespace mesh {

// A circuit as a file holds it, read apart from the one in memory.
struct CircuitFileData {
  QVector<LoopRecord> loops;
  QVector<CircuitElement> elements;
};

QString ReadFailureMessage();  // "Unable to read file.  Keeping previous values."
QString SaveFailureMessage();  // "Unable to save file."
QString SaveQuestion();        // the Yes/No question before a change is lost
QString WindowCaption(const CircuitState& c);

// False for a text that is not a whole, valid circuit of the variant.
bool ParseCircuitText(const QByteArray& text, const CircuitVariant& v, CircuitFileData& out);
// Values beyond the first kCircuitFileReadLimit bytes of a file are not read.
constexpr qint64 kCircuitFileReadLimit = 1 << 20;
bool ReadCircuitFile(const QString& path, const CircuitVariant& v, CircuitFileData& out);

// Replaces the circuit by the file's (as File New would, without asking):
// loop k and element k of the file go to slot k, the undo is switched off.
CircuitChange ApplyCircuitFile(CircuitState& c, const CircuitFileData& data, const QString& path);

// Reads and applies; on failure nothing of the circuit changes.
bool OpenCircuitFile(CircuitState& c, const QString& path);

QByteArray CircuitFileText(const CircuitState& c);
// Writes the whole file or leaves the old one untouched; names the circuit
// after the file when it succeeds.
bool SaveCircuitFile(CircuitState& c, const QString& path);

// True when the circuit differs from its saved file; an empty circuit never
// has changed, an untitled one always has.
bool CircuitChanged(const CircuitState& c);

}  // namespace mesh
