#include "TestSupport.h"
#include "platform/DesktopFileBrowser.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

TEST(DesktopFileBrowser, NameFiltersFromCaptionsAndPatterns) {
  struct Case {
    FileFilter filter;
    QString want;
  };
  const Case cases[] = {
      {{"Pictures", "*.jpeg; *.jpg;*.gif;*.png"}, "Pictures (*.jpeg *.jpg *.gif *.png)"},
      {{"All Files (*.*)", "*.*"}, "All Files (*.*)"},
      {{"Odd (x)", "*.png"}, "Odd (x) (*.png)"},
  };
  for (const Case& c : cases) EXPECT_EQ(DesktopFileBrowser::nameFilter(c.filter), c.want);
}

TEST(DesktopFileBrowser, ReadsThePickedFileOrFails) {
  QTemporaryDir dir;
  const QString path = dir.filePath("p.png");
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("bytes");
  f.close();
  const PickedFile ok = DesktopFileBrowser::readPicked(path);
  EXPECT_EQ(ok.status, PickStatus::Picked);
  EXPECT_EQ(ok.bytes, "bytes");
  EXPECT_EQ(ok.path, path);
  EXPECT_EQ(DesktopFileBrowser::readPicked(dir.filePath("gone.png")).status, PickStatus::Failed);
}
