/*
 * Builds the tall help sheet once, in the constructor, from a JSON file holding layout numbers,
 * texts and icon names. layOut works downwards with a single running y, which each text field
 * advances by its measured height, and turns the title and each section into a child container.
 * The background and the rules are drawn last, because their extent is known only after the text.
 * height_ ties the steps together: layOut sets it at its very end, so a height still at zero tells
 * the constructor to draw the plain placeholder.
 */
#include "app/editor/HelpPage.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <vector>

#include "app/controls/Art.h"
#include "stage/text/TextField.h"

namespace {

// Taller than the 1280 page that showHelp draws, so the placeholder has something to scroll.
constexpr double kPlaceholderHeight = 2600;

// Expects a string of hex digits without a leading #: "E6EBF2" gives 0xE6EBF2. A missing value, a
// JSON number or a string that does not parse gives the fallback.
std::uint32_t hexColour(const QJsonValue& v, std::uint32_t fallback) {
  bool ok = false;
  const std::uint32_t c = v.toString().toUInt(&ok, 16);
  return ok ? c : fallback;
}

// A style missing from the layout arrives as an empty object and gives 24-point, dark grey,
// regular text with no leading.
stage::TextFormat formatOf(const QJsonObject& style) {
  stage::TextFormat f;
  f.fontSize = style.value(QStringLiteral("size")).toDouble(24);
  f.color = hexColour(style.value(QStringLiteral("color")), 0x333333);
  f.bold = style.value(QStringLiteral("bold")).toBool();
  f.leading = style.value(QStringLiteral("leading")).toDouble();
  return f;
}

}  // namespace

HelpPage::HelpPage(const QString& path) : stage::Container(QStringLiteral("UnderText")) {
  if (QFileInfo::exists(path)) layOut(path);
  if (height_ <= 0) placeholder();
}

QString HelpPage::defaultPath() { return QStringLiteral(":/photodeco/help/help.json"); }

void HelpPage::placeholder() {
  removeAll();
  graphics().clear();
  graphics().beginFill(0xF4F4F4);
  graphics().drawRect(0, 0, 720, kPlaceholderHeight);
  graphics().endFill();
  height_ = kPlaceholderHeight;
}

