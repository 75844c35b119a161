#pragma once
// The letter fill that the two fill tools put on the selected object: a fill group whose own
// drawing is the paint and whose one child, in alpha blend mode, lets that paint show only
// where the letters (or a shape's drawing) are opaque. A text also gets a plain copy of its
// letters, "under_txt", as child 0. The tools and the root recognise a fill by these names.
#include <QRectF>
#include <QString>
#include <functional>
#include <memory>

class Editor;
namespace stage {
class Container;
class Graphics;
class Node;
class StyleSheet;
class TextField;
}  // namespace stage

class LetterFill {
 public:
  // Names other parts test.
  static const QString kPlainCopyName;      // "under_txt": child 0 of a filled text
  static const QString kFillGroupName;      // "fill_sp": a text's fill group, a pattern-filled shape's
  static const QString kGradientGroupName;  // "gradation": a gradient-filled shape's group, a shape's copy

  // Which tool fills: the pattern fill drops an earlier group and insets its paint by 3; the
  // gradient fill stacks groups on shapes and paints the whole field.
  enum class By { Pattern, Gradient };

  // Paints the group's paint over `rect` (in the group's coordinates) into `g`.
  using Paint = std::function<void(stage::Graphics& g, const QRectF& rect)>;

  struct Result {
    stage::Container* group = nullptr;  // null when nothing was filled
    QRectF paintRect;                   // where the paint lies in the group
  };

  // A text: a text object whose child 0 is a rich text field ("text" or "under_txt").
  static bool isText(const stage::Node& object);
  // A shape object: speech balloons, drawing-pen drawings and radiating lines.
  static bool isShape(const stage::Node& object);
  static bool hasLetterFill(const stage::Node& object);

  // Fills the text's letters (child 0). With a fill already there, the plain copy becomes
  // the new letters and the earlier group goes with the letters it held. `sheet` is the
  // tool's style sheet; its "div" style becomes the current text style's.
  static Result fillText(Editor& editor, stage::Node& object, By by, const Paint& paint, stage::StyleSheet& sheet);
  // Fills a shape object with a vector copy of its drawing, on top of all its children.
  static Result fillShape(Editor& editor, stage::Node& object, By by, const Paint& paint);

  // The plain copy of the letters, built as a new text's field is, in the current text style.
  static std::unique_ptr<stage::TextField> plainCopy(Editor& editor, const stage::TextField& letters,
                                                     stage::StyleSheet& sheet);
  // The drawing of a shape object that its fill copies: child "34" of a round balloon, else
  // child 0.
  static stage::Node* shapeDrawing(const stage::Node& object);
  // A vector copy of `drawing` and everything drawn below it, with the same placement.
  static std::unique_ptr<stage::Node> vectorCopy(const stage::Node& drawing, const QString& name);
};
