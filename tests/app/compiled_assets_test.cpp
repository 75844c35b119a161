// The app's data travels inside the binary: every art file, the help content and the font
// manifest are compiled in byte for byte, and the app reads them from there, never from a
// folder of the machine that built it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "app/controls/Art.h"
#include "app/controls/ArtClip.h"
#include "app/editor/HelpPage.h"
#include "stage/text/FontLibrary.h"

namespace {

QByteArray bytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const QString kAssets = QStringLiteral(PHOTODECO_SOURCE_DIR "/assets");

}  // namespace

TEST(CompiledAssets, EveryArtFileIsCompiledInAndReadFromThere) {
  const QStringList files = QDir(kAssets + "/art").entryList({QStringLiteral("*.svg")}, QDir::Files);
  ASSERT_GT(files.size(), 30);
  for (const QString& file : files) {
    const QString name = file.chopped(4);
    EXPECT_TRUE(Art::path(name).startsWith(QStringLiteral(":/"))) << Art::path(name).toStdString();
    EXPECT_EQ(ArtClip::path(name), Art::path(name));
    EXPECT_TRUE(Art::exists(name)) << file.toStdString();
    EXPECT_EQ(bytes(Art::path(name)), bytes(kAssets + "/art/" + file)) << file.toStdString();
  }
}

TEST(CompiledAssets, HelpContentAndFontManifestAreCompiledIn) {
  for (const auto& [compiled, source] : {std::pair{HelpPage::defaultPath(), kAssets + "/help/help.json"},
                                         std::pair{stage::FontLibrary::defaultManifestPath(), kAssets + "/fonts/fonts.json"}}) {
    EXPECT_TRUE(compiled.startsWith(QStringLiteral(":/"))) << compiled.toStdString();
    const QByteArray inside = bytes(compiled);
    EXPECT_FALSE(inside.isEmpty()) << compiled.toStdString();
    EXPECT_EQ(inside, bytes(source)) << compiled.toStdString();
  }
  // The help page lays itself out from it rather than showing its grey stand-in.
  HelpPage help;
  EXPECT_GT(help.numChildren(), 5);
}
