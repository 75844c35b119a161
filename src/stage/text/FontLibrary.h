#pragma once
// The fonts text fields may use: families registered from the font files a manifest lists
// (the app's fonts.json, compiled in), each under the names the manifest gives it. Fields
// resolve family names here only, so text looks the same on every machine whatever it has
// installed.
#include <QFont>
#include <QHash>
#include <QString>
#include <QStringList>

#include "stage/text/GlyphCache.h"

namespace stage {

class FontLibrary {
 public:
  // Reads the manifest and registers every font file it names; paths that are not absolute
  // are taken from `fontDir`, or from the manifest's folder when none is given. Files that
  // are missing are listed in missing().
  explicit FontLibrary(const QString& manifestPath, const QString& fontDir = QString());

  // The library of the app's own manifest and font folder, loaded on first use.
  static FontLibrary& shared();
  // The compiled-in manifest, or the file PHOTODECO_FONTS names.
  static QString defaultManifestPath();
  // The folder PHOTODECO_FONT_DIR names, else the first that exists of the installed
  // <prefix>/share/photodeco/fonts beside the executable's bin folder, the same folder
  // under the executable's own (a build tree) and photodeco/fonts in the XDG data folders.
  static QString defaultFontDir();

  bool has(const QString& name) const;
  // The registered family behind a name; an unknown name gives the default family's.
  QString resolve(const QString& name) const;
  // A font for layout: the family with the fallback families after it (for glyphs the
  // family lacks), at `pixelSize` design px, kerning and shaping extras off, unhinted.
  QFont font(const QString& name, double pixelSize, bool bold = false, bool italic = false) const;

  QStringList names() const { return order_; }
  QString defaultName() const { return defaultName_; }
  QStringList fallbackFamilies() const { return fallback_; }
  QStringList missing() const { return missing_; }
  // Glyphs of these fonts already rasterised at some device scale.
  GlyphCache& glyphCache() const { return glyphs_; }

 private:
  struct Entry {
    QString family;  // as the font database knows it
    int weight = 400;
  };
  const Entry* find(const QString& name) const;

  QHash<QString, Entry> entries_;
  QHash<QString, QString> lowerNames_;
  QStringList order_;
  QString defaultName_;
  QStringList fallback_;  // registered families
  QStringList missing_;
  mutable GlyphCache glyphs_;
};

}  // namespace stage
