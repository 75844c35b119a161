#pragma once
// A fixed-size text box of the app (status line, message box, captions): plain text in one
// colour and size, or markup under a style sheet, with an optional border and background.
// Stands in for the stage's rich text field in these places.
#include <QString>
#include <cstdint>
#include <optional>

#include "stage/display/Node.h"

class AppText : public stage::Node {
 public:
  AppText(const QString& name, double width, double height);

  const QString& text() const { return text_; }
  void setText(const QString& text);
  // Text and colour in one step, as the status line's messages come.
  void setText(const QString& text, std::uint32_t color);
  std::uint32_t textColor() const { return color_; }
  void setTextColor(std::uint32_t color);
  double textSize() const { return size_; }
  void setTextSize(double size);
  void setCentered(bool c);
  void setWordWrap(bool w);
  void setBorder(bool b);
  void setBackground(std::optional<std::uint32_t> color);

  // Markup: elements styled by the sheet ("h1 { font-size: 40px; color: #ff0000; }").
  const QString& htmlText() const { return html_; }
  void setHtmlText(const QString& markup);
  void setStyleSheet(const QString& css);

  void drawContent(QPainter& p, stage::RenderQuality quality) const override;
  QRectF contentBounds() const override { return QRectF(0, 0, width_, height_); }
  bool hitTestContent(const QPointF& local) const override { return contentBounds().contains(local); }

 private:
  double width_;
  double height_;
  QString text_;
  QString html_;
  QString css_;
  bool isHtml_ = false;
  std::uint32_t color_ = 0x000000;
  double size_ = 12;
  bool centered_ = false;
  bool wordWrap_ = false;
  bool border_ = false;
  std::optional<std::uint32_t> background_;
};
