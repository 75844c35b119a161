#pragma once
// The character and paragraph format of a run of text: what a style sheet's styles
// resolve to and what a field uses for text set without markup.
#include <QString>
#include <cstdint>
#include <vector>

namespace stage {

enum class TextAlign { Left, Center, Right };

struct TextFormat {
  QString fontFamily;          // app family name; empty = the library's default family
  double fontSize = 12;        // design px
  std::uint32_t color = 0x000000;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  double letterSpacing = 0;    // design px added after every character
  double leading = 0;          // design px added between lines
  TextAlign align = TextAlign::Left;
  std::vector<double> tabStops;  // design px from the text's left edge; empty = every 4 em

  bool operator==(const TextFormat&) const = default;
};

}  // namespace stage
