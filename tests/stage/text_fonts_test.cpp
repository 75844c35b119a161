// The font library: every family of the font grid resolves to a face of its own, unknown
// names fall back to the default family, Japanese falls back to the bundled gothic.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QTemporaryDir>
#include <map>
#include <set>

#include "common/fonts_installed.h"
#include "stage/text/FontLibrary.h"
#include "stage/text/TextLayout.h"

using namespace stage;

namespace {

// The 30 families of the font grid, the three second names and the other app families.
const char* const kGridNames[] = {
    "GoudyBookletter", "Squares", "SPACEARE", "Allura", "Calligraserif", "Chalk Line",
    "architxt", "Vera", "BB_Petie_Boy_Medium", "BLKCHCRY", "Blenda Script", "Dustismo_Roman",
    "goodbylullaby", "JuraMedium", "Promocyja096", "Rounds Black", "Squares Bold Free", "WARGAMES",
    "viafont", "witless", "UnifrakturCook", "Coustard", "Foglihten", "DancingScrip",
    "KaushanScript", "AlexBrush", "Lobster", "ThreeFourTwoTwo", "OpenBaskerville", "PinyonScript",
    "goodbylullab", "JuraMediu", "Viafont",
};

QImage render(const QString& family, const QString& text, double size = 40) {
  TextFormat f;
  f.fontFamily = family;
  f.fontSize = size;
  TextLayout layout;
  layout.layout({{text, f}}, {}, FontLibrary::shared());
  QImage img(int(layout.textWidth()) + 4, int(layout.textHeight()) + 4, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::white);
  QPainter p(&img);
  layout.draw(p, QPointF(2, 2));
  return img;
}

QByteArray digest(const QImage& img) {
  return QCryptographicHash::hash(QByteArrayView(img.constBits(), img.sizeInBytes()), QCryptographicHash::Sha1);
}

int inkPixels(const QImage& img) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) n += qGray(img.pixel(x, y)) < 128;
  return n;
}

}  // namespace

TEST(TextFonts, EveryManifestFileIsInstalledAndRegistered) {
  SKIP_UNLESS_EVERY_FONT_IS_INSTALLED();
  EXPECT_TRUE(FontLibrary::shared().missing().isEmpty()) << FontLibrary::shared().missing().join(u'\n').toStdString();
  for (const char* n : {"TanukiMagic", "GenEi", "_ゴシック"}) EXPECT_TRUE(FontLibrary::shared().has(QString::fromUtf8(n))) << n;
}

