/*
 * Reads the root's live objects after an input and adds a line of text for each rule it finds
 * broken. checkInvariants runs six checks in turn, which share just the root and the output list
 * and change nothing on the root. A check returns early where going on would read something the
 * broken rule has made unreliable, but the checks after it still run, so none may count on an
 * earlier one having passed. hasTool is the one place that ties a tool number to its member, and
 * the lane check leans on it.
 */
#include "app/monkey/Invariants.h"

#include <QRegularExpression>
#include <set>

#include "app/editor/Editor.h"
#include "app/drawing/MosaicBrushTool.h"
#include "app/picture/CropTool.h"
#include "stage/display/Container.h"
#include "stage/display/Picture.h"
#include "stage/raster/Raster.h"

namespace monkey {

namespace {

// The node itself counts as 1, so a leaf gives 1 and a root with two leaves gives 3. Invisible
// nodes are counted too.
int countNodes(const stage::Node& n) {
  int c = 1;
  for (const auto& child : n.children()) c += countNodes(*child);
  return c;
}

// A movable object's name: its kind, a comma and its serial (a text goes on after that).
bool isMovableName(const QString& name) {
  // "16,7,Hello" and "34,12" match; "34", "16,x" and "35,2" do not. A new kind of movable object
  // must be added here, or checkMovables finds its entry in movables but not on the root.
  static const QRegularExpression re(QStringLiteral("^(16|34|36|39|50),\\d+(,|$)"));
  return re.match(name).hasMatch();
}

// Fields count from 0, so "16,7,a,b" gives "7" whatever commas the text holds. A name without a
// comma gives an empty string.
QString serialOf(const QString& name) { return name.section(QLatin1Char(','), 1, 1); }

void checkScreens(Editor& m, QStringList& out) {
  // The two tests are equal when both screens exist or when neither does, and both cases break the
  // rule.
  if ((m.startSheet == nullptr) == (m.pictureContainer == nullptr)) {
    out << QStringLiteral("exactly one of the start screen and the editing screen must exist (start_sp %1, parent_sp %2)")
               .arg(m.startSheet ? "set" : "null", m.pictureContainer ? "set" : "null");
  }
  if (m.startSheet && m.startSheet->parent() != &m) out << QStringLiteral("start_sp is not a child of the root");
  // Checked one way only: the mark "1001" without a help page is not reported.
  if (m.helpSheet && m.openPanel != QLatin1String("1001"))
    out << QStringLiteral("help page shown with the open-panel mark \"%1\"").arg(m.openPanel);
  // The empty mark, "1001" and "1" to "52" pass; "0", "07" and "53" do not.
  static const QRegularExpression mark(QStringLiteral("^(|1001|[1-9]|[1-4][0-9]|5[0-2])$"));
  if (!mark.match(m.openPanel).hasMatch()) out << QStringLiteral("odd open-panel mark \"%1\"").arg(m.openPanel);
}

void checkPicture(Editor& m, QStringList& out) {
  if (!m.pictureContainer) {
    if (!m.drawingHistory.empty() || !m.photoHistory.empty() || m.historyPosition != 0)
      out << QStringLiteral("history left over without a picture (%1 drawing, %2 photo entries, bd_cnt %3)")
                 .arg(m.drawingHistory.size()).arg(m.photoHistory.size()).arg(m.historyPosition);
    // Everything below reads the container or its layers, so it needs a picture.
    return;
  }
  if (m.pictureContainer->parent() != &m) {
    out << QStringLiteral("parent_sp is not a child of the root");
  } else if (!m.checkerboard.attached()) {
    // A pen draws with the editing chrome, the backdrop with it, off the screen.
    const bool penMode = (m.drawingMode == QLatin1String("write") && !m.eraserOn) || m.drawingMode == QLatin1String("write2");
    // "write" with the eraser on is no pen mode, so the chrome must then be on the screen.
    if (!penMode) out << QStringLiteral("the editing chrome is off the screen outside a pen's drawing mode");
    // Without the backdrop the container moves down from index 1 to index 0.
    if (m.indexOf(m.pictureContainer) != 0) out << QStringLiteral("with the chrome off, the picture container is not child 0");
  } else if (m.indexOf(m.pictureContainer) != 1 || m.at(0) != m.checkerboard.get()) {
    out << QStringLiteral("backdrop and picture container are not the root's children 0 and 1");
  }
  // While the crop panel is open its frame lies in the container, above the two layers.
  const bool cropping = m.openPanel == QLatin1String("35") && m.cropTool && m.cropTool->cropFrame &&
                        m.pictureContainer->numChildren() == 3 && m.pictureContainer->at(2) == m.cropTool->cropFrame;
  // While its panel is open, the mosaic brush's cursor lies there too.
  const bool cursor = m.mosaicBrushTool && m.mosaicBrushTool->squareCursor && m.pictureContainer->numChildren() == 3 &&
                      m.pictureContainer->at(2) == m.mosaicBrushTool->squareCursor;
  // The child count is tested first, so at(0) and at(1) are read only when both exist. A third
  // child passes only if it is the crop frame or the cursor found above.
  if (m.pictureContainer->numChildren() != (cropping || cursor ? 3 : 2) || m.pictureContainer->at(0) != m.photoLayer ||
      m.pictureContainer->at(1) != m.drawingLayer) {
    out << QStringLiteral("the picture container does not hold exactly the photo and drawing layers");
    return;
  }
  const auto* photo = m.photoLayer->raster().get();
  const auto* drawing = m.drawingLayer->raster().get();
  if (!photo || !drawing) {
    out << QStringLiteral("a picture layer has no bitmap");
    return;
  }
  if (photo->width() != drawing->width() || photo->height() != drawing->height())
    out << QStringLiteral("layers of different sizes: photo %1 x %2, drawing %3 x %4")
               .arg(photo->width()).arg(photo->height()).arg(drawing->width()).arg(drawing->height());
  // The drawing layer stands for both: a photo layer of another size has been reported just above.
  if (!stage::Raster::sizeAllowed(drawing->width(), drawing->height()))
    out << QStringLiteral("drawing layer %1 x %2 beyond the bitmap limits").arg(drawing->width()).arg(drawing->height());
}

void checkHistory(Editor& m, QStringList& out) {
  if (!m.pictureContainer) return;
  // An empty list fails at any position, since 0 >= 0, so a picture needs at least one drawing
  // entry. The return keeps the index used below in range.
  if (m.historyPosition < 0 || m.historyPosition >= int(m.drawingHistory.size())) {
    out << QStringLiteral("bd_cnt %1 outside the %2 drawing entries").arg(m.historyPosition).arg(m.drawingHistory.size());
    return;
  }
  // Drawing entries may share a photo entry: drawings of generations 1, 1 and 2 pass with photos
  // of 1 and 2, and fail if the photo of 2 is gone.
  std::set<int> photoGenerations;
  for (const PhotoEntry& p : m.photoHistory) photoGenerations.insert(p.generation);
  for (std::size_t i = 0; i < m.drawingHistory.size(); ++i) {
    if (!photoGenerations.count(m.drawingHistory[i].generation)) {
      out << QStringLiteral("drawing entry %1 of generation %2 has no photo entry").arg(i).arg(m.drawingHistory[i].generation);
      break;
    }
  }
  // Moving historyPosition to an entry of another size must therefore change the drawing layer's
  // size as well.
  const QSize shown = m.drawingHistory[std::size_t(m.historyPosition)].snapshot.size();
  if (m.drawingLayer && m.drawingLayer->raster() && shown != QSize(m.drawingLayer->raster()->width(), m.drawingLayer->raster()->height()))
    out << QStringLiteral("drawing layer %1 x %2 is not the size of the shown entry %3 (%4 x %5)")
               .arg(m.drawingLayer->raster()->width()).arg(m.drawingLayer->raster()->height()).arg(m.historyPosition)
               .arg(shown.width()).arg(shown.height());
}

void checkMovables(Editor& m, QStringList& out) {
  // Direct children only; a movable object nested deeper counts as missing from the root.
  std::set<const stage::Node*> onRoot;
  for (const auto& child : m.children()) {
    if (isMovableName(child->name())) onRoot.insert(child.get());
  }
  // Compare pointers only: an entry whose object is gone must not be read.
  std::set<const stage::Node*> listed(m.movables.begin(), m.movables.end());
  // A set drops repeats, so three entries for two objects give 2 against 3.
  if (listed.size() != m.movables.size()) out << QStringLiteral("movable_arr lists an object twice");
  if (listed != onRoot) {
    out << QStringLiteral("movable_arr (%1) differs from the movable objects on the root (%2)")
               .arg(m.movables.size()).arg(onRoot.size());
    // The loop below reads names through these pointers, which is only allowed once each is known
    // to be a child of the root.
    return;
  }
  std::set<QString> serials;
  for (const stage::Node* o : m.movables) {
    const QString serial = serialOf(o->name());
    // The serial must be unique across kinds: "16,4" and "34,4" clash, since the effect lists are
    // keyed by serial alone.
    if (!serials.insert(serial).second) out << QStringLiteral("two movable objects with serial %1").arg(serial);
    // toUInt gives 0 for text that is no number or is too large, so the test for 0 catches those
    // too.
    if (serial.toUInt() > m.movableSerial || serial.toUInt() == 0)
      out << QStringLiteral("serial %1 beyond movable_num %2").arg(serial).arg(m.movableSerial);
    if (!m.letterFilters.count(serial) || !m.objectFilters.count(serial))
      out << QStringLiteral("object %1 has no effect lists").arg(o->name());
  }
  if (!m.selectionFrame) {
    out << QStringLiteral("the selection frame was destroyed");
  } else if (stage::Node* holder = m.selectionFrame.parent()) {
    // A frame without a parent is fine. The selected object may hold it even when it is not in the
    // list.
    if (!listed.count(holder) && holder != m.selectedObject)
      out << QStringLiteral("the selection frame lies in \"%1\", which is no movable object").arg(holder->name());
  }
}

void checkLane(Editor& m, QStringList& out) {
  auto& rows = m.toolTable();
  // Row 0 belongs to no tool and must stay at 3, which is why the tool loops start at 1.
  if (rows[0][0] != 3) out << QStringLiteral("tool table row 0 is in state %1").arg(rows[0][0]);
  int onLane = 0;
  std::set<int> built;
  for (int n = 1; n <= Editor::kToolCount; ++n) {
    const int state = rows[std::size_t(n)][0];
    if (state != 0 && state != 1) out << QStringLiteral("tool %1 in state %2").arg(n).arg(state);
    if (state == 1) ++onLane;
    if (hasTool(m, n)) built.insert(n);
    // State 1 and a live tool object must go together, in both directions.
    if ((state == 1) != hasTool(m, n))
      out << QStringLiteral("tool %1: state %2 but its tool object is %3").arg(n).arg(state).arg(hasTool(m, n) ? "there" : "missing");
  }
  if (onLane != m.toolsOnLane) out << QStringLiteral("lane count %1, but %2 rows on the lane").arg(m.toolsOnLane).arg(onLane);
  if (onLane > Editor::kLaneSlots) out << QStringLiteral("%1 tools on the lane").arg(onLane);
  std::set<int> inSlots;
  for (int k = 0; k < Editor::kLaneSlots; ++k) {
    const LaneSlot& s = m.laneSlots[std::size_t(k)];
    // Nine slots to a row, 80 apart: slot 10 stands at x 80, y 1070.
    if (s.x != 80 * (k % 9) || s.y != (k < 9 ? 950 : 1070)) out << QStringLiteral("lane slot %1 moved").arg(k);
    // -1 marks an empty slot, and there may be several of them.
    if (s.tool == -1) continue;
    if (!inSlots.insert(s.tool).second) out << QStringLiteral("tool %1 holds two lane slots").arg(s.tool);
  }
  // Compared as sets: slots holding 3 and 5 while tools 3, 5 and 8 are live is reported, and so is
  // a slot whose tool object is gone.
  if (inSlots != built) out << QStringLiteral("the lane slots do not hold exactly the tools on the lane");
  if (stage::Node* lane = m.lane.get()) {
    for (int n : built) {
      // A button is found by its name, the tool number in decimal.
      if (!lane->byName(QString::number(n))) out << QStringLiteral("tool %1 has no button on the lane").arg(n);
    }
  }
}

// Reaching a cap exactly is allowed; only going over it is reported.
void checkMemory(Editor& m, const Caps& caps, QStringList& out) {
  const std::size_t bytes = historyBytes(m);
  if (bytes > caps.historyBytes) out << QStringLiteral("history holds %1 bytes").arg(bytes);
  const int nodes = nodeCount(m);
  if (nodes > caps.nodes) out << QStringLiteral("%1 nodes under the root").arg(nodes);
}

}  // namespace

// A number without a case gives false, so checkLane would report its row as missing a tool object
// once it is in state 1. A new tool needs a case here as well as its table row.
bool hasTool(const Editor& m, int n) {
  switch (n) {
    case 1: return bool(m.firstPictureTool);
    case 2: return bool(m.saveTool);
    case 3: return bool(m.pasteTool);
    case 4: return bool(m.shareTool);
    case 5: return bool(m.eraserTool);
    case 6: return bool(m.undoTool);
    case 7: return bool(m.redoTool);
    case 8: return bool(m.penTool);
    case 9: return bool(m.tool9);
    case 10: return bool(m.tool10);
    case 11: return bool(m.tool11);
    case 12: return bool(m.tool12);
    case 13: return bool(m.tool13);
    case 14: return bool(m.deleteObjectTool);
    case 15: return bool(m.tool15);
    case 16: return bool(m.textTool);
    case 17: return bool(m.patternFillTool);
    case 18: return bool(m.flipHorizontalTool);
    case 19: return bool(m.flipVerticalTool);
    case 20: return bool(m.skewTool);
    case 21: return bool(m.tool21);
    case 22: return bool(m.blurEffectTool);
    case 23: return bool(m.tool23);
    case 24: return bool(m.glowTool);
    case 25: return bool(m.bevelTool);
    case 26: return bool(m.hardRimGlowTool);
    case 27: return bool(m.dropShadowTool);
    case 28: return bool(m.gradientGlowTool);
    case 29: return bool(m.tool29);
    case 30: return bool(m.tiltTool);
    case 31: return bool(m.tool31);
    case 32: return bool(m.mosaicBrushTool);
    case 33: return bool(m.gradientFillTool);
    case 34: return bool(m.roundBalloonTool);
    case 35: return bool(m.cropTool);
    case 36: return bool(m.rectBalloonTool);
    case 37: return bool(m.tool37);
    case 38: return bool(m.resizeTool);
    case 39: return bool(m.drawingPenTool);
    case 40: return bool(m.tool40);
    case 50: return bool(m.radiatingLinesTool);
    case 51: return bool(m.blurBrushTool);
    case 52: return bool(m.tool52);
    default: return false;
  }
}

// Counts the snapshots in the two lists only, not the bitmaps the layers are showing.
std::size_t historyBytes(const Editor& m) {
  std::size_t total = 0;
  for (const DrawingEntry& e : m.drawingHistory) total += e.snapshot.bytes();
  for (const PhotoEntry& e : m.photoHistory) total += e.snapshot.bytes();
  return total;
}

int nodeCount(const Editor& m) { return countNodes(m); }

QStringList checkInvariants(Editor& m, const Caps& caps) {
  QStringList out;
  checkScreens(m, out);
  checkPicture(m, out);
  checkHistory(m, out);
  checkMovables(m, out);
  checkLane(m, out);
  checkMemory(m, caps, out);
  return out;
}

}  // namespace monkey
