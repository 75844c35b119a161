#pragma once
// Reads a picked file into memory without trusting it: only a regular file is read (a
// FIFO, a device or a socket is refused without ever blocking on it, also behind a
// symlink), and never more than the limit.
#include <QByteArray>
#include <QString>

namespace platform {

struct FileRead {
  bool ok = false;
  QByteArray bytes;  // the whole file, when ok
  QString error;     // why not, otherwise
};

// On the calling thread. Opens without blocking, checks the open descriptor (so what is
// checked is what is read), and reads at most `maxBytes` + 1 bytes: a file longer than
// `maxBytes` is refused, whatever size it reports.
FileRead readRegularFile(const QString& path, qint64 maxBytes);

}  // namespace platform
