/*
 * Opens the pen, the drawing pen and the eraser in turn and saves a picture of each for a person
 * to look at; no picture is compared.
 */
#include <gtest/gtest.h>

#include "app/pens_fixture.h"

namespace {

TEST(PensPanel, RenderForLooking) {
  PenApp p;
  p.openPen();
  p.tapIn(*p.m.tool8, QStringLiteral("size_myText"));
  p.app.render().save("/tmp/pens/pen1.png");
  p.m.tool8->remove1();
  p.openDrawingPen();
  p.tapIn(*p.m.tool39, QStringLiteral("touch_btn"));
  p.app.render().save("/tmp/pens/pen2.png");
  p.m.tool39->remove1();
  p.tapEraser();
  p.app.advance(1000);
  p.app.render().save("/tmp/pens/eraser.png");
}

}  // namespace
