#pragma once
// Reading a document. A named pipe waits for a writer and a device may never
// end, so anything but a regular file is refused at once, before a read could
// wait; the caller then shows its own "unable to read" message.
#include <QByteArray>
#include <QString>
#include <optional>

namespace platform {

// The first `limit` bytes of the file (all of it when limit < 0); nothing when
// the path is no regular file or the file cannot be read.
std::optional<QByteArray> readRegularFile(const QString& path, qint64 limit = -1);

// Something other than a file or a folder is there: a pipe, a device, a socket.
bool isSpecialFile(const QString& path);

}  // namespace platform
