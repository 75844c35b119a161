// The text panel's font tab: the 30 families written in themselves on three pages, the
// highlight over the family picked last, the pick and the page swipes.
#include <algorithm>

#include "app/Main.h"
#include "app/tools/FontGrid.h"
#include "app/tools/Letter.h"
#include "app/tools/Setting.h"
#include "stage/display/Container.h"
#include "stage/text/Markup.h"
#include "stage/text/TextField.h"

namespace {

const QString kChooseFirst = QStringLiteral("Please choose text \n you choose image");
const QString kSwipeHint = QStringLiteral("You can swip panel ");
constexpr double kHighlightW = 150, kHighlightH = 100;
constexpr double kCaptionMaxW = 146, kCaptionMaxH = 96;

stage::StyleSheet captionSheet(Setting& s, FontGrid::CaptionSheet kind, const QString& family) {
  switch (kind) {
    case FontGrid::CaptionSheet::Small: return s.textStyleFunc(family);
    case FontGrid::CaptionSheet::Centred: return s.textStyle_1_Func(family);
    case FontGrid::CaptionSheet::Medium: return s.textStyle_2_Func(family);
    case FontGrid::CaptionSheet::Narrow: return s.textStyle_3_Func(family);
  }
  return {};
}

}  // namespace

void Letter::fontTab() {
  if (!mc || !tab3_sp || !mc->settingClass) return;
  Setting& setting = *mc->settingClass;

  auto highlight = std::make_unique<stage::Shape>(QStringLiteral("back_shape"));
  highlight->graphics().beginFill(0xFFFF00);
  highlight->graphics().drawRoundRect(0, 0, kHighlightW, kHighlightH, 20, 20);
  highlight->graphics().endFill();
  highlight->setPosition(50, 0);
  back_shape = tab3_sp->add(std::move(highlight));

  for (const FontGrid::Cell& cell : FontGrid::cells()) {
    const QString family = QString::fromUtf8(cell.captionFamily);
    auto caption = std::make_unique<stage::TextField>(QStringLiteral("font_txt"));
    caption->setMouseEnabled(false);
    caption->setSelectable(false);
    caption->setType(stage::TextFieldType::Dynamic);
    caption->setEmbedFonts(true);
    caption->setMultiline(true);
    caption->setWordWrap(false);
    caption->setAutoSize(stage::AutoSize::Left);
    caption->setStyleSheet(captionSheet(setting, cell.sheet, family));
    caption->setHtmlText(QStringLiteral("<div>") + stage::escapeMarkup(QString::fromUtf8(cell.caption)) +
                         QStringLiteral("</div>"));
    // Each caption stands in the middle of the box its highlight covers; a long one is
    // scaled down (keeping its letters' shape) to fit that box.
    if (caption->width() > kCaptionMaxW || caption->height() > kCaptionMaxH) {
      const double scale = std::min(kCaptionMaxW / caption->width(), kCaptionMaxH / caption->height());
      caption->setScaleX(scale);
      caption->setScaleY(scale);
    }
    const double w = caption->width(), h = caption->height();
    caption->setPosition(cell.highlight.x() + (kHighlightW - w) / 2, cell.highlight.y() + (kHighlightH - h) / 2);
    caption->setCached(true);
    tab3_sp->add(std::move(caption));
  }
}

void Letter::switchFont(stage::Event& e) {
  if (!mc || !tab3_sp) return;
  if (!mc->currentSP) {
    mc->status(kChooseFirst, 0xFF0000);
    return;
  }
  const QPointF local = tab3_sp->globalToLocal(e.stagePos);
  const int index = FontGrid::cellAt(local);
  if (index < 0) return;  // the ear: the panel's dispatcher handles it
  mc->status(kSwipeHint, 0xFFFF00);
  const FontGrid::Cell& cell = FontGrid::cells()[std::size_t(index)];
  if (Setting* setting = mc->settingClass.get()) {
    setting->normalStyle.fontFamily = QString::fromUtf8(cell.pickedFamily);
    if (back_shape) back_shape->setPosition(cell.highlight.x(), cell.highlight.y());
    setting->selectedFont();
  }
}

void Letter::onSwipe(int offsetX) {
  if (!mc || !panel_sp || !tab3_sp || panel_sp->numChildren() == 0) return;
  // Pages move only while the font tab lies on top of the panel.
  if (panel_sp->at(panel_sp->numChildren() - 1) != tab3_sp) return;
  const FontGrid::Swipe s = FontGrid::swipe(tab3_sp->x(), offsetX);
  tab3_sp->setX(s.x);
  if (s.status == FontGrid::Swipe::Status::Emptied) mc->status(QString());
  if (s.status == FontGrid::Swipe::Status::Yellow && mc->a_txt) mc->status(mc->a_txt->text(), 0xFFFF00);
}
