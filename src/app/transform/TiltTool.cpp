/*
 * Tilts the selected letters in perspective. Opening moves the letters out of the object into a
 * layer that becomes its only child, so the tilt acts on the layer while the object keeps its
 * place on the stage. Slider releases set the layer's x and y turns and the field of view, and a
 * full-screen picker sets the vanishing point; both routes end in attachProjection, which hands
 * the settings to the layer. Paste writes the object to the drawing and deletes it, the delete
 * square only deletes it, and both then close the panel.
 */
#include "app/objects/MovableName.h"
#include "app/transform/TiltTool.h"

#include <algorithm>
#include <cmath>

#include "app/controls/CaptionButton.h"
#include "app/fills/LetterFill.h"
#include "app/editor/Editor.h"
#include "app/controls/PanelSlider.h"
#include "app/controls/ToolPanel.h"
#include "stage/display/Container.h"
#include "stage/display/Picture.h"
#include "stage/geom/Matrix.h"
#include "stage/geom/Projection.h"
#include "stage/input/Event.h"
#include "stage/kit/RadioButton.h"
#include "stage/kit/RadioGroup.h"
#include "stage/text/TextField.h"

namespace {

const QString kLayerName = QStringLiteral("3D");
constexpr std::uint32_t kReadout = 0x333333;
constexpr std::uint32_t kMapGrey = 0x555555;

// The vanishing-point map on the panel: the cells' corners, and the press area round them.
constexpr double kMapX = 350, kMapY = 50, kCellStep = 40, kCell = 30;
const QRectF kMapPressArea(330, 20, 140, 160);
// The picker's squares, 80 wide, one every 100 from 300.
constexpr double kPickerFirst = 300, kPickerStep = 100, kPickerCell = 80;

// One radio choice: the button's name, its caption, the slider kind.
struct Choice {
  const char* name;
  const char* caption;
  unsigned kind;
};
const Choice kChoices[] = {
    {"fieldOfView", "veiw angle", 33},
    {"axis_X", "vertically", 16},
    {"axis_Y", "horizontally", 17},
};

// The first two characters of a node's name, by which onButtonTap decides whether the object can
// be tilted.
QString kindOf(const stage::Node& n) { return n.name().left(2); }
using movablename::serialOf;

std::unique_ptr<stage::TextField> caption(const QString& name, const QString& text, const QRectF& r,
                                          double size, std::uint32_t color, bool bold, stage::TextAlign align) {
  auto f = std::make_unique<stage::TextField>(name);
  f->setSize(r.width(), r.height());
  f->setPosition(r.x(), r.y());
  f->setSelectable(false);
  f->setMouseEnabled(false);
  stage::TextFormat tf;
  tf.fontSize = size;
  tf.color = color;
  tf.bold = bold;
  tf.align = align;
  f->setDefaultTextFormat(tf);
  f->setText(text);
  return f;
}

// The close square with a yellow cross: it deletes, it does not just close.
std::unique_ptr<stage::Container> deleteSquare(double x, double y) {
  auto b = ToolPanel::makeCloseSquare(x, y);
  auto& g = b->graphics();
  // The drawing that came with the square is dropped first, or the new one would be added on top
  // of it.
  g.clear();
  g.lineStyle(5, 0x333333, 0.8);
  g.beginFill(0xFF0000);
  g.drawRect(0, 0, 80, 80);
  g.endFill();
  g.lineStyle(10, 0xFFFF00);
  g.moveTo(10, 10);
  g.lineTo(70, 70);
  g.moveTo(10, 70);
  g.lineTo(70, 10);
  return b;
}

// The picker's column or row of a stage coordinate: 0, 1, 2 for (300, 400], (400, 500],
// (500, 600]; -1 outside.
int pickerIndex(double v) {
  // The bands touch although the squares are only 80 wide, so a press at 390, in the gap after the
  // first square, still gives 0. The lower bound is exclusive: 300 gives -1 and 400 gives 0.
  for (int i = 0; i < 3; ++i) {
    if (v > kPickerFirst + kPickerStep * i && v <= kPickerFirst + kPickerStep * (i + 1)) return i;
  }
  return -1;
}

}  // namespace

TiltTool::TiltTool(Editor* root, std::unique_ptr<stage::Clip> button)
    : Tool(root, named(std::move(button), kNumber)) {}

