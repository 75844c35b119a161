#pragma once
// Reads a small file whole, but never more than a bound: a file past the bound, one that
// is not a regular file (a FIFO, a device) or one that fails to read is refused without
// reading it all.
#include <QByteArray>
#include <QString>

namespace platform {

enum class BoundedReadStatus {
  Ok,
  Missing,
  Failed,    // not a regular file, or an input/output error
  TooLarge,  // more than the bound
};

struct BoundedReadResult {
  BoundedReadStatus status = BoundedReadStatus::Missing;
  QByteArray bytes;
};

BoundedReadResult readBounded(const QString& path, qint64 maxBytes);

}  // namespace platform
