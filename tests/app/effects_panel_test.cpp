// The effect panels' layout: every control inside the sheet and above the slider's band,
// captions within their plates, and no two controls over each other.
#include <gtest/gtest.h>

#include <vector>

#include "app/controls/LabelButton.h"
#include "effects_fixture.h"
#include "stage/kit/PushButton.h"
#include "stage/kit/RadioButton.h"
#include "stage/kit/RadioGroup.h"
#include "stage/text/TextField.h"

// Opens one effect panel per tool over a fresh text and gathers the bounds of its controls in the
// sheet's own coordinates, then compares them pairwise. The list follows what the panel has: the
// inner/outer switch is optional, and a panel without a swatch cover contributes its colour picker
// and caption instead of the role buttons. A new EffectApp per tool keeps a panel or selection
// from carrying over to the next pass.
TEST(EffectPanel, ControlsFitTheSheetAndDoNotOverlap) {
  for (int n : {22, 24, 25, 26, 27}) {
    SCOPED_TRACE(n);
    EffectApp e;
    e.text(QStringLiteral("Look"), true);
    EffectTool& t = e.open(n);
    stage::Node* sheet = t.panelSheet;
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->name(), QStringLiteral("panel_le"));
    EXPECT_EQ(sheet->y(), 900);
    EXPECT_EQ(t.closeButton->getBounds(sheet), QRectF(-2.5, -2.5, 85, 85));
    EXPECT_EQ(t.pasteButton->label(), QStringLiteral("paste"));

    std::vector<std::pair<QString, QRectF>> boxes;
    boxes.emplace_back("remove_btn", t.closeButton->getBounds(sheet));
    boxes.emplace_back("paste_btn", t.pasteButton->getBounds(sheet));
    boxes.emplace_back("toggle7_btn", t.targetSwitch->getBounds(sheet));
    if (t.innerOuterSwitch) boxes.emplace_back("toggle_btn", t.innerOuterSwitch->getBounds(sheet));
    if (t.swatchCover) {
      boxes.emplace_back("hide_shape", t.swatchCover->getBounds(sheet));
      for (stage::RadioButton* b : t.colorRoleGroup->buttons()) boxes.emplace_back(b->label(), b->getBounds(sheet));
    } else if (stage::Node* picker = e.textStyle().colorPicker) {
      boxes.emplace_back("cp1", picker->getBounds(sheet));
      boxes.emplace_back("color_txt", sheet->byName(QStringLiteral("color_txt"))->getBounds(sheet));
    }
    for (const auto& [key, label] : t.labels) {
      const QRectF plate = label->plateShape->getBounds(sheet);
      boxes.emplace_back(key, plate);
      EXPECT_LE(label->captionField->textWidth(), plate.width()) << key.toStdString();
    }
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      const QRectF& a = boxes[i].second;
      // The margin of 3 lets in the close button, whose bounds start at -2.5; the lower limit is
      // -3 + 300 = 297 in sheet coordinates.
      EXPECT_TRUE(QRectF(-3, -3, 726, 300).contains(a)) << boxes[i].first.toStdString();
      // Starting at i + 1 compares a pair once. QRectF::intersects is false for rectangles that
      // merely share an edge, so controls may touch.
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        EXPECT_FALSE(a.intersects(boxes[j].second))
            << boxes[i].first.toStdString() << " over " << boxes[j].first.toStdString();
      }
    }
  }
}
