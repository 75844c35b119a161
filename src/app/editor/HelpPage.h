#pragma once
// The help page's content: a tall sheet laid out from assets/help/help.json (title, then
// each section's icon, headings and bodies in English and Japanese), dragged vertically
// by the help page. Without the file it is a plain tall placeholder.
#include <QString>
#include <memory>

#include "stage/display/Container.h"

class HelpPage : public stage::Container {
 public:
  // Lays out the content of the help file at `path`.
  explicit HelpPage(const QString& path = defaultPath());
  static QString defaultPath();

  // Height of the laid-out content (the sheet under it included).
  double contentHeight() const { return height_; }

 private:
  void layOut(const QString& path);
  void placeholder();
  double height_ = 0;
};
