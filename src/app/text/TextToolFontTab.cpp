// The text panel's font tab: the 30 families written in themselves on three pages, the
// highlight over the family picked last, the pick and the page swipes.
#include <algorithm>

#include "app/editor/Editor.h"
#include "app/text/FontGrid.h"
#include "app/text/TextTool.h"
#include "app/text/CurrentTextStyle.h"
#include "stage/display/Container.h"
#include "stage/text/Markup.h"
#include "stage/text/TextField.h"

namespace {

const QString kChooseFirst = QStringLiteral("Please choose text \n you choose image");
const QString kSwipeHint = QStringLiteral("You can swip panel ");
constexpr double kHighlightW = 150, kHighlightH = 100;
// The limits leave a margin of 2 on each side inside the 150 x 100 highlight.
constexpr double kCaptionMaxW = 146, kCaptionMaxH = 96;

stage::StyleSheet captionSheet(CurrentTextStyle& style, FontGrid::CaptionSheet kind, const QString& family) {
  switch (kind) {
    case FontGrid::CaptionSheet::Small: return style.smallCaptionSheet(family);
    case FontGrid::CaptionSheet::Centred: return style.centredCaptionSheet(family);
    case FontGrid::CaptionSheet::Medium: return style.mediumCaptionSheet(family);
    case FontGrid::CaptionSheet::Narrow: return style.narrowCaptionSheet(family);
  }
  // Reached only by a value outside the listed kinds; the caption then gets an empty sheet.
  return {};
}

}  // namespace

// Needs fontTab, so buildPanel calls it after the tabs are made. The tab owns what is added here;
// fontHighlight just points into it, and closePanel sets it to null.
void TextTool::buildFontTab() {
  if (!editor || !fontTab || !editor->textStyle) return;
  CurrentTextStyle& style = *editor->textStyle;

  auto highlight = std::make_unique<stage::Shape>(QStringLiteral("back_shape"));
  highlight->graphics().beginFill(0xFFFF00);
  highlight->graphics().drawRoundRect(0, 0, kHighlightW, kHighlightH, 20, 20);
  highlight->graphics().endFill();
  highlight->setPosition(50, 0);
  // Added before the captions, so the yellow plate lies beneath the letters.
  fontHighlight = fontTab->add(std::move(highlight));

  for (const FontGrid::Cell& cell : FontGrid::cells()) {
    const QString family = QString::fromUtf8(cell.captionFamily);
    auto caption = std::make_unique<stage::TextField>(QStringLiteral("font_txt"));
    // Presses pass through to the tab, and onFontTabPress finds the cell from the position.
    caption->setMouseEnabled(false);
    caption->setSelectable(false);
    caption->setType(stage::TextFieldType::Dynamic);
    caption->setEmbedFonts(true);
    caption->setMultiline(true);
    caption->setWordWrap(false);
    caption->setAutoSize(stage::AutoSize::Left);
    caption->setStyleSheet(captionSheet(style, cell.sheet, family));
    caption->setHtmlText(QStringLiteral("<div>") + stage::escapeMarkup(QString::fromUtf8(cell.caption)) +
                         QStringLiteral("</div>"));
    // Each caption stands in the middle of the box its highlight covers; a long one is
    // scaled down (keeping its letters' shape) to fit that box.
    if (caption->width() > kCaptionMaxW || caption->height() > kCaptionMaxH) {
      // The smaller ratio wins, so both sides fit: a 292 x 80 caption gives min(0.5, 1.2) = 0.5
      // and becomes 146 x 40.
      const double scale = std::min(kCaptionMaxW / caption->width(), kCaptionMaxH / caption->height());
      caption->setScaleX(scale);
      caption->setScaleY(scale);
    }
    // Measured again after the scaling: a 146 x 40 caption is set in by 2 and 30 from its cell's
    // corner.
    const double w = caption->width(), h = caption->height();
    caption->setPosition(cell.highlight.x() + (kHighlightW - w) / 2, cell.highlight.y() + (kHighlightH - h) / 2);
    caption->setCached(true);
    fontTab->add(std::move(caption));
  }
}

// Runs before the panel's own handler and lets the press go on to it. There a press on a cell just
// takes open sliders down, as the tab's name matches no control.
void TextTool::onFontTabPress(stage::Event& e) {
  if (!editor || !fontTab) return;
  if (!editor->selectedObject) {
    editor->status(kChooseFirst, 0xFF0000);
    return;
  }
  // Tab coordinates take the swipe offset out, so the cells keep their places whichever page is
  // showing.
  const QPointF local = fontTab->globalToLocal(e.stagePos);
  const int index = FontGrid::cellAt(local);
  if (index < 0) return;  // the ear: the panel's dispatcher handles it
  editor->status(kSwipeHint, 0xFFFF00);
  const FontGrid::Cell& cell = FontGrid::cells()[std::size_t(index)];
  if (CurrentTextStyle* style = editor->textStyle.get()) {
    // The family applied is pickedFamily, kept apart from the captionFamily the caption is drawn
    // in.
    style->currentStyle.fontFamily = QString::fromUtf8(cell.pickedFamily);
    if (fontHighlight) fontHighlight->setPosition(cell.highlight.x(), cell.highlight.y());
    style->applyToSelectedText();
  }
}

void TextTool::onSwipe(int offsetX) {
  // A panel without children would make the index of the topmost one -1.
  if (!editor || !panelSheet || !fontTab || panelSheet->numChildren() == 0) return;
  // Pages move only while the font tab lies on top of the panel.
  if (panelSheet->at(panelSheet->numChildren() - 1) != fontTab) return;
  const FontGrid::Swipe s = FontGrid::swipe(fontTab->x(), offsetX);
  fontTab->setX(s.x);
  if (s.status == FontGrid::Swipe::Status::Emptied) editor->status(QString());
  // Yellow recolours the message already shown; its words stay.
  if (s.status == FontGrid::Swipe::Status::Yellow && editor->statusLine) editor->status(editor->statusLine->text(), 0xFFFF00);
}
