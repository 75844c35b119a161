#pragma once
// Writing a file so that a failure anywhere (a full disk at the last flush, an error at the
// sync) is seen: the old file stays as it was and the caller is told.
#include <QByteArray>
#include <QString>

namespace platform {

// Replaces the file at `path` with `bytes` atomically (through a temporary file in the same
// folder). False when anything failed; the old file is then untouched.
bool replaceFile(const QString& path, const QByteArray& bytes);

// Writes all of `bytes` to the open descriptor and syncs it to the disk. False on any
// error; a short write is retried, an interrupted one too.
bool writeAllAndSync(int fd, const QByteArray& bytes);

}  // namespace platform
