#pragma once
// The word-book file store: reads "word_2018_7_20.txt" once at start-up into the root's
// readWordBook ("" when missing) and writes the word book back.
#include <QString>
#include <memory>

#include "platform/FileStore.h"

class Editor;

class WordBookFile {
 public:
  static inline const QString fileName = QStringLiteral("word_2018_7_20.txt");
  static inline const QString emptyBook = QString();
  // The book holds 28 phrases; a hand-edited file may hold more and keeps them all up to
  // these bounds. A file past either is read as a failed read, and never written over.
  static constexpr qint64 kMaxBytes = 1 << 20;
  static constexpr int kMaxPhrases = 1000;

  explicit WordBookFile(Editor& owner);
  ~WordBookFile();

  void read();
  void write(const QString& text);
  // A file that exists but could not be read is never written over, so its phrases
  // are not lost to an empty word book.
  bool readFailed() const { return readFailed_; }

 private:
  Editor& editor_;
  std::unique_ptr<platform::FileStore> store_;
  bool readFailed_ = false;
};
