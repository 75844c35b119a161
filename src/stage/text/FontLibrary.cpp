/*
 * Turns font names from a JSON manifest into families the font database knows, and builds layout
 * fonts from them. The constructor does all the loading, filling one table by exact name and
 * another from lower-case to exact name. Lookups then go through find(), and whatever it does not
 * know falls back to the default entry and the fallback families. The shared instance picks its
 * manifest and folder from environment variables first, then from fixed places.
 */
#include "stage/text/FontLibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

namespace stage {

// A manifest that cannot be opened is itself put in the missing list and the library stays empty:
// has() is then false for every name and resolve() gives an empty string.
FontLibrary::FontLibrary(const QString& manifestPath, const QString& fontDir) {
  QFile f(manifestPath);
  if (!f.open(QIODevice::ReadOnly)) {
    missing_ << manifestPath;
    return;
  }
  const QJsonObject root = QJsonDocument::fromJson(f.readAll()).object();
  const QDir base = fontDir.isEmpty() ? QFileInfo(manifestPath).absoluteDir() : QDir(fontDir);
  // The same file may back several entries; register it once.
  QHash<QString, QString> registered;
  for (const QJsonValue& v : root.value(u"families").toArray()) {
    const QJsonObject fam = v.toObject();
    Entry e;
    e.weight = fam.value(u"weight").toInt(400);
    for (const QJsonValue& file : fam.value(u"files").toArray()) {
      const QString path = base.absoluteFilePath(file.toString());
      QString family = registered.value(path);
      if (family.isEmpty()) {
        // The font database answers with a negative id when it cannot load the file. Such a path
        // goes to the missing list and the loop continues, so the entry's other files still count.
        const int id = QFontDatabase::addApplicationFont(path);
        const QStringList fams = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
        if (fams.isEmpty()) {
          missing_ << path;
          continue;
        }
        family = fams.first();
        registered.insert(path, family);
      }
      // The first file that loads names the family for the whole entry; later files are still
      // registered but do not change it.
      if (e.family.isEmpty()) e.family = family;
    }
    // With no usable file the entry's names stay unknown, so asking for them leads to the default
    // family instead of one that does not exist.
    if (e.family.isEmpty()) continue;
    for (const QJsonValue& n : fam.value(u"names").toArray()) {
      const QString name = n.toString();
      entries_.insert(name, e);
      // Two names that differ only in case both keep their exact entry; any third spelling finds
      // the one added last.
      lowerNames_.insert(name.toLower(), name);
      order_ << name;
    }
  }
  defaultName_ = root.value(u"default").toString();
  // The manifest lists fallbacks by entry name, so this has to run after the families are in
  // place; names that loaded nothing are skipped.
  for (const QJsonValue& n : root.value(u"fallback").toArray())
    if (const Entry* e = find(n.toString())) fallback_ << e->family;
}

QString FontLibrary::defaultManifestPath() {
  const QByteArray env = qgetenv("PHOTODECO_FONTS");
  if (!env.isEmpty()) return QString::fromLocal8Bit(env);
  return QStringLiteral(":/photodeco/fonts/fonts.json");
}

QString FontLibrary::defaultFontDir() {
  const QByteArray env = qgetenv("PHOTODECO_FONT_DIR");
  if (!env.isEmpty()) return QString::fromLocal8Bit(env);
  const QString own = QStringLiteral("photodeco/fonts");
  const QDir bin(QCoreApplication::applicationDirPath());
  const QStringList candidates = {bin.absoluteFilePath(QStringLiteral("../share/") + own),
                                  bin.absoluteFilePath(QStringLiteral("share/") + own)};
  for (const QString& dir : candidates)
    if (QFileInfo(dir).isDir()) return QDir::cleanPath(dir);
  const QString xdg = QStandardPaths::locate(QStandardPaths::GenericDataLocation, own, QStandardPaths::LocateDirectory);
  // When no folder exists the installed location is returned all the same, so missing() reports
  // paths under it.
  return xdg.isEmpty() ? QDir::cleanPath(candidates.first()) : xdg;
}

FontLibrary& FontLibrary::shared() {
  // A manifest named by PHOTODECO_FONTS alone keeps its files beside it.
  static FontLibrary lib(defaultManifestPath(),
                         qEnvironmentVariableIsSet("PHOTODECO_FONTS") && !qEnvironmentVariableIsSet("PHOTODECO_FONT_DIR")
                             ? QString()
                             : defaultFontDir());
  return lib;
}

// The exact spelling wins over the lower-case match. The pointer goes into entries_, which is not
// changed after construction. The second lookup needs no check, as each name in lowerNames_ was
// added to entries_ too.
const FontLibrary::Entry* FontLibrary::find(const QString& name) const {
  auto it = entries_.find(name);
  if (it != entries_.end()) return &it.value();
  auto l = lowerNames_.find(name.toLower());
  if (l != lowerNames_.end()) return &entries_.find(l.value()).value();
  return nullptr;
}

bool FontLibrary::has(const QString& name) const { return find(name) != nullptr; }

QString FontLibrary::resolve(const QString& name) const {
  if (const Entry* e = find(name)) return e->family;
  if (const Entry* d = find(defaultName_)) return d->family;
  return fallback_.value(0);
}

QFont FontLibrary::font(const QString& name, double pixelSize, bool bold, bool italic) const {
  const Entry* e = find(name);
  if (!e) e = find(defaultName_);
  QStringList fams;
  if (e) fams << e->family;
  for (const QString& fb : fallback_)
    if (!fams.contains(fb)) fams << fb;
  QFont f;
  f.setFamilies(fams);
  // Qt wants a pixel size above zero, so 0.3 becomes 1 instead of being rounded to 0.
  f.setPixelSize(std::max(1, qRound(pixelSize)));
  // Bold raises the weight to at least 700 and never lowers it: an entry of 400 becomes 700, one
  // of 900 stays 900.
  const int w = bold ? std::max(700, e ? e->weight : 400) : (e ? e->weight : 400);
  f.setWeight(static_cast<QFont::Weight>(w));
  f.setItalic(italic);
  f.setKerning(false);
  f.setHintingPreference(QFont::PreferNoHinting);
  f.setStyleStrategy(QFont::StyleStrategy(QFont::PreferNoShaping | QFont::PreferAntialias));
  return f;
}

}  // namespace stage
