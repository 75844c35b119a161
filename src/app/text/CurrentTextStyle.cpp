/*
 * Keeps the current text style and passes it on through a sample field whose style sheet others
 * read. The style members are composed into one record, the record becomes the sheet's "div" rule,
 * and the sheet is set on the field. A colour picker can be put into a container; while its
 * palette is open, a cover lies over the editor. Picker and cover belong to their parents, so they
 * are reached through NodeRefs that come back null once the node is gone. The caption sheets are
 * built separately and leave the current style alone.
 */
#include "app/text/CurrentTextStyle.h"

#include "app/editor/Editor.h"
#include "app/text/TextBoxDefaults.h"
#include "stage/display/Container.h"
#include "stage/kit/SwatchPicker.h"
#include "stage/text/ColorString.h"
#include "stage/text/FontLibrary.h"
#include "stage/text/TextField.h"

// Built once on first use and shared by reference. At 9 a row the 140 colours fill 15 rows and
// leave 5 in a sixteenth.
const std::array<std::uint32_t, 140>& CurrentTextStyle::palette() {
  // The classic web colours grouped by hue; cyan and magenta stand twice, side by side.
  static const std::array<std::uint32_t, 140> colours{
      0x000000, 0x696969, 0x808080, 0xA9A9A9, 0xC0C0C0, 0xD3D3D3, 0xDCDCDC, 0xF5F5F5, 0xFFFFFF,
      0xFFFAFA, 0xF8F8FF, 0xFFFAF0, 0xFAF0E6, 0xFAEBD7, 0xFFEFD5, 0xFFEBCD, 0xFFE4C4, 0xFFE4B5,
      0xFFDEAD, 0xFFDAB9, 0xFFE4E1, 0xFFF0F5, 0xFFF5EE, 0xFDF5E6, 0xFFFFF0, 0xF0FFF0, 0xF5FFFA,
      0xF0FFFF, 0xF0F8FF, 0xE6E6FA, 0xB0C4DE, 0x778899, 0x708090, 0x4682B4, 0x4169E1, 0x191970,
      0x000080, 0x00008B, 0x0000CD, 0x0000FF, 0x1E90FF, 0x6495ED, 0x00BFFF, 0x87CEFA, 0x87CEEB,
      0xADD8E6, 0xB0E0E6, 0xAFEEEE, 0xE0FFFF, 0x00FFFF, 0x00FFFF, 0x40E0D0, 0x48D1CC, 0x00CED1,
      0x20B2AA, 0x5F9EA0, 0x008B8B, 0x008080, 0x2F4F4F, 0x006400, 0x008000, 0x228B22, 0x2E8B57,
      0x3CB371, 0x66CDAA, 0x8FBC8F, 0x7FFFD4, 0x98FB98, 0x90EE90, 0x00FF7F, 0x00FA9A, 0x7CFC00,
      0x7FFF00, 0xADFF2F, 0x00FF00, 0x32CD32, 0x9ACD32, 0x556B2F, 0x6B8E23, 0x808000, 0xBDB76B,
      0xEEE8AA, 0xFFF8DC, 0xF5F5DC, 0xFFFFE0, 0xFAFAD2, 0xFFFACD, 0xF5DEB3, 0xDEB887, 0xD2B48C,
      0xF0E68C, 0xFFFF00, 0xFFD700, 0xFFA500, 0xF4A460, 0xFF8C00, 0xDAA520, 0xCD853F, 0xB8860B,
      0xD2691E, 0xA0522D, 0x8B4513, 0x800000, 0x8B0000, 0xA52A2A, 0xB22222, 0xCD5C5C, 0xBC8F8F,
      0xE9967A, 0xF08080, 0xFA8072, 0xFFA07A, 0xFF7F50, 0xFF6347, 0xFF4500, 0xFF0000, 0xDC143C,
      0xC71585, 0xFF1493, 0xFF69B4, 0xDB7093, 0xFFC0CB, 0xFFB6C1, 0xD8BFD8, 0xFF00FF, 0xFF00FF,
      0xEE82EE, 0xDDA0DD, 0xDA70D6, 0xBA55D3, 0x9932CC, 0x9400D3, 0x8B008B, 0x800080, 0x4B0082,
      0x483D8B, 0x8A2BE2, 0x9370DB, 0x6A5ACD, 0x7B68EE,
  };
  return colours;
}

