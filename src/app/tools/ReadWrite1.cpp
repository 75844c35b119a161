/*
 * Loads the phrase text into Main and saves it back, unless the last read failed.
 */
#include "app/tools/ReadWrite1.h"

#include "app/Main.h"
#include "platform/Platform.h"

ReadWrite1::ReadWrite1(Main& owner) : mc(owner), store_(owner.services.platform->makeFileStore()) {}

ReadWrite1::~ReadWrite1() = default;

void ReadWrite1::read() {
  store_->read(fileName, [this](const platform::ReadResult& r) {
    // Too many phrases count as a failed read, so write() leaves the file alone; a limit of 3
    // already refuses "a,b,c,d".
    readFailed_ = r.status == platform::ReadStatus::Failed ||
                  (r.ok() && r.text.count(QLatin1Char(',')) >= kMaxPhrases);
    mc.readData1(readFailed_ ? emptyWord : r.textOr(emptyWord));
  }, kMaxBytes);
}

void ReadWrite1::write(const QString& text) {
  if (readFailed_) return;
  store_->write(fileName, text);
}