// The picker is a child of the editor, not of the panel, and its press listener captures this
// tool, so it has to come off before the tool is gone.
TiltTool::~TiltTool() {
  slider_.reset();
  closePicker();
}

bool TiltTool::panelOpen() const { return panel_ && panel_->open(); }

stage::Container* TiltTool::layer() const { return layer_.as<stage::Container>(); }

stage::Container* TiltTool::picker() const { return picker_.as<stage::Container>(); }

stage::Container* TiltTool::panelSheet() const { return panel_ ? panel_->sheet() : nullptr; }

// The object's size without its selection frame. The frame is a child and would count towards
// width and height, which would shift the projection centre worked out from them.
QPointF TiltTool::shownSize() const {
  stage::Node* object = editor ? editor->selectedObject : nullptr;
  if (!object) return {};
  stage::Node* frame = editor->selectionFrame.get();
  if (!frame || frame->parent() != object) return {object->width(), object->height()};
  const int index = object->indexOf(frame);
  editor->selectionFrame.detach();
  const QPointF size(object->width(), object->height());
  // The frame goes back at its old index, so the order of the object's children does not change.
  editor->selectionFrame.attach(*object, index);
  return size;
}

// ---------------------------------------------------------------- opening

void TiltTool::onButtonTap() {
  Tool::onButtonTap();
  if (!editor) return;
  stage::Node* object = editor->selectedObject;
  if (!object) {
    editor->status(QStringLiteral("Please choose\ntext"), 0xFF0000);
    return;
  }
  // Without the frame on the object the tap ends here with no message.
  if (!editor->selectionFrame || editor->selectionFrame->parent() != object) return;
  const QString kind = kindOf(*object);
  // These four kinds are refused with a message; any other kind but 16 is passed over silently
  // below.
  if (kind == QLatin1String("34") || kind == QLatin1String("36") || kind == QLatin1String("39") ||
      kind == QLatin1String("50")) {
    editor->status(QStringLiteral("impossible"), 0xFF0000);
    return;
  }
  if (kind != QLatin1String("16")) return;

  // The skews are taken ahead of the resets at the end of this method and serve only to choose the
  // message there.
  const stage::Matrix m = object->matrix();
  const double skewX = m.skewXDegrees(), skewY = m.skewYDegrees();
  editor->switchDrawingMode(QStringLiteral("22"));
  // This test stands before the layer is built, so a refusal leaves the letters in the object as
  // they were.
  if (editor->pictureContainer && editor->pictureContainer->rotation() != 0) {
    editor->status(QStringLiteral("rotated image is impossible"));
    return;
  }
  if (panelOpen()) closePanel();

  // The layer must be built before the resets below, because it copies the object's scale and
  // rotation. The object then goes back to scale 1 and rotation 0, or both would apply twice: a
  // scale of 2 on object and layer would show the letters 4 times as large.
  buildLayerAndPanel();
  editor->selectionFrame.detach();
  object->setRotation(0);
  object->setScaleX(1);
  object->setScaleY(1);
  // Equal skews on both axes amount to a plain rotation, so only a difference counts as a slant;
  // 1e-9 absorbs rounding in the angles.
  const bool skewed = (skewX != 0 || skewY != 0) && std::abs(skewX - skewY) > 1e-9;
  if (skewed) {
    editor->status(QStringLiteral("text of skew change angle and size"), 0x0000FF);
  } else {
    editor->status(QStringLiteral("paste text"), 0xFF0000);
  }
}

