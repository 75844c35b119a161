#pragma once
// Named text styles, looked up by element name ("div", "h1") or by ".class". Every
// property is optional; a field resolves a run by applying the styles of its elements
// from the outermost in over its default format. Value type: a field keeps a copy.
#include <QString>
#include <map>
#include <optional>

#include "stage/text/TextFormat.h"

namespace stage {

struct TextStyle {
  std::optional<QString> fontFamily;
  std::optional<double> fontSize;
  std::optional<QString> color;           // colour string, "#" + hex
  std::optional<QString> textDecoration;  // "none" or "underline"
  std::optional<double> letterSpacing;
  std::optional<double> leading;
  std::optional<QString> textAlign;       // "left", "center", "right"
  std::optional<QString> fontWeight;      // "normal" or "bold"
  std::optional<QString> fontStyle;       // "normal" or "italic"

  // Writes the properties this style sets into `f`.
  void applyTo(TextFormat& f) const;
  bool operator==(const TextStyle&) const = default;
};

class StyleSheet {
 public:
  void setStyle(const QString& name, const TextStyle& style);
  // The style under `name` (case-insensitive), or nullopt.
  std::optional<TextStyle> style(const QString& name) const;
  const TextStyle* find(const QString& name) const;
  void clear() { styles_.clear(); }
  bool empty() const { return styles_.empty(); }
  std::size_t size() const { return styles_.size(); }

  bool operator==(const StyleSheet&) const = default;

 private:
  std::map<QString, TextStyle> styles_;  // keys in lower case
};

}  // namespace stage
