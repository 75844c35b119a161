#pragma once
// The text-box defaults: padding, corner ellipse and outline width of a text's background
// box, and the current text colour. Shared by the whole process, never saved.
#include <cstdint>

class TextBoxDefaults {
 public:
  static inline double padding = 20;                 // padding: added once to width and height
  static inline double cornerEllipse = 20;           // corner ellipse width and height
  static inline double outlineWidth = 2;             // box outline width, px
  static inline std::uint32_t textColor = 0x111111;  // current text colour, 24-bit RGB

  // The start values again (tests start from them).
  static void reset() {
    padding = 20;
    cornerEllipse = 20;
    outlineWidth = 2;
    textColor = 0x111111;
  }
};