void TiltTool::buildLayerAndPanel() {
  stage::Node* object = editor ? editor->selectedObject : nullptr;
  if (!object) return;
  editor->openPanel = QString::number(kNumber);

  // The size is measured while the object still holds its letters. The vanishing point starts in
  // the middle: a size of 200 by 80 gives (100, 40), which agrees with the marker's first place on
  // the map.
  const QPointF size = shownSize();
  projection_ = stage::ProjectionSettings{stage::Projection::kDefaultFieldOfView, QPointF(size.x() / 2, size.y() / 2)};

  auto layer = std::make_unique<stage::Container>(kLayerName);
  layer->setBlendMode(stage::BlendMode::Layer);
  layer->setScaleX(object->scaleX());
  layer->setScaleY(object->scaleY());
  layer->setRotationZ(object->rotation());
  // Copying and then clearing moves the drawing to the layer; left in both, it would be drawn
  // twice.
  layer->graphics().copyFrom(object->graphics());
  object->graphics().clear();

  // The frame goes with the selection, not with the letters.
  if (editor->selectionFrame && editor->selectionFrame->parent() == object) editor->selectionFrame.detach();
  stage::Node* fill = object->byName(LetterFill::kFillGroupName);
  stage::Node* first = object->at(0);
  // Letters with a fill hold a plain copy as first child and the fill group besides. Only the
  // group moves to the layer then; without a fill the first child itself moves.
  if (fill && first && first->name() == LetterFill::kPlainCopyName) {
    const QString serial = serialOf(*object);
    // The fill group's letters sit inside it, masked by alpha: they take the letters' list,
    // and the group takes the whole object's.
    if (stage::Node* letters = fill->at(fill->numChildren() - 1)) {
      auto it = editor->letterFilters.find(serial);
      if (it != editor->letterFilters.end()) letters->setFilters(it->second);
    }
    auto whole = editor->objectFilters.find(serial);
    if (whole != editor->objectFilters.end()) fill->setFilters(whole->second);
    // The object's own list is emptied so that the filters handed to the group are not applied a
    // second time around it.
    object->setFilters(stage::FilterList());
    object->remove(first);
    layer->add(object->remove(fill));
  } else if (first) {
    layer->add(object->remove(first));
  }
  // The layer is the object's only child.
  while (object->numChildren() > 0) object->removeAt(0);
  // The object owns the layer. The tool keeps only a reference, and layer() is tested for null at
  // each use because the object can be deleted while the panel is open.
  layer_ = object->add(std::move(layer))->ref();
  buildPanel();
}

void TiltTool::buildPanel() {
  ToolPanel::Options o;
  o.closeSquare = false;  // the delete square acts on a press, below
  // No tap handler is given, since the press listener added at the end of this method serves all
  // the controls.
  panel_ = std::make_unique<ToolPanel>(editor, o, nullptr);
  stage::Container* sheet = panel_->sheet();

  sheet->add(caption(QStringLiteral("remove_caption"), QStringLiteral("remove text"), QRectF(0, 8, 170, 40), 24,
                     0x333333, false, stage::TextAlign::Center));
  sheet->add(deleteSquare(45, 50));

  // The vanishing-point map, drawn on the sheet itself so that a press on it is the sheet's.
  sheet->add(caption(QStringLiteral("vanishing_caption"), QStringLiteral("Vanishing point"),
                     QRectF(250, 4, 310, 44), 30, 0x333333, true, stage::TextAlign::Center));
  auto& g = sheet->graphics();
  g.beginFill(kMapGrey);
  for (int col = 0; col < 3; ++col) {
    for (int row = 0; row < 3; ++row) g.drawRect(kMapX + kCellStep * col, kMapY + kCellStep * row, kCell, kCell);
  }
  g.endFill();
  auto mark = std::make_unique<stage::Shape>(QStringLiteral("vanishing_marker"));
  mark->graphics().beginFill(0xFFFF00);
  mark->graphics().drawRect(0, 0, kCell, kCell);
  mark->graphics().endFill();
  // The middle cell, at (390, 90).
  mark->setPosition(kMapX + kCellStep, kMapY + kCellStep);
  // With the mouse off, a press on the marked cell lands on the sheet like one on any other cell,
  // and onPanelPress opens the picker for it.
  mark->setMouseEnabled(false);
  marker_ = sheet->add(std::move(mark))->ref();

  auto paste = captionButton(QStringLiteral("paste_btn"), QStringLiteral("paste"), 34);
  paste->setSize(130, 90);
  paste->setPosition(565, 50);
  sheet->add(std::move(paste));

  // The three choices in one row, each on a plate of its own.
  choiceGroup_ = std::make_unique<stage::RadioGroup>(QStringLiteral("alphaGrp"));
  double x = 25;
  // The plates start at x 25, 250 and 475, and the last ends at 690, inside the 720 width.
  for (const Choice& c : kChoices) {
    const double w = 215;
    g.lineStyle(2, 0xC8C2B4);
    g.beginFill(0xFFFFFF);
    g.drawRoundRect(x, 178, w, 80, 20, 20);
    g.endFill();
    g.noLine();
    auto b = std::make_unique<stage::RadioButton>(QString::fromLatin1(c.name), QString::fromLatin1(c.caption),
                                                  QString::fromLatin1(c.name));
    b->setSize(w - 20, 60);
    b->setPosition(x + 12, 188);
    stage::TextFormat f = b->captionFormat();
    f.fontSize = 24;
    b->setCaptionFormat(f);
    b->setGroup(choiceGroup_.get());
    sheet->add(std::move(b));
    x += w + 10;
  }

  // The slider's scale, shown with the first choice.
  auto scale = [&](const char* name, const QRectF& r, stage::TextAlign align) {
    auto f = caption(QString::fromLatin1(name), QString(), r, 22, 0x333333, false, align);
    f->setVisible(false);
    return sheet->add(std::move(f))->ref();
  };
  // Left-aligned and wide enough for any of their texts; showSlider puts each over its end
  // of the track.
  // They stand between the choices and the knob, which reaches up to the panel's y 300.
  scaleLeft_ = scale("scale_left", QRectF(110, 262, 400, 34), stage::TextAlign::Left);
  scaleMiddle_ = scale("scale_middle", QRectF(325, 262, 400, 34), stage::TextAlign::Left);
  scaleRight_ = scale("scale_right", QRectF(520, 262, 400, 34), stage::TextAlign::Left);

  // The listener captures this tool, so closePanel takes it off before the panel goes.
  sheet->addEventListener(stage::EventType::Press, [this](stage::Event& e) { onPanelPress(e); });
}

