#pragma once
// The app's private storage directory: small UTF-8 text files, read asynchronously and
// written synchronously, each write replacing the whole file at once.
#include <QString>
#include <functional>

namespace platform {

enum class ReadStatus {
  Ok,       // the file was read; text holds its content
  Missing,  // there is no such file
  Failed,   // the file exists but could not be read
};

struct ReadResult {
  ReadStatus status = ReadStatus::Missing;
  QString text;

  bool ok() const { return status == ReadStatus::Ok; }
  // The content when the read succeeded, otherwise the caller's default.
  QString textOr(const QString& fallback) const { return ok() ? text : fallback; }
};

class FileStore {
 public:
  using ReadDone = std::function<void(const ReadResult&)>;

  virtual ~FileStore() = default;

  // Files are small: a read takes at most this many bytes unless told otherwise.
  static constexpr qint64 kDefaultMaxBytes = 1 << 20;

  // Reads `fileName` (a plain name inside the storage directory). `done` runs on a later
  // turn of the event loop, never inside this call, and not at all once the store is gone.
  // A file of more than `maxBytes` bytes, one that is not valid UTF-8 and one that is not a
  // regular file count as failed reads (ReadStatus::Failed), and are left as they are.
  virtual void read(const QString& fileName, ReadDone done, qint64 maxBytes = kDefaultMaxBytes) = 0;

  // Replaces the file's content with the text's UTF-8 bytes (no byte-order mark).
  // Returns false when the file could not be replaced; the old content is then kept.
  virtual bool write(const QString& fileName, const QString& text) = 0;
};

}  // namespace platform
