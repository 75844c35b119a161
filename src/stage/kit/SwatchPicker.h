#pragma once
// A swatch colour picker: a small swatch showing the selected colour that opens a palette
// of given colours in a grid. The open palette lies above everything on the stage. It sends
// Open and Close when the palette opens and closes and Change (with Event::color and the
// swatch index) when the user picks a colour; code can open, close and hide it silently.
#include <cstdint>
#include <memory>
#include <vector>

#include "stage/display/Node.h"

namespace stage {

class SwatchPalette;

class SwatchPicker : public Node {
 public:
  explicit SwatchPicker(QString name = {});
  ~SwatchPicker() override;

  void setColors(std::vector<std::uint32_t> colors);
  const std::vector<std::uint32_t>& colors() const { return colors_; }
  void setColumns(int n);
  int columns() const { return columns_; }
  void setSwatchSize(double w, double h);
  double swatchWidth() const { return swatchW_; }
  double swatchHeight() const { return swatchH_; }
  void setPadding(double p);
  double padding() const { return padding_; }

  std::uint32_t selectedColor() const { return selected_; }
  void setSelectedColor(std::uint32_t rgb);  // from code: no event

  bool isOpen() const { return open_; }
  void open();   // sends Open
  void close();  // sends Close
  // The palette node (on the stage while open).
  Node* palette() const;
  // Where swatch i lies in the palette's space.
  QRectF swatchRect(int i) const;
  QSizeF paletteSize() const;
  int rows() const;

  void drawContent(QPainter& p, RenderQuality quality) const override;
  QRectF contentBounds() const override { return QRectF(0, 0, kButton, kButton); }
  bool hitTestContent(const QPointF& local) const override { return contentBounds().contains(local); }

 protected:
  void onStageChanged() override;

 private:
  friend class SwatchPalette;
  static constexpr double kButton = 44;
  void picked(int index);
  void placePalette();
  void send(EventType type, int index = -1);

  std::vector<std::uint32_t> colors_;
  int columns_ = 9;
  double swatchW_ = 70, swatchH_ = 72, padding_ = 11;
  std::uint32_t selected_ = 0x000000;
  bool open_ = false;
  std::unique_ptr<Node> paletteOwned_;  // while closed
  NodeRef paletteRef_;
  ListenerId stagePress_ = 0;
  NodeRef stageRef_;
};

}  // namespace stage