// ---------------------------------------------------------------- the panel's presses

void TiltTool::onPanelPress(stage::Event& e) {
  e.stopPropagation();
  stage::Container* sheet = panelSheet();
  if (!sheet) return;
  stage::Node* hit = e.target;
  // The control the press is in: the sheet's direct child on the way up.
  stage::Node* control = hit;
  while (control && control->parent() != sheet && control != sheet) control = control->parent();
  // The climb ends in null when the press was on nothing under the sheet.
  if (!control) return;

  // A press that reaches the sheet itself hit no control. The map is drawn there, so its area is
  // tested by position, edges excluded: (340, 30) opens the picker, (330, 30) does not.
  if (control == sheet) {
    const QPointF at = sheet->globalToLocal(e.stagePos);
    if (at.x() > kMapPressArea.left() && at.x() < kMapPressArea.right() && at.y() > kMapPressArea.top() &&
        at.y() < kMapPressArea.bottom()) {
      openPicker();
    }
    return;
  }
  const QString name = control->name();
  // Deleting and pasting both close the panel, so nothing after these calls may use the sheet or
  // the control.
  if (name == QLatin1String("remove_btn")) {
    deleteText();
  } else if (name == QLatin1String("paste_btn")) {
    commit();
  } else if (auto* radio = dynamic_cast<stage::RadioButton*>(control)) {
    if (choiceGroup_) choiceGroup_->setSelection(radio);
    showSlider(name);
  }
}

// Replaces the slider with the one for the choice and puts its knob where the current value lies,
// so that opening a slider changes nothing by itself. An unknown choice removes the old slider and
// shows none.
void TiltTool::showSlider(const QString& choice) {
  if (slider_) slider_->remove();
  slider_.reset();
  double knob = 0;
  unsigned kind = 0;
  QString left, middle, right;
  if (choice == QLatin1String("fieldOfView")) {
    kind = 33;
    // 2.5 units of track for each degree: 0 stands at 200, 90 at 425 and 180 at 650.
    knob = fieldOfView * 45 / 18 + 200;
    left = QStringLiteral("\t\t0°");
    middle = QStringLiteral("    \t90°");
    right = QStringLiteral("\t180°");
  } else if (choice == QLatin1String("axis_X")) {
    kind = 16;
    // Turns run from -180 to 180 over the same track, 1.25 units a degree: 0 stands at 425 and 90
    // at 537.5.
    knob = (rotationX + 180) * 450 / 360 + 200;
    left = QStringLiteral("End is front");
    middle = QStringLiteral("Not rotating");
    right = QStringLiteral("End is back");
  } else if (choice == QLatin1String("axis_Y")) {
    kind = 17;
    knob = (rotationY + 180) * 450 / 360 + 200;
    left = QStringLiteral("End is back");
    middle = QStringLiteral("Not rotating");
    right = QStringLiteral("End is front");
  } else {
    return;
  }
  slider_ = std::make_unique<PanelSlider>(editor, kind, 0, this);
  slider_->add(knob);
  const std::pair<stage::NodeRef*, QString> texts[] = {
      {&scaleLeft_, left}, {&scaleMiddle_, middle}, {&scaleRight_, right}};
  // The anchors are the two ends of the track and the point halfway between them.
  const double over[] = {PanelSlider::kTrackX, (PanelSlider::kTrackX + PanelSlider::kTrackEnd) / 2,
                         PanelSlider::kTrackEnd};
  for (std::size_t i = 0; i < std::size(texts); ++i) {
    if (auto* f = texts[i].first->as<stage::TextField>()) {
      f->setText(texts[i].second);
      placeOver(*f, over[i]);
      f->setVisible(true);
    }
  }
}