void HelpPage::layOut(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return;
  // Malformed JSON yields an empty object, so it ends at the empty-sections return below with
  // height_ still 0.
  const QJsonObject help = QJsonDocument::fromJson(file.readAll()).object();
  const QJsonObject layout = help.value(QStringLiteral("layout")).toObject();
  const QJsonArray sections = help.value(QStringLiteral("sections")).toArray();
  if (sections.isEmpty()) return;

  const double width = layout.value(QStringLiteral("width")).toDouble(720);
  const double left = layout.value(QStringLiteral("left")).toDouble(30);
  const double textLeft = layout.value(QStringLiteral("textLeft")).toDouble(110);
  const double column = layout.value(QStringLiteral("column")).toDouble(660);
  const double iconScale = layout.value(QStringLiteral("iconScale")).toDouble(0.7);
  const double sectionGap = layout.value(QStringLiteral("sectionGap")).toDouble(34);
  const double languageGap = layout.value(QStringLiteral("languageGap")).toDouble(10);
  const std::uint32_t ruleColour = hexColour(layout.value(QStringLiteral("ruleColor")), 0xE6EBF2);

  // The next free line in the sheet's coordinates. Both lambdas hold it by reference: block reads
  // it, text moves it.
  double y = layout.value(QStringLiteral("top")).toDouble(110);
  int fieldCount = 0;
  // Each block (the title, each section) is its own cached layer, so a drag moves ready
  // pixels and the blocks off the screen are not drawn at all. Within a block, one wrapped
  // field per paragraph takes the height of its own text.
  auto block = [&](const QString& name) {
    auto b = std::make_unique<stage::Container>(name);
    b->setPosition(0, y);
    // With the mouse off for the block and its children, a press goes to the sheet itself, which
    // carries the drag listeners.
    b->setMouseEnabled(false);
    b->setMouseChildren(false);
    b->setCached(true);
    return b;
  };
  auto text = [&](stage::Container& into, const QString& s, const QString& style, double x, double w) {
    auto field = std::make_unique<stage::TextField>(QStringLiteral("help_txt%1").arg(fieldCount++));
    field->setDefaultTextFormat(formatOf(layout.value(style).toObject()));
    field->setWordWrap(true);
    field->setMultiline(true);
    field->setSelectable(false);
    // The 10 is only a starting height. The width, format and text must all be in place before
    // fieldHeight is read, because y moves on by that result.
    field->setSize(w, 10);
    field->setAutoSize(stage::AutoSize::Left);
    field->setText(s);
    // y counts from the top of the sheet but the field sits inside its block: with the block at
    // 300 and y at 340, the field goes to 40.
    field->setPosition(x, y - into.y());
    y += field->fieldHeight();
    into.add(std::move(field));
  };
  std::vector<double> rules;

  QStringList languages;
  for (const QJsonValue& v : help.value(QStringLiteral("languages")).toArray()) languages << v.toString();
  if (languages.isEmpty()) languages = {QStringLiteral("en"), QStringLiteral("ja")};

  const QJsonObject title = help.value(QStringLiteral("title")).toObject();
  QStringList titles;
  for (const QString& lang : languages) titles << title.value(lang).toString();
  auto head = block(QStringLiteral("title"));
  text(*head, titles.join(QStringLiteral("  /  ")), QStringLiteral("title"), left, column);
  add(std::move(head));
  y += sectionGap;

  // Makes the indented text end at the same right edge as the title: with the defaults 660 - 110 +
  // 30 = 580, and 110 + 580 equals 30 + 660.
  const double bodyWidth = column - textLeft + left;
  int sectionCount = 0;
  for (const QJsonValue& v : sections) {
    const QJsonObject sec = v.toObject();
    const double top = y;
    auto part = block(QStringLiteral("section%1").arg(sectionCount++));
    const QString icon = QFileInfo(sec.value(QStringLiteral("icon")).toString()).completeBaseName();
    if (!icon.isEmpty() && Art::exists(icon)) {
      auto art = Art::make(icon, QStringLiteral("icon_") + icon, QRectF(), 0xCCCCCC,
                           sec.value(QStringLiteral("iconFrame")).toInt(1));
      const QRectF b = art->localBounds();
      // Fits the longer side into 100 before iconScale and never enlarges. A 200 by 100 icon gets
      // 0.7 * 0.5 = 0.35 and shows as 70 by 35; a 50 by 50 one gets 0.7. The 1.0 inside max avoids
      // dividing by zero for empty bounds.
      const double s = iconScale * std::min(1.0, 100.0 / std::max({b.width(), b.height(), 1.0}));
      art->setScaleX(s);
      art->setScaleY(s);
      // Subtracting the scaled bounds origin puts the visible edge at the left margin and the
      // block's top, even when the art does not start at its own 0, 0.
      art->setPosition(left - b.x() * s, -b.y() * s);
      part->add(std::move(art));
    }
    for (const QString& lang : languages) {
      const QJsonObject t = sec.value(lang).toObject();
      // A language the section lacks takes no room, not even the gap.
      if (t.isEmpty()) continue;
      text(*part, t.value(QStringLiteral("title")).toString(), QStringLiteral("heading"), textLeft, bodyWidth);
      text(*part, t.value(QStringLiteral("body")).toString(),
           lang == QLatin1String("ja") ? QStringLiteral("bodyJa") : QStringLiteral("body"), textLeft, bodyWidth);
      y += languageGap;
    }
    add(std::move(part));
    // A section is at least as tall as the space for its icon, so short text cannot pull the next
    // one over it. With the defaults, a top of 200 and text ending at 240 give max(240, 270) + 17
    // = 287 for the rule, and the next section starts at 304.
    y = std::max(y, top + 100 * iconScale) + sectionGap / 2;
    rules.push_back(y);
    y += sectionGap / 2;
  }
  height_ = y + 40;

  // The white sheet under the text, so a press anywhere on the content takes the drag.
  auto& g = graphics();
  g.beginFill(hexColour(layout.value(QStringLiteral("background")), 0xFFFFFF));
  g.drawRect(0, 0, width, height_);
  g.endFill();
  // Drawn after the background, which would otherwise cover them; this is why their positions were
  // collected first.
  for (double at : rules) {
    g.beginFill(ruleColour);
    g.drawRect(left, at, column, 2);
    g.endFill();
  }
}
