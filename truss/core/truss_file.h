#pragma once
// The *.trs file: writer, reader (the current layout and the older one without
// a header) and the change test that compares memory with the saved file.
#include <QByteArray>
#include <QString>

#include "platform/services.h"
#include "truss/core/truss_session.h"

namespace truss {

inline const QString kTrussHeader = QStringLiteral("Gantrel 5");
inline const QString kReadFailedMessage = QStringLiteral("Unable to read file.  Keeping previous values.");

// The file text of a truss: the current layout, lines ending in CR LF, joints
// in name order. Sorts the model's joints by name first.
QByteArray TrussFileText(TrussModel& model);

struct TrussReadResult {
  bool ok = false;
  TrussModel model;  // the truss read, complete only when ok
};
// Reads file text into a truss of its own. The older layout keeps the four
// switches of `current`. Joints keep their names where rebuilt joints stand
// exactly where the file's joints stand.
TrussReadResult ParseTrussFile(const QByteArray& data, const TrussSettings& current, const DrawingRect& rect);

struct FileOutcome {
  bool ok = true;
  QString message;  // for the message box when not ok
  platform::MessageIcon icon = platform::MessageIcon::None;
};

// File, Open and the recent files: the truss in the file replaces the one in
// memory only when the whole file reads well and its truss could be written
// back within the limit; then the step is 1, the file is the current one. On
// failure nothing changes. A file longer than kTrussFileReadLimit is refused.
constexpr qint64 kTrussFileReadLimit = 1 << 20;
FileOutcome ReadTrussFile(TrussSession& session, const QString& path);

// File, Save (and Save As after setting CurrentFile): writes the whole file or
// leaves the old one as it was.
FileOutcome SaveTrussFile(TrussSession& session);
// Writes to a given path; false when the file could not be written or would
// not open again.
bool WriteTrussFile(TrussModel& model, const QString& path);

// True when memory differs from the saved file or was never saved; false for a
// truss with no object. Settings take no part. Sorts the joints by name.
bool TrussChanged(TrussSession& session);
// The comparison itself, against file text.
bool TrussDiffersFromText(TrussModel& model, const QByteArray& data);

}  // namespace truss