void TiltTool::placeOver(stage::TextField& f, double x) {
  // The caption's words (what follows its leading tabs and spaces) stand centred over x,
  // kept on the screen at the ends.
  const QString text = f.text();
  int first = 0;
  while (first < text.size() && (text[first] == u'\t' || text[first] == u' ')) ++first;
  const stage::TextLayout& l = f.textLayout();
  // The width of the leading blanks, measured from the caret before the first character to the
  // caret before the first word. Taken off the whole width, it leaves that of the words alone.
  const double left = l.caretRect(first).x() - l.caretRect(0).x();
  const double words = f.textWidth() - left;
  const double margin = 6;
  // Words 100 wide may start from 6 to 614: centred over 650 they start at 600, while over 680
  // they would start at 630 and are held at 614. The clamp needs words no wider than 708, or its
  // bounds would cross.
  const double from = std::clamp(x - words / 2, margin, 720 - margin - words);
  // The field itself starts further left by the blanks and the gutter, so that the words begin at
  // the clamped place.
  f.setX(from - left - stage::TextField::kGutter);
}

// Takes the reading as the new value, not as a step, so a second report of the same release
// changes nothing more. For the two turns the slider counts from 0 to 360 and 180 means upright: a
// reading of 225 is a turn of 45 degrees.
void TiltTool::onSliderReleased(const QString& name, double value) {
  if (!editor || !editor->selectedObject) return;
  stage::Container* tiltLayer = layer();
  if (!tiltLayer) return;
  if (name == QLatin1String("fieldOfView")) {
    fieldOfView = value;
    editor->status(QStringLiteral(" しやかく:") + QString::number(fieldOfView), kReadout);
    // At 0 or 180 degrees a perspective has no usable focal length. The reading is still kept and
    // shown, but the projection stays at the last angle between them.
    if (value > 0 && value < 180) projection_.fieldOfView = value;
  } else if (name == QLatin1String("axis_X")) {
    rotationX = value - 180;
    tiltLayer->setRotationX(rotationX);
    editor->status(QStringLiteral(" X軸\u3000:") + QString::number(rotationX) + QStringLiteral("度"), kReadout);
  } else if (name == QLatin1String("axis_Y")) {
    rotationY = value - 180;
    tiltLayer->setRotationY(rotationY);
    editor->status(QStringLiteral(" Y軸\u3000:") + QString::number(rotationY) + QStringLiteral("度"), kReadout);
  } else {
    return;
  }
  tiltLayer->setZ(0);
  attachProjection();
}

// The field of view and the centre are set in different places; both reach the layer through this
// one call. With no layer it does nothing.
void TiltTool::attachProjection() {
  if (stage::Container* tiltLayer = layer()) tiltLayer->setProjection(projection_);
}

// Adds to the turn the layer already has, so 10 and then 20 give 30. A value that is not finite is
// dropped, since it would spoil every later sum.
void TiltTool::rotateLayer(double degrees) {
  stage::Container* tiltLayer = layer();
  if (!tiltLayer || !std::isfinite(degrees)) return;
  tiltLayer->setRotationZ(tiltLayer->rotationZ() + degrees);
}

// ---------------------------------------------------------------- vanishing point

