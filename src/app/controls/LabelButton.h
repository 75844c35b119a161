#pragma once
// The label button of the panels: a caption over a tinted rounded plate; its owner knows a
// tap on it by the caption field's name.
#include <QRectF>
#include <QString>
#include <cstdint>
#include <optional>

#include "stage/display/NodeRef.h"

namespace stage {
class Node;
class Shape;
class TextField;
}  // namespace stage

class LabelButton {
 public:
  // A colour given as nullopt is black. The last argument is not used.
  LabelButton(const QString& caption, stage::Node* container, QRectF rect, double size = 30,
              const QString& name = QStringLiteral("no name"), std::optional<std::uint32_t> textColor = 0x333333,
              std::optional<std::uint32_t> fillColor = 0x8888FF, const QString& align = QStringLiteral("center"),
              double unused = 0);
  ~LabelButton();
  LabelButton(const LabelButton&) = delete;
  LabelButton& operator=(const LabelButton&) = delete;

  // Takes plate and field off the container and drops them; harmless when done already.
  void remove();

  stage::TextField* captionField = nullptr;  // the caption field, named with the label's name
  stage::Shape* plateShape = nullptr;        // the plate under it
  struct Format {
    double size = 30;
    std::uint32_t color = 0x333333;
    QString align;
  } captionFormat;

 private:
  stage::NodeRef container_, captionRef_, plateRef_;
};