CurrentTextStyle::CurrentTextStyle(Editor* root) : editor(root) {
  fonts = &stage::FontLibrary::shared();
  sampleField = std::make_unique<stage::TextField>(QStringLiteral("sample_txt"));
  sampleField->setSize(500, 500);
  sampleField->setSelectable(false);
  sampleField->setType(stage::TextFieldType::Dynamic);
  sampleField->setEmbedFonts(true);
  sampleField->setMultiline(true);
  // Comes last because it writes to the sample field set up above.
  composeStyle();
}

CurrentTextStyle::~CurrentTextStyle() {
  removePaletteCover();
  // The picker may outlive this object in its container, and its listeners capture this.
  if (auto* picker = colorPickerRef_.as<stage::SwatchPicker>()) {
    picker->removeEventListener(openId_);
    picker->removeEventListener(closeId_);
  }
}

// ---------------------------------------------------------------- current text style

void CurrentTextStyle::applyToSample() {
  // Changing currentStyle has no effect on the sample until this has run.
  style_sheet.setStyle(QStringLiteral("div"), currentStyle);
  sampleField->setStyleSheet(style_sheet);
}

// Rebuilds the whole record from the separate members, so anything written straight into
// currentStyle and not into them is lost here.
void CurrentTextStyle::composeStyle() {
  stage::TextStyle s;
  s.textDecoration = textDecoration;
  s.letterSpacing = letterSpace;
  s.leading = leading;
  s.fontFamily = currentFamily;
  s.fontSize = 65;
  // The colour has no member here; it comes from the process-wide default, as a string.
  s.color = stage::colorString(TextBoxDefaults::textColor);
  currentStyle = s;
  applyToSample();
  // The text stands in a div because that is the element applyToSample styles.
  sampleField->setHtmlText(QStringLiteral("<div>サンプル\nです。</div>"));
}

void CurrentTextStyle::applyToSelectedText() {
  // Here the record leads and the member follows: a family written into currentStyle is copied
  // back, so that a later composeStyle keeps it. A record without a family leaves the member as it
  // was.
  currentFamily = currentStyle.fontFamily.value_or(currentFamily);
  applyToSample();
  if (editor) editor->restyleSelectedText();
}

stage::TextField* CurrentTextStyle::refreshedSample() {
  // TextBoxDefaults::textColor can change without this object being told, so the colour is read
  // again at each request. The field returned stays owned by this object.
  currentStyle.color = stage::colorString(TextBoxDefaults::textColor);
  applyToSample();
  return sampleField.get();
}

// ---------------------------------------------------------------- colour picker

void CurrentTextStyle::addColorPicker(stage::Node& container, double x, double y) {
  auto picker = std::make_unique<stage::SwatchPicker>(QStringLiteral("cp1"));
  const auto& colours = palette();
  picker->setColors(std::vector<std::uint32_t>(colours.begin(), colours.end()));
  picker->setColumns(kColumns);
  picker->setSwatchSize(kSwatchWidth, kSwatchHeight);
  picker->setPadding(kPadding);
  picker->setCached(true);
  picker->setPosition(x, y);
  // The ids are kept because removeColorPicker and the destructor need them to take these
  // listeners off. There is room for one picker: a second call overwrites the ids, pointer and ref
  // of the first.
  openId_ = picker->addEventListener(stage::EventType::Open, [this](stage::Event& e) { onPaletteOpen(e); });
  closeId_ = picker->addEventListener(stage::EventType::Close, [this](stage::Event& e) { onPaletteClose(e); });
  colorPicker = container.add(std::move(picker));
  colorPickerRef_ = colorPicker->ref();
}