void TiltTool::openPicker() {
  // Only one picker can be up; a further press on the map is ignored until closePicker has cleared
  // the reference.
  if (!editor || picker()) return;
  auto sheet = std::make_unique<stage::Container>(QStringLiteral("vanishing_picker"));
  auto& g = sheet->graphics();
  g.beginFill(kMapGrey);
  g.drawRect(0, 0, 720, 1280);
  g.endFill();
  // 0 means that no cell has been chosen yet, and the middle one, 5, is shown as current.
  const int chosen = vanishingCell == 0 ? 5 : vanishingCell;
  for (int col = 0; col < 3; ++col) {
    for (int row = 0; row < 3; ++row) {
      // Cells are numbered down the columns: column 2, row 0 is 7. onPickerPress uses the same
      // formula, and the two must stay in step.
      auto square = std::make_unique<stage::Shape>(QStringLiteral("cell") + QString::number(3 * col + row + 1));
      const bool yellow = 3 * col + row + 1 == chosen;
      square->graphics().beginFill(yellow ? 0xFFFF00 : 0xFF0000);
      square->graphics().drawRect(0, 0, kPickerCell, kPickerCell);
      square->graphics().endFill();
      square->setPosition(kPickerFirst + kPickerStep * col, kPickerFirst + kPickerStep * row);
      sheet->add(std::move(square));
    }
  }
  // The squares take no presses of their own; the cell is found from the stage position. This
  // relies on the picker lying unmoved and unscaled at the stage's origin, where its coordinates
  // are the stage's.
  sheet->setMouseChildren(false);
  sheet->addEventListener(stage::EventType::Press, [this](stage::Event& e) { onPickerPress(e); });
  picker_ = editor->add(std::move(sheet))->ref();
}

void TiltTool::onPickerPress(stage::Event& e) {
  e.stopPropagation();
  const int col = pickerIndex(e.stagePos.x());
  const int row = pickerIndex(e.stagePos.y());
  // A press outside the bands keeps the cell and centre as they were, and still closes the picker.
  if (col >= 0 && row >= 0) {
    vanishingCell = 3 * col + row + 1;
    if (stage::Node* m = marker()) m->setPosition(kMapX + kCellStep * col, kMapY + kCellStep * row);
    const QPointF size = shownSize();
    // Indexes 0, 1 and 2 mean the near edge, the middle and the far edge: for a size of 200 by 80,
    // column 2 and row 0 give (200, 0).
    projection_.projectionCenter = QPointF(col * size.x() / 2, row * size.y() / 2);
  }
  attachProjection();
  closePicker();
}

void TiltTool::closePicker() {
  stage::Node* p = picker();
  if (!p) return;
  p->removeEventListeners(stage::EventType::Press);
  if (p->parent()) p->parent()->remove(p);
  // Cleared so that openPicker can put up a new one.
  picker_ = stage::NodeRef();
}

// ---------------------------------------------------------------- paste, delete, close

void TiltTool::commit() {
  stage::Node* object = editor ? editor->selectedObject : nullptr;
  if (!object) return;
  // Placed as a burn-in places an object, but without the skew: the tilt was shown unskewed.
  stage::Matrix m = stage::Matrix::scaling(object->scaleX(), object->scaleY());
  m.rotate(object->rotation());
  if (editor->drawingLayer && object->parent()) {
    // The object and the drawing have different parents, so the object's origin goes through stage
    // coordinates into those of the drawing layer.
    const QPointF at = editor->drawingLayer->globalToLocal(object->parent()->localToGlobal(QPointF(object->x(), object->y())));
    m.tx = at.x();
    m.ty = at.y();
  }
  // The order matters: the object must be written before deleteSelected takes it away, and
  // closePanel comes last because it drops the layer reference and the projection.
  editor->writeAndSave(*object, m);
  editor->deleteSelected();
  closePanel();
}

void TiltTool::deleteText() {
  if (editor && editor->selectedObject) editor->deleteSelected();
  // The panel closes even when nothing was selected any more.
  closePanel();
}

// Takes down everything the opening put up, except the object and its layer. Each part is tested
// first, so a call with no panel open passes through.
void TiltTool::closePanel() {
  if (slider_) {
    slider_->remove();
    slider_.reset();
  }
  closePicker();
  if (panel_) {
    if (stage::Container* sheet = panel_->sheet()) sheet->removeEventListeners(stage::EventType::Press);
    panel_->close();
  }
  // The panel goes before the group, because its radio buttons hold a plain pointer to the group.
  panel_.reset();
  choiceGroup_.reset();
  marker_ = scaleLeft_ = scaleMiddle_ = scaleRight_ = stage::NodeRef();
  layer_ = stage::NodeRef();
  projection_ = stage::ProjectionSettings{stage::Projection::kDefaultFieldOfView, QPointF()};
  // Another tool may have put its own number here by now, and that must stay.
  if (editor && editor->openPanel == QString::number(kNumber)) editor->openPanel.clear();
}

void TiltTool::onTakenOffLane() {
  if (panelOpen()) closePanel();
}
