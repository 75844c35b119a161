#pragma once
// Reads a small file whole, but never more than a bound: a file past the bound, one that
// is not a regular file (a FIFO, a device) or one that fails to read is refused without
// reading it all.
#include <QByteArray>
#include <QString>
#include <optional>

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

// The text of UTF-8 bytes, or nothing when they are not valid UTF-8 (damaged bytes would
// come back as U+FFFD and be written back so).
std::optional<QString> decodeUtf8(const QByteArray& bytes);

}  // namespace platform
