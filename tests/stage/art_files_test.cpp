// The art and help files the app loads: every piece in assets/art/index.json loads as a
// clip with the listed frames, every frame keeps the piece's bounds and draws something,
// and the help content names only art that exists and covers every tool in both languages.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include "stage/Stage.h"
#include "stage/display/Clip.h"

namespace {

const QString kRoot = QStringLiteral(PHOTODECO_SOURCE_DIR);

QJsonObject readJson(const QString& relative) {
  QFile f(kRoot + "/" + relative);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QJsonDocument::fromJson(f.readAll()).object();
}

// Tool numbers that have a tool (the others have no button).
const QSet<int> kTools = {1,  2,  3,  4,  5,  6,  7,  8,  14, 16, 17, 18, 19, 20, 22,
                          24, 25, 26, 27, 28, 30, 32, 33, 34, 35, 36, 38, 39, 50, 51};

int opaquePixels(const QImage& img) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) n += qAlpha(img.pixel(x, y)) > 0;
  return n;
}

}  // namespace

TEST(ArtFiles, EveryPieceLoadsWithItsFramesAndBounds) {
  const QJsonArray pieces = readJson("assets/art/index.json").value("pieces").toArray();
  ASSERT_FALSE(pieces.isEmpty());
  QSet<QString> listed;
  for (const QJsonValue& v : pieces) {
    const QJsonObject piece = v.toObject();
    const QString name = piece.value("name").toString();
    SCOPED_TRACE(name.toStdString());
    listed.insert(QFileInfo(piece.value("file").toString()).fileName());
    auto clip = stage::Clip::fromSvg(kRoot + "/" + piece.value("file").toString());
    ASSERT_TRUE(clip);
    clip->stop();
    ASSERT_EQ(clip->totalFrames(), piece.value("frames").toInt());
    const QJsonArray size = piece.value("size").toArray();
    const QRectF box(0, 0, size.at(0).toDouble(), size.at(1).toDouble());
    stage::Stage stage;
    stage::Clip* c = stage.add(std::move(clip));
    for (int f = 1; f <= c->totalFrames(); ++f) {
      c->gotoAndStop(f);
      EXPECT_EQ(c->localBounds(), box) << "frame " << f;
      EXPECT_GT(opaquePixels(stage.renderToImage()), 0) << "frame " << f;
    }
  }
  for (const QString& file : QDir(kRoot + "/assets/art").entryList({"*.svg"}, QDir::Files))
    EXPECT_TRUE(listed.contains(file)) << file.toStdString() << " is not in the index";
}

TEST(ArtFiles, EveryToolHasAButtonAndTheDrawerCoversTheGrid) {
  QMap<int, QJsonObject> buttons;
  QJsonObject drawer;
  for (const QJsonValue& v : readJson("assets/art/index.json").value("pieces").toArray()) {
    const QJsonObject piece = v.toObject();
    if (piece.contains("tool")) buttons[piece.value("tool").toInt()] = piece;
    if (piece.value("name").toString() == "Drawer") drawer = piece;
  }
  EXPECT_EQ(QSet<int>(buttons.keyBegin(), buttons.keyEnd()), kTools);
  for (const QJsonObject& b : buttons) {
    EXPECT_EQ(b.value("size").toArray(), QJsonArray({80, 100}));
    EXPECT_FALSE(b.value("clip").toString().isEmpty());
  }
  EXPECT_EQ(buttons[5].value("frames").toInt(), 16);  // the eraser's switch-on run
  // The drawer node lies at the screen origin; its art must hold every cell (80 x 100 from
  // (80, 195) to (640, 995), the cover reaching 5 px above a cell's top).
  const QJsonArray off = drawer.value("offset").toArray(), size = drawer.value("size").toArray();
  const QRectF art(off.at(0).toDouble(), off.at(1).toDouble(), size.at(0).toDouble(), size.at(1).toDouble());
  EXPECT_TRUE(art.contains(QRectF(80, 195, 560, 800)));
}

TEST(ArtFiles, HelpCoversEveryToolInBothLanguages) {
  QMap<QString, int> frames;
  for (const QJsonValue& v : readJson("assets/art/index.json").value("pieces").toArray())
    frames[v.toObject().value("file").toString()] = v.toObject().value("frames").toInt();
  const QJsonArray sections = readJson("assets/help/help.json").value("sections").toArray();
  ASSERT_FALSE(sections.isEmpty());
  QSet<int> tools;
  for (const QJsonValue& v : sections) {
    const QJsonObject s = v.toObject();
    const QString icon = s.value("icon").toString();
    SCOPED_TRACE(icon.toStdString());
    ASSERT_TRUE(frames.contains(icon));
    EXPECT_LE(s.value("iconFrame").toInt(1), frames[icon]);
    for (const char* lang : {"en", "ja"}) {
      EXPECT_FALSE(s.value(lang).toObject().value("title").toString().isEmpty()) << lang;
      EXPECT_FALSE(s.value(lang).toObject().value("body").toString().isEmpty()) << lang;
    }
    if (s.contains("tool")) tools.insert(s.value("tool").toInt());
  }
  EXPECT_EQ(tools, kTools);
}
