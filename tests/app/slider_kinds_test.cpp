// The slider kinds: how a knob position becomes the reported name and value.
#include <gtest/gtest.h>

#include <cmath>

#include "app/controls/PanelSlider.h"

namespace {

struct Case {
  unsigned kind;
  double x;
  const char* name;
  double value;
};

TEST(SliderKinds, ValuesAtTheTrackEndsAndInBetween) {
  const Case cases[] = {
      // at the right end
      {1, 650, "penWidth", 30},
      {2, 650, "penAlpha", 1},
      {3, 650, "eraseWidth", 30},
      {12, 650, "angle", 360},
      {16, 650, "axis_X", 360},
      {30, 650, "mosaicW", 100},
      {31, 650, "block", 30},
      {32, 650, "touch", 200},
      {33, 650, "fieldOfView", 180},
      {34, 650, "size_btn", 90},
      {102, 650, "scale", 5},
      {103, 650, "skewX", 75},
      {104, 650, "skewY", 75},
      {19, 650, "box_r", 100},
      {23, 650, "start_line", 200},
      // at the left end
      {1, 200, "penWidth", 0},
      {2, 200, "penAlpha", 0},
      {12, 200, "angle", 0},
      {30, 200, "mosaicW", 0},
      {102, 200, "scale", 1},
      {103, 200, "skewX", -75},
      // the blur widths and the distance measure from one pixel left of the track
      {9, 200, "blurX", 1.0 / 45},
      {10, 200, "blurY", 1.0 / 45},
      {11, 650, "distance", 451.0 / 45},
      // whole kinds are floored
      {30, 244, "mosaicW", 9},
      {12, 201, "angle", 0},
      // a knob placed outside the track by its owner reports the formula's value
      {18, 170, "box_w", -30.0 * 50 / 450},
      {4, 425, "bg_alpha", 0.5},
      {14, 350, "l_spacing", 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " at " << c.x);
    const auto r = PanelSlider::valueAt(c.kind, c.x);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->name.toStdString(), c.name);
    EXPECT_NEAR(r->value, c.value, 1e-9);
  }
}

TEST(SliderKinds, KindsNotInTheTableReportNothing) {
  for (unsigned kind : {0u, 7u, 13u, 20u, 35u, 101u, 105u})
    EXPECT_FALSE(PanelSlider::valueAt(kind, 400).has_value()) << kind;
}

}  // namespace
