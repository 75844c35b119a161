/*
 * Applies partial text styles to a full format and stores them under lower-cased names. Properties
 * left unset keep what the format already has, so styles can be applied one after another and the
 * last one to set a property wins.
 */
#include "stage/text/StyleSheet.h"

#include "stage/text/ColorString.h"

namespace stage {

void TextStyle::applyTo(TextFormat& f) const {
  if (fontFamily) f.fontFamily = *fontFamily;
  if (fontSize) f.fontSize = *fontSize;
  // A string without a hex digit keeps the colour the format had.
  if (color) f.color = parseColorString(*color, f.color);
  // Any set value other than "underline" turns the line off, so an inner "none" can cancel an
  // outer underline.
  if (textDecoration) f.underline = textDecoration->trimmed().compare(u"underline", Qt::CaseInsensitive) == 0;
  if (letterSpacing) f.letterSpacing = *letterSpacing;
  if (leading) f.leading = *leading;
  if (textAlign) {
    const QString a = textAlign->trimmed().toLower();
    f.align = a == u"center" ? TextAlign::Center : a == u"right" ? TextAlign::Right : TextAlign::Left;
  }
  if (fontWeight) f.bold = fontWeight->trimmed().compare(u"bold", Qt::CaseInsensitive) == 0;
  if (fontStyle) f.italic = fontStyle->trimmed().compare(u"italic", Qt::CaseInsensitive) == 0;
}

// Replaces the whole style under that name; properties of an earlier one are not merged in.
void StyleSheet::setStyle(const QString& name, const TextStyle& style) { styles_[name.toLower()] = style; }

std::optional<TextStyle> StyleSheet::style(const QString& name) const {
  if (const TextStyle* s = find(name)) return *s;
  return std::nullopt;
}

// The pointer leads into the map: adding other names leaves it valid, clearing or assigning the
// sheet does not.
const TextStyle* StyleSheet::find(const QString& name) const {
  auto it = styles_.find(name.toLower());
  return it == styles_.end() ? nullptr : &it->second;
}

}  // namespace stage
