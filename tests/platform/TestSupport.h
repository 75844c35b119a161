#pragma once
// Small helpers shared by the platform tests: turning the event loop and making pictures.
#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QString>
#include <QTemporaryDir>
#include <QThread>
#include <functional>

namespace testsupport {

// Turns the event loop until `done` holds or the time is up; returns `done()`.
inline bool waitFor(const std::function<bool()>& done, int timeoutMs = 5000) {
  QElapsedTimer t;
  t.start();
  while (!done()) {
    if (t.elapsed() > timeoutMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(1);
  }
  return true;
}

// Turns the event loop a few times without waiting for anything.
inline void turnEventLoop(int turns = 3) {
  for (int i = 0; i < turns; ++i) QCoreApplication::processEvents();
}

QByteArray encode(const QImage& image, const char* format, int quality = -1);
// A file's bytes ("<missing>" when it cannot be read), and a file written whole.
QByteArray fileBytes(const QString& path);
bool putFile(const QString& path, const QByteArray& bytes);
// Left half red, right half blue.
QImage twoColourPicture(int width, int height);
QImage noisePicture(int width, int height);
// A JPEG of `image` with an EXIF block giving the orientation tag.
QByteArray jpegWithOrientation(const QImage& image, int orientation);
// A 1 x 1 red GIF, written out byte by byte (Qt has no GIF writer).
QByteArray tinyGif();
// A PNG or BMP whose header declares the given size but holds no pixel data.
QByteArray pngDeclaring(quint32 width, quint32 height);
QByteArray bmpDeclaring(qint32 width, qint32 height);

// A small tmpfs mounted for one test, to fill up as a disk fills up. Mounting needs root;
// elsewhere `mounted()` is false and `why()` says so, and the test skips.
class SmallDisk {
 public:
  explicit SmallDisk(int kib = 64);
  ~SmallDisk();
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool mounted() const { return mounted_; }
  QString why() const { return why_; }
  QString path() const { return dir_.path(); }
  // Writes a filler file until the disk holds no more.
  void fill();

 private:
  QTemporaryDir dir_;
  bool mounted_ = false;
  QString why_;
};

}  // namespace testsupport
