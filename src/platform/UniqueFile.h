#pragma once
// Writes a file under a name that did not exist before, atomically: the content goes to a
// temporary file first, which is then moved to the first free name without replacing any
// file that appears meanwhile.
#include <QByteArray>
#include <QString>

namespace platform {

struct UniqueFileResult {
  bool ok = false;
  QString path;
  QString error;
};

// Tries `stem` + `suffix`, then `stem`-2 + `suffix`, `stem`-3 + `suffix`, ... in `directory`
// (created when missing).
UniqueFileResult writeUniqueFile(const QString& directory, const QString& stem, const QString& suffix,
                                 const QByteArray& content);

}  // namespace platform
