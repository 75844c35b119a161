// The two files read at start-up, of any content, on a real Editor with fake services: the
// lane file builds the lane (and may put the text tool on it, which builds the word book
// from the word-book file); a deactivation writes both back. The lane written is clean,
// and the word book comes back as it was read.
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzApp.h"
#include "app/harness/AppHarness.h"
#include "app/lane/LaneFile.h"
#include "app/text/WordBookFile.h"
#include "stage/text/Markup.h"

namespace {

// The written lane: at most a lane's worth of tool numbers in ascending order.
bool cleanLane(const QString& text) {
  if (text.isEmpty()) return true;
  const QStringList items = text.split(QLatin1Char(','));
  if (items.size() > Editor::kLaneSlots) return false;
  int last = 0;
  for (const QString& item : items) {
    bool ok = false;
    const int n = item.toInt(&ok);
    if (!ok || n <= last || n > Editor::kToolCount) return false;
    last = n;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::app();
  if (size < 1) return 0;
  // The first byte says where the lane file ends and the word-book file begins.
  const std::size_t cut = 1 + std::min<std::size_t>(data[0] * 2u, size - 1);
  const QString lane = stage::decodeUtf8(QByteArrayView(data + 1, static_cast<qsizetype>(cut - 1)));
  const QString words = stage::decodeUtf8(QByteArrayView(data + cut, static_cast<qsizetype>(size - cut)));

  auto files = std::make_shared<platform::fake::FakeFileStore::State>();
  files->files[LaneFile::fileName] = lane;
  files->files[WordBookFile::fileName] = words;
  AppHarness::Options o;
  o.before = [files](platform::fake::FakePlatform& p) { p.files = files; };
  {
    AppHarness app(o);
    (void)app.render();
    app.platform.fakeLifecycle.deactivate();
    app.settle();
  }
  if (!cleanLane(files->files.value(LaneFile::fileName))) std::abort();
  if (files->files.value(WordBookFile::fileName) != words) std::abort();
  return 0;
}
