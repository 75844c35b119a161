/*
 * Prepares two frame looks, from the art when it loads and otherwise from drawn shapes, and lays
 * one caption under both. The constructor does all the work and ends on frame 1, so the first
 * flip() shows frame 2.
 */
#include "app/controls/TwoStateSwitch.h"

#include "app/controls/Art.h"
#include "stage/text/TextField.h"

namespace {

constexpr double kWidth = 176, kHeight = 84;

// A plain pill and knob for a missing art file, so that the two states still read.
void placeholderFrame(stage::Clip& clip, int frame) {
  clip.setFrameDraw(
      frame,
      [frame](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0x33, 0x33, 0x33), 2));
        p.setBrush(frame == 1 ? QColor(0x55, 0x66, 0x77) : QColor(0xFF, 0x99, 0x33));
        p.drawRoundedRect(QRectF(4, 4, kWidth - 8, 46), 23, 23);
        p.setBrush(Qt::white);
        // The knob spans x 126 to 164 in frame 1 and 8 to 46 in frame 2, within a pill from 4 to
        // 172.
        p.drawEllipse(QRectF(frame == 1 ? kWidth - 50 : 8, 8, 38, 38));
      },
      QRectF(0, 0, kWidth, kHeight));
}

}  // namespace

TwoStateSwitch::TwoStateSwitch(const QString& name, const QString& caption) : stage::Clip(2) {
  setName(name);
  bool fromArt = false;
  const QString path = Art::path(QStringLiteral("ToggleI"));
  if (auto probe = Art::exists(QStringLiteral("ToggleI")) ? stage::Clip::fromSvg(path) : nullptr) {
    for (int f = 1; f <= 2 && f <= probe->totalFrames(); ++f) {
      // Each frame takes ownership of its content, so each gets a clip loaded anew; the probe only
      // tells the frame count.
      auto look = stage::Clip::fromSvg(path);
      if (!look) break;
      look->gotoAndStop(f);
      setFrameContent(f, std::move(look));
      fromArt = true;
    }
  }
  // Placeholders are drawn only when the art supplied no frame at all.
  if (!fromArt) {
    placeholderFrame(*this, 1);
    placeholderFrame(*this, 2);
  }
  auto text = std::make_unique<stage::TextField>(QStringLiteral("caption_txt"));
  text->setSize(kWidth, 30);
  // Starts below the pill, which ends at y 50, and fills the height down to 84.
  text->setPosition(0, 54);
  stage::TextFormat f;
  f.fontSize = 15;
  f.color = 0x333333;
  f.align = stage::TextAlign::Center;
  text->setDefaultTextFormat(f);
  text->setText(caption);
  text->setSelectable(false);
  text->setMouseEnabled(false);
  // The clip owns the field; caption_ only points to it.
  caption_ = add(std::move(text));
  gotoAndStop(1);
}