TEST(TextFonts, EachGridFamilyRendersInItsOwnFace) {
  SKIP_UNLESS_EVERY_FONT_IS_INSTALLED();
  const FontLibrary& lib = FontLibrary::shared();
  // Names that share one font on purpose: the cells whose caption and pick differ.
  const std::map<QString, QString> sameFont = {
      {QStringLiteral("goodbylullab"), QStringLiteral("goodbylullaby")},
      {QStringLiteral("JuraMediu"), QStringLiteral("JuraMedium")},
      {QStringLiteral("Viafont"), QStringLiteral("viafont")},
  };
  std::map<QByteArray, QString> seen;
  const QString sample = QStringLiteral("Hamburgefonstiv 0123");
  for (const char* raw : kGridNames) {
    const QString name = QString::fromUtf8(raw);
    ASSERT_TRUE(lib.has(name)) << raw;
    const QImage img = render(name, sample);
    EXPECT_GT(inkPixels(img), 200) << raw;
    const QByteArray d = digest(img);
    auto alias = sameFont.find(name);
    if (alias != sameFont.end()) {
      EXPECT_EQ(lib.resolve(name), lib.resolve(alias->second));
      EXPECT_EQ(d, digest(render(alias->second, sample))) << raw;
      continue;
    }
    auto [it, fresh] = seen.emplace(d, name);
    EXPECT_TRUE(fresh) << raw << " renders like " << it->second.toStdString();
  }
  EXPECT_EQ(seen.size(), 30u);

  if (qEnvironmentVariableIsSet("PHOTODECO_SAVE_SAMPLES")) {  // a sheet of every name, to look at
    QImage sheet(1500, 34 * 52, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    int row = 0;
    for (const char* raw : kGridNames) {
      p.setFont(lib.font(QStringLiteral("Vera"), 16));
      p.setPen(Qt::gray);
      p.drawText(QPointF(4, row * 52 + 34), QString::fromUtf8(raw));
      p.drawImage(260, row * 52, render(QString::fromUtf8(raw), sample + QStringLiteral(" 日本")));
      ++row;
    }
    sheet.save(QStringLiteral("/tmp/font_grid.png"));
  }
}

TEST(TextFonts, UnknownFamilyFallsBackToTheDefault) {
  const FontLibrary& lib = FontLibrary::shared();
  EXPECT_FALSE(lib.has(QStringLiteral("No Such Font")));
  EXPECT_EQ(lib.resolve(QStringLiteral("No Such Font")), lib.resolve(lib.defaultName()));
  EXPECT_EQ(digest(render(QStringLiteral("No Such Font"), QStringLiteral("Abc"))),
            digest(render(lib.defaultName(), QStringLiteral("Abc"))));
  EXPECT_EQ(QFontInfo(lib.font(QStringLiteral("Lobster"), 30)).family(), lib.resolve(QStringLiteral("Lobster")));
}

TEST(TextFonts, JapaneseInALatinFamilyUsesTheBundledGothic) {
  const FontLibrary& lib = FontLibrary::shared();
  const QString jp = QStringLiteral("日本語のテキスト");
  const QImage inLobster = render(QStringLiteral("Lobster"), jp);
  EXPECT_GT(inkPixels(inLobster), 300);
  // The same advances as the gothic itself gives them: the fallback is the bundled font,
  // not one the machine happens to have.
  TextFormat f;
  f.fontSize = 40;
  TextLayout a, b;
  f.fontFamily = QStringLiteral("Lobster");
  a.layout({{jp, f}}, {}, lib);
  f.fontFamily = QStringLiteral("_ゴシック");
  b.layout({{jp, f}}, {}, lib);
  EXPECT_NEAR(a.textWidth(), b.textWidth(), 0.01);
  if (qEnvironmentVariableIsSet("PHOTODECO_SAVE_SAMPLES")) inLobster.save(QStringLiteral("/tmp/jp_lobster.png"));
  const QStringList fams = lib.font(QStringLiteral("Lobster"), 30).families();
  ASSERT_EQ(fams.size(), 2);
  EXPECT_EQ(fams[1], lib.resolve(QStringLiteral("_ゴシック")));
}

TEST(TextFonts, BoldVeraHasItsOwnFace) {
  TextFormat f;
  f.fontFamily = QStringLiteral("Vera");
  f.fontSize = 40;
  TextLayout regular, bold;
  regular.layout({{QStringLiteral("Bold text"), f}}, {}, FontLibrary::shared());
  f.bold = true;
  bold.layout({{QStringLiteral("Bold text"), f}}, {}, FontLibrary::shared());
  EXPECT_GT(bold.textWidth(), regular.textWidth() + 5);
  EXPECT_EQ(QFontInfo(FontLibrary::shared().font(QStringLiteral("Vera"), 40, true)).weight(), 700);
}

// Font files the manifest names by a relative path come from the font folder (the installed
// share/photodeco/fonts), whatever folder the manifest itself is in; PHOTODECO_FONT_DIR names
// another folder for the shared library.
TEST(TextFonts, RelativeFilesComeFromTheFontFolder) {
  const QString vera = QStringLiteral("/usr/share/fonts/truetype/ttf-bitstream-vera/Vera.ttf");
  if (!QFile::exists(vera)) GTEST_SKIP() << "needs " << vera.toStdString() << " (scripts/install-fonts installs it)";
  // The copy stays registered with the font database after the test, so it must outlive it:
  // Qt reads the face's file when it first draws with it.
  static QTemporaryDir fontDir;
  QTemporaryDir manifestDir, emptyDir;
  ASSERT_TRUE(QDir(fontDir.path()).mkpath(QStringLiteral("vera")));
  const QString copy = fontDir.filePath(QStringLiteral("vera/Vera.ttf"));
  ASSERT_TRUE(QFile::exists(copy) || QFile::copy(vera, copy));
  const QString manifest = manifestDir.filePath(QStringLiteral("fonts.json"));
  QFile f(manifest);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(R"({"default": "Plain", "families": [{"names": ["Plain"], "files": ["vera/Vera.ttf"]}]})");
  f.close();

  const FontLibrary found(manifest, fontDir.path());
  EXPECT_TRUE(found.missing().isEmpty()) << found.missing().join(u' ').toStdString();
  EXPECT_TRUE(found.has(QStringLiteral("Plain")));
  const FontLibrary elsewhere(manifest, emptyDir.path());
  EXPECT_EQ(elsewhere.missing(), QStringList{emptyDir.filePath(QStringLiteral("vera/Vera.ttf"))});
  EXPECT_FALSE(elsewhere.has(QStringLiteral("Plain")));
  const FontLibrary besideManifest(manifest);
  EXPECT_EQ(besideManifest.missing(), QStringList{manifestDir.filePath(QStringLiteral("vera/Vera.ttf"))});

  const QByteArray saved = qgetenv("PHOTODECO_FONT_DIR");
  const bool wasSet = qEnvironmentVariableIsSet("PHOTODECO_FONT_DIR");
  qputenv("PHOTODECO_FONT_DIR", fontDir.path().toLocal8Bit());
  EXPECT_EQ(FontLibrary::defaultFontDir(), fontDir.path());
  qunsetenv("PHOTODECO_FONT_DIR");
  EXPECT_TRUE(FontLibrary::defaultFontDir().endsWith(QStringLiteral("share/photodeco/fonts")))
      << FontLibrary::defaultFontDir().toStdString();
  if (wasSet) qputenv("PHOTODECO_FONT_DIR", saved);
}
