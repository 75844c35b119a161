// The label button and the tool-panel sheet with its close square.
#include <gtest/gtest.h>

#include "stage/text/TextField.h"
#include "app/editor/Editor.h"
#include "app/controls/LabelButton.h"
#include "app/controls/ToolPanel.h"
#include "app/harness/AppHarness.h"
#include "stage/display/Container.h"

namespace {

// The solid fills of a drawing, in order.
std::vector<stage::gfx::SolidFill> fills(const stage::Graphics& g) {
  std::vector<stage::gfx::SolidFill> out;
  // Commands of other kinds make get_if return null and are skipped, so a size of 1 counts fills,
  // not commands.
  for (const auto& c : g.commands())
    if (const auto* f = std::get_if<stage::gfx::SolidFill>(&c)) out.push_back(*f);
  return out;
}

// Puts a white 720 x 1280 container on the editor as the label's owner. Its click listener logs
// the name of the event's target, not its own, so a test can tell which node a tap was credited
// to.
class LabelTest : public ::testing::Test {
 protected:
  LabelTest() {
    auto box = std::make_unique<stage::Container>(QStringLiteral("owner"));
    box->graphics().beginFill(0xFFFFFF);
    box->graphics().drawRect(0, 0, 720, 1280);
    owner = h.editor->add(std::move(box));
    owner->addEventListener(stage::EventType::Click, [this](stage::Event& e) { tapped << e.target->name(); });
  }
  AppHarness h;
  stage::Container* owner = nullptr;
  QStringList tapped;
};

TEST_F(LabelTest, DefaultsPlaceTheFieldOverItsPlate) {
  LabelButton label(QStringLiteral("paste"), owner, QRectF(100, 200, 200, 60));
  ASSERT_TRUE(label.captionField && label.plateShape);
  EXPECT_EQ(label.captionField->name(), "no name");
  EXPECT_EQ(label.captionField->text(), "paste");
  EXPECT_EQ(label.captionField->defaultTextFormat().color, 0x333333u);
  EXPECT_EQ(label.captionField->defaultTextFormat().fontSize, 30);
  EXPECT_EQ(label.captionField->x(), 100);
  EXPECT_EQ(label.captionField->y(), 210);
  // One index higher in the same parent: the caption is painted straight after its plate, with
  // nothing between them.
  EXPECT_EQ(owner->indexOf(label.plateShape) + 1, owner->indexOf(label.captionField));
  const auto plate = fills(label.plateShape->graphics());
  ASSERT_EQ(plate.size(), 1u);
  EXPECT_EQ(plate[0].color, 0x8888FFu);
  EXPECT_DOUBLE_EQ(plate[0].alpha, 0.3);
  EXPECT_EQ(label.plateShape->getBounds(owner).toAlignedRect(), QRect(96, 196, 205, 65));  // grown by the outline
}

TEST_F(LabelTest, NullColoursAreBlack) {
  LabelButton label(QStringLiteral("x"), owner, QRectF(100, 200, 200, 60), 30, QStringLiteral("b"), std::nullopt,
                    std::nullopt);
  EXPECT_EQ(label.captionField->defaultTextFormat().color, 0x000000u);
  const auto plate = fills(label.plateShape->graphics());
  ASSERT_EQ(plate.size(), 1u);
  EXPECT_EQ(plate[0].color, 0x000000u);
  EXPECT_DOUBLE_EQ(plate[0].alpha, 0.3);
  // Black at 0.3 over the owner's white.
  const QColor c = h.render().pixelColor(150, 201);
  // 0.7 x 255 = 178.5 for the blend. Row 201 is on the plate but above the field, which starts at
  // y = 210, so no glyph darkens the pixel.
  EXPECT_NEAR(c.red(), 178, 3);
}

TEST_F(LabelTest, TheOwnerKnowsATapOnTheFieldByItsNameOnly) {
  LabelButton label(QStringLiteral("ok"), owner, QRectF(100, 200, 200, 60), 30, QStringLiteral("ok_btn"));
  h.tap(200, 235);
  h.tap(200, 202);  // on the plate above the field
  // y = 235 falls on the field and gives its name; y = 202 is above the field's top of 210, where
  // the target is the owner and not the plate.
  EXPECT_EQ(tapped, QStringList({"ok_btn", "owner"}));
}

TEST_F(LabelTest, RemoveTwiceIsHarmless) {
  LabelButton label(QStringLiteral("ok"), owner, QRectF(100, 200, 200, 60));
  const int before = owner->numChildren();
  label.remove();
  // Both nodes leave the owner, the plate and the caption; the second call must not take away two
  // more.
  EXPECT_EQ(owner->numChildren(), before - 2);
  label.remove();
  EXPECT_EQ(owner->numChildren(), before - 2);
  EXPECT_EQ(label.captionField, nullptr);
}

TEST(ToolPanelTest, SheetCloseSquareAndTapsByName) {
  AppHarness h;
  int closed = 0;
  QStringList taps;
  auto panel = std::make_unique<ToolPanel>(
      h.editor, [&] { ++closed; }, [&](const QString& name, stage::Event&) { taps << name; });
  stage::Container* sheet = panel->sheet();
  ASSERT_TRUE(sheet);
  EXPECT_EQ(sheet->name(), "panel_le");
  EXPECT_EQ(h.editor->at(h.editor->numChildren() - 1), sheet);
  EXPECT_EQ(sheet->y(), 900);
  EXPECT_EQ(sheet->graphics().bounds(), QRectF(0, 0, 720, 380));
  auto control = std::make_unique<stage::Container>(QStringLiteral("paste_btn"));
  control->graphics().beginFill(0x00FF00);
  // Drawn in the sheet's coordinates: with the sheet at y = 900, rows 100..160 become 1000..1060
  // on the stage, so the tap at (350, 1030) hits the middle.
  control->graphics().drawRect(300, 100, 100, 60);
  sheet->add(std::move(control));

  const QImage shot = h.render();
  EXPECT_EQ(shot.pixel(40, 915), qRgb(0xFF, 0, 0));        // red square
  EXPECT_EQ(shot.pixel(40, 940), qRgb(0xFF, 0xFF, 0xFF));  // the cross's middle

  h.tap(350, 1030);
  EXPECT_EQ(taps, QStringList({"paste_btn"}));
  h.tap(40, 940);  // on the cross
  EXPECT_EQ(closed, 1);

  panel->close();
  EXPECT_FALSE(panel->open());
  EXPECT_EQ(h.editor->byName("panel_le"), nullptr);
  // Closing a closed panel must change nothing, and destroying it afterwards must work too.
  panel->close();
  panel.reset();
}

TEST(ToolPanelTest, TheCloseHandlerMayDropThePanel) {
  AppHarness h;
  std::unique_ptr<ToolPanel> panel;
  // The handler destroys the panel while that panel's own click is being handled, so code that
  // runs after the handler returns must not touch the panel. The pointer is declared first because
  // the lambda captures it by reference.
  panel = std::make_unique<ToolPanel>(h.editor, [&] { panel.reset(); });
  h.tap(20, 920);
  EXPECT_FALSE(panel);
  EXPECT_EQ(h.editor->byName("panel_le"), nullptr);
}

}  // namespace