void CurrentTextStyle::removeColorPicker(stage::Node& container) {
  auto* picker = colorPickerRef_.as<stage::SwatchPicker>();
  // The picker has already gone, perhaps with its container, so only the stale pointer is left to
  // clear.
  if (!picker) {
    colorPicker = nullptr;
    return;
  }
  picker->removeEventListener(openId_);
  picker->removeEventListener(closeId_);
  openId_ = closeId_ = 0;
  if (picker->parent() == &container) {
    // An open palette goes with its picker; its cover must not stay behind.
    if (picker->isOpen()) {
      // The Close listener is already off at this point, so onPaletteClose will not run; the flag
      // and the cover are dealt with by hand.
      picker->close();
      paletteOpen = false;
      removePaletteCover();
    }
    container.remove(picker);
    colorPicker = nullptr;
    colorPickerRef_ = stage::NodeRef();
  }
}

void CurrentTextStyle::onPaletteOpen(stage::Event&) {
  // A cover that is still up is used again, so repeated Open events do not stack several of them.
  if (!coverRef_.get() && editor) {
    auto cover = std::make_unique<stage::Shape>(QStringLiteral("underCP"));
    cover->graphics().beginFill(0x00FF00, 0.5);
    cover->graphics().drawRect(0, 0, 720, 1280);
    cover->graphics().endFill();
    paletteCover = editor->add(std::move(cover));
    coverRef_ = paletteCover->ref();
  }
  // Set even when there is no editor to carry a cover.
  paletteOpen = true;
}

void CurrentTextStyle::onPaletteClose(stage::Event&) {
  paletteOpen = false;
  removePaletteCover();
}

void CurrentTextStyle::closePalette() {
  // The cover is not touched here; onPaletteClose takes it off. The flag is cleared even if the
  // picker is gone.
  if (auto* picker = colorPickerRef_.as<stage::SwatchPicker>()) picker->close();
  paletteOpen = false;
}

void CurrentTextStyle::removePaletteCover() {
  // Removes the cover through its own parent, and does nothing if it is already gone or was never
  // made.
  if (stage::Node* cover = coverRef_.get(); cover && cover->parent()) cover->parent()->remove(cover);
  paletteCover = nullptr;
  coverRef_ = stage::NodeRef();
}

// ---------------------------------------------------------------- caption style sheets

stage::StyleSheet CurrentTextStyle::captionSheet(const QString& family, double size, const QString& color,
                                                 const QString& align) {
  stage::TextStyle s;
  s.fontFamily = family;
  s.fontSize = size;
  s.color = color;
  // With an empty align the style carries no alignment at all.
  if (!align.isEmpty()) s.textAlign = align;
  lastCaptionStyle = s;
  // Starts from an empty sheet so that no rule from the previous caption is left in it.
  lastCaptionSheet = stage::StyleSheet();
  lastCaptionSheet.setStyle(QStringLiteral("div"), s);
  return lastCaptionSheet;
}

// This and the four methods below differ only in size, colour and alignment. Each call overwrites
// lastCaptionStyle and lastCaptionSheet, which therefore describe the latest caption asked for.
stage::StyleSheet CurrentTextStyle::smallCaptionSheet(const QString& family) {
  return captionSheet(family, 27, QStringLiteral("#333333"), {});
}
stage::StyleSheet CurrentTextStyle::centredCaptionSheet(const QString& family) {
  return captionSheet(family, 36, QStringLiteral("#111111"), QStringLiteral("center"));
}
stage::StyleSheet CurrentTextStyle::mediumCaptionSheet(const QString& family) {
  return captionSheet(family, 32, QStringLiteral("#111111"), {});
}
stage::StyleSheet CurrentTextStyle::narrowCaptionSheet(const QString& family) {
  return captionSheet(family, 29, QStringLiteral("#111111"), {});
}
stage::StyleSheet CurrentTextStyle::wordBookListSheet(const QString& family) {
  return captionSheet(family, 60, QStringLiteral("#111111"), QStringLiteral("center"));
}
