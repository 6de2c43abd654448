#include "platform/file_reading.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace platform {

namespace {

bool openRegularFile(const QString& path, QFile& file) {
#ifdef Q_OS_UNIX
  if (QFileInfo(path).isNativePath()) {
    // Opened without waiting and looked at through the open handle, so the
    // path cannot turn into a pipe between the look and the open.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    const int flags = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || flags < 0 ||
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0 ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
      ::close(fd);
      return false;
    }
    return true;
  }
#endif
  file.setFileName(path);
  return QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly);
}

}  // namespace

std::optional<QByteArray> readRegularFile(const QString& path, qint64 limit) {
  if (path.isEmpty()) return std::nullopt;
  QFile file;
  if (!openRegularFile(path, file)) return std::nullopt;
  QByteArray data = limit < 0 ? file.readAll() : file.read(limit);
  if (file.error() != QFileDevice::NoError) return std::nullopt;
  return data;
}

bool isSpecialFile(const QString& path) {
  const QFileInfo info(path);
  return info.exists() && !info.isFile() && !info.isDir();
}

}  // namespace platform
