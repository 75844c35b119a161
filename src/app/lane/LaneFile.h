#pragma once
// The lane file store: reads "2018_5_29.txt" once at start-up into the root's readLaneFile
// (the default lane when it cannot be read), writes it back, and asks for the storage
// permission on the start screen.
#include <QString>
#include <memory>

#include "platform/FileStore.h"

class Editor;

class LaneFile {
 public:
  static inline const QString fileName = QStringLiteral("2018_5_29.txt");
  static inline const QString defaultLane = QStringLiteral("1,14,4,2,3,5,8,16,25,26,30");
  static const QString grantedText;
  static const QString refusedText;
  // The file holds at most 18 numbers; anything much longer is not a lane file, and is
  // read as a failed read (the default lane).
  static constexpr qint64 kMaxBytes = 4096;

  explicit LaneFile(Editor& owner);
  ~LaneFile();

  void read();
  // Replaces the file's content; a failed write keeps the old file and is not reported.
  void write(const QString& text);
  // Until the file has been read, nothing is written over it.
  bool readDone() const { return readDone_; }

  void askStoragePermission(Editor& owner);
  bool storageGranted = false;

 private:
  Editor& editor_;
  std::unique_ptr<platform::FileStore> store_;
  bool readDone_ = false;
  bool asking_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
