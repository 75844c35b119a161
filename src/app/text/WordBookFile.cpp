/*
 * Hands the stored text to the editor through one read callback, whose outcome decides whether
 * later writes reach the store.
 */
#include "app/text/WordBookFile.h"

#include "app/editor/Editor.h"
#include "platform/Platform.h"

WordBookFile::WordBookFile(Editor& owner) : editor_(owner), store_(owner.services.platform->makeFileStore()) {}

WordBookFile::~WordBookFile() = default;

void WordBookFile::read() {
  store_->read(fileName, [this](const platform::ReadResult& r) {
    // Commas number one fewer than phrases: 999 commas pass as 1000 phrases, 1000 commas fail.
    readFailed_ = r.status == platform::ReadStatus::Failed ||
                  (r.ok() && r.text.count(QLatin1Char(',')) >= kMaxPhrases);
    editor_.readWordBook(readFailed_ ? emptyBook : r.textOr(emptyBook));
  }, kMaxBytes);
}

void WordBookFile::write(const QString& text) {
  if (readFailed_) return;
  store_->write(fileName, text);
}
