// The gradient glow panel's layout: every control inside the sheet and clear of the slider's
// band, the bar's points (even at the bar's right end) clear of the other controls.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "gradglow_fixture.h"
#include "stage/kit/PushButton.h"
#include "stage/text/TextField.h"

TEST(GradientGlowPanel, ControlsFitTheSheetAndDoNotOverlap) {
  GlowApp e;
  e.text(QStringLiteral("Look"), true);
  GradientGlowTool& t = e.openGradientGlow();
  stage::Node* sheet = t.panelSheet;
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->name(), QStringLiteral("panel_le"));
  EXPECT_EQ(sheet->y(), 900);
  EXPECT_EQ(t.bar.barNode->x(), 20);
  EXPECT_EQ(t.bar.barNode->y(), 100);
  e.addPoint(505, swatch::kBlue);  // a point at the right end with its swatch
  e.addPoint(0, swatch::kRed);
  e.tapPanel(QStringLiteral("alpha_btn"));
  ASSERT_NE(t.bar.transparencyCaption, nullptr);
  if (const char* shot = std::getenv("PHOTODECO_SHOT")) e.app.render().save(QString::fromLocal8Bit(shot));

  std::vector<std::pair<QString, QRectF>> boxes;
  boxes.emplace_back("remove_btn", t.closeButton->getBounds(sheet));
  boxes.emplace_back("paste_btn", t.pasteButton->getBounds(sheet));
  boxes.emplace_back("alpha_btn", t.transparencyButton->getBounds(sheet));
  boxes.emplace_back("toggle7_btn", t.targetSwitch->getBounds(sheet));
  boxes.emplace_back("toggle7_txt", t.targetCaption->getBounds(sheet));
  boxes.emplace_back("toggle_btn", t.innerOuterSwitch->getBounds(sheet));
  boxes.emplace_back("cp1", e.textStyle().colorPicker->getBounds(sheet));
  boxes.emplace_back("bar_sp", t.bar.barNode->getBounds(sheet));
  boxes.emplace_back("f_txt", t.directionCaption->getBounds(sheet));
  for (auto* b : t.blurGroup->buttons()) boxes.emplace_back(b->label(), b->getBounds(sheet));
  EXPECT_LE(t.directionCaption->textWidth(), t.directionCaption->width());
  EXPECT_LE(t.hintText->textHeight(), t.hintText->height());
  EXPECT_LE(t.bar.transparencyCaption->textWidth(), t.bar.transparencyCaption->width());
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const QRectF& a = boxes[i].second;
    EXPECT_TRUE(QRectF(-3, -3, 726, 300).contains(a)) << boxes[i].first.toStdString();
    for (std::size_t j = i + 1; j < boxes.size(); ++j) {
      EXPECT_FALSE(a.intersects(boxes[j].second))
          << boxes[i].first.toStdString() << " over " << boxes[j].first.toStdString();
    }
  }
  // The hint and the transparency caption share the corner left of the slider's track.
  EXPECT_LT(t.hintText->getBounds(sheet).right(), PanelSlider::kTrackX - 14);
  EXPECT_LT(t.bar.transparencyCaption->getBounds(&e.m).right(), PanelSlider::kTrackX - 14);
}
