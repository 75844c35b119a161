#pragma once
// The text-box defaults: padding, corner ellipse and outline width of a text's background
// box, and the current text colour. Shared by the whole process, never saved.
#include <cstdint>

class Setting1 {
 public:
  static inline double bg_num = 20;              // padding: added once to width and height
  static inline double round_num = 20;           // corner ellipse width and height
  static inline double line_thickness = 2;       // box outline width, px
  static inline std::uint32_t color = 0x111111;  // current text colour, 24-bit RGB

  // The start values again (tests start from them).
  static void reset() {
    bg_num = 20;
    round_num = 20;
    line_thickness = 2;
    color = 0x111111;
  }
};
