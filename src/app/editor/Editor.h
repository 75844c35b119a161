#pragma once
// The app's root: the 720 x 1280 document that builds every screen, owns the state the
// tools share, and is handed to every tool, which reaches it through its `editor`.
//
// This header is the one map of the root's fields, grouped by concern. The operations are
// defined in one source file per concern, each in the folder of what the user does there:
// editor/ Editor.cpp (start-up, editing screen, status line), EditorControls.cpp (mode
// panel, cross pad, picture scale, gestures), EditorHistory.cpp (history and bakes),
// EditorStartScreen.cpp (start screen, help), EditorFiles.cpp (files, life cycle),
// EditorBackKey.cpp (back key); lane/EditorLane.cpp (tool table, lane, drawer);
// objects/EditorObjects.cpp (movable objects); drawing/EditorDrawing.cpp (drawing modes,
// strokes) and drawing/EditorReplay.cpp (the drawing pen's drawing, the blur brush).
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "app/editor/Held.h"
#include "app/editor/HistoryEntry.h"
#include "app/editor/EditorServices.h"
#include "stage/display/Node.h"
#include "stage/filters/Filter.h"
#include "stage/text/TextField.h"

namespace stage {
class Clip;
class Container;
class Picture;
class Raster;
}  // namespace stage

class Tool;
class PictureIntake;
class RatingReminder;
class LaneFile;
class WordBookFile;
class CurrentTextStyle;
class PanelSlider;
class DrawerButton;
class StrokeSurface;
class LabelButton;
class SliderReceiver;

// Tool classes, by tool number.
class FirstPictureTool;     // 1
class SaveTool;             // 2
class PasteTool;            // 3
class ShareTool;            // 4
class EraserTool;           // 5
class UndoTool;             // 6
class RedoTool;             // 7
class PenTool;              // 8
class DeleteObjectTool;     // 14
class TextTool;             // 16
class PatternFillTool;      // 17
class FlipHorizontalTool;   // 18
class FlipVerticalTool;     // 19
class SkewTool;             // 20
class BlurEffectTool;       // 22
class GlowTool;             // 24
class BevelTool;            // 25
class HardRimGlowTool;      // 26
class DropShadowTool;       // 27
class GradientGlowTool;     // 28
class TiltTool;             // 30
class MosaicBrushTool;      // 32
class GradientFillTool;     // 33
class RoundBalloonTool;     // 34
class CropTool;             // 35
class RectBalloonTool;      // 36
class ResizeTool;           // 38
class DrawingPenTool;       // 39
class RadiatingLinesTool;   // 50
class BlurBrushTool;        // 51

// One row of the tool table: [state, x, y] (state 0 in the drawer, 1 on the lane, 3 row 0).
using ToolRow = std::array<int, 3>;

// One lane slot: the tool number of the button in it (-1 while free) and its place.
struct LaneSlot {
  int tool = -1;
  int x = 0;
  int y = 0;
};

class Editor : public stage::Node {
 public:
  explicit Editor(EditorServices services);
  ~Editor() override;

  EditorServices services;

  // ======================= constants =======================
  static constexpr int kToolCount = 52;          // tool numbers run from 1 to this
  static constexpr int kLaneSlots = 18;          // places on the lane
  // How far the picture may be dragged, in multiples of its longer side.
  static constexpr double kDragReachFactor = 3.5;
  // The photo layer's width after a new picture.
  static constexpr int kPhotoWidth = 720;

  // ======================= chrome and services (made by init) =======================
  Held<stage::TextField> statusLine;
  Held<stage::Node> modePanel;
  Held<stage::Node> sidePanel;        // hidden at start
  Held<stage::Node> modePanelToggle;
  Held<stage::Node> lane;
  Held<stage::Node> drawer;
  Held<stage::Node> drawerButton;     // a DrawerButton clip named "drawer_btn"
  stage::Node* drawerCover = nullptr; // a child of the drawer
  Held<stage::Node> bottomPlate;
  std::unique_ptr<stage::TextFormat> chromeTextFormat;  // the status line's and captions' format
  std::shared_ptr<CurrentTextStyle> textStyle;
  Held<stage::Node> selectionFrame;
  std::unique_ptr<LaneFile> laneFile;
  std::unique_ptr<WordBookFile> wordBookFile;
  std::unique_ptr<PictureIntake> pictureIntake;
  std::unique_ptr<RatingReminder> ratingReminder;

  // ======================= tools, lane and marks =======================
  // The live tool of each number while it is on the lane; null otherwise.
  std::shared_ptr<FirstPictureTool> firstPictureTool;           // 1
  std::shared_ptr<SaveTool> saveTool;                           // 2
  std::shared_ptr<PasteTool> pasteTool;                         // 3
  std::shared_ptr<ShareTool> shareTool;                         // 4
  std::shared_ptr<EraserTool> eraserTool;                       // 5
  std::shared_ptr<UndoTool> undoTool;                           // 6
  std::shared_ptr<RedoTool> redoTool;                           // 7
  std::shared_ptr<PenTool> penTool;                             // 8
  std::shared_ptr<Tool> tool9, tool10, tool11, tool12, tool13;  // numbers without a tool
  std::shared_ptr<DeleteObjectTool> deleteObjectTool;           // 14
  std::shared_ptr<Tool> tool15;
  std::shared_ptr<TextTool> textTool;                     // 16
  std::shared_ptr<PatternFillTool> patternFillTool;       // 17
  std::shared_ptr<FlipHorizontalTool> flipHorizontalTool; // 18
  std::shared_ptr<FlipVerticalTool> flipVerticalTool;     // 19
  std::shared_ptr<SkewTool> skewTool;                     // 20
  std::shared_ptr<Tool> tool21;
  std::shared_ptr<BlurEffectTool> blurEffectTool;         // 22
  std::shared_ptr<Tool> tool23;
  std::shared_ptr<GlowTool> glowTool;                     // 24
  std::shared_ptr<BevelTool> bevelTool;                   // 25
  std::shared_ptr<HardRimGlowTool> hardRimGlowTool;       // 26
  std::shared_ptr<DropShadowTool> dropShadowTool;         // 27
  std::shared_ptr<GradientGlowTool> gradientGlowTool;     // 28
  std::shared_ptr<Tool> tool29;
  std::shared_ptr<TiltTool> tiltTool;                     // 30
  std::shared_ptr<Tool> tool31;
  std::shared_ptr<MosaicBrushTool> mosaicBrushTool;       // 32
  std::shared_ptr<GradientFillTool> gradientFillTool;     // 33
  std::shared_ptr<RoundBalloonTool> roundBalloonTool;     // 34
  std::shared_ptr<CropTool> cropTool;                     // 35
  std::shared_ptr<RectBalloonTool> rectBalloonTool;       // 36
  std::shared_ptr<Tool> tool37;
  std::shared_ptr<ResizeTool> resizeTool;                 // 38
  std::shared_ptr<DrawingPenTool> drawingPenTool;         // 39
  std::shared_ptr<Tool> tool40;
  std::shared_ptr<RadiatingLinesTool> radiatingLinesTool; // 50
  std::shared_ptr<BlurBrushTool> blurBrushTool;           // 51
  std::shared_ptr<Tool> tool52;

  std::array<ToolRow, kToolCount + 1>& toolTable() { return toolTable_; }
  void toolTable(const std::array<ToolRow, kToolCount + 1>& rows) { toolTable_ = rows; }
  std::array<LaneSlot, kLaneSlots> laneSlots;
  int toolsOnLane = 0;
  bool drawerShown = false;  // the drawer is on the screen (its opening run has ended)
  bool drawerOpen = false;   // the drawer button has opened it (the run may still be going)
  double drawerPressTime = 0;
  bool drawerPressed_ = false;  // the press now down began on the drawer
  Held<stage::Node> drawerBackdrop;
  QString openPanel;  // the number of the tool whose panel is open, empty when none

  // ======================= lane: tool lookup and retirement (EditorLane.cpp) =======================
  // Whether a number has a tool class; the others name empty drawer cells.
  static bool hasTool(int n);
  // The live tool of a number through its typed field; null when none.
  Tool* toolAt(int n);
  // Nulls the tool field of n. The tool object is kept until the next tool leaves the lane
  // (or the root goes), since it is taken off inside its own button's handler.
  void releaseTool(int n);
  std::shared_ptr<Tool> retiredTool_;

  // ======================= picture (history fields below) =======================
  stage::Container* pictureContainer = nullptr;  // non-null exactly while the editing screen exists
  stage::Picture* photoLayer = nullptr;          // child 0 of pictureContainer
  stage::Picture* drawingLayer = nullptr;        // child 1 of pictureContainer
  Held<stage::Node> checkerboard;                // the backdrop behind the picture
  double pictureWidth = 0;
  double pictureHeight = 0;
  double pictureDragReach = 100;
  double pictureRotation = 0;

  // ======================= picture history =======================
  std::vector<DrawingEntry> drawingHistory;
  std::vector<PhotoEntry> photoHistory;
  int historyPosition = 0;
  int photoGeneration = 0;
  double pictureScale = 1;
  // The pixels of the entry of each list taken or shown last, so that a commit stores
  // only what it changed and a step back or forward patches only what differs.
  SnapshotCache drawingPixels;
  SnapshotCache photoPixels;
  const std::shared_ptr<stage::Raster>& drawingRaster() const { return drawingRaster_; }
  void drawingRaster(std::shared_ptr<stage::Raster> r) { drawingRaster_ = std::move(r); }

  // ======================= movable objects =======================
  std::vector<stage::Node*> movables;  // children of the root, in creation order
  unsigned movableSerial = 0;
  stage::Node* selectedObject = nullptr;
  const QString& selectedName() const { return selectedName_; }
  void selectedName(const QString& name) { selectedName_ = name; }
  std::map<QString, stage::FilterList> letterFilters;  // letters' filters, by serial
  std::map<QString, stage::FilterList> objectFilters;  // whole object's filters, by serial
  // The object burnt in last: off the screen, kept so that selectedObject, which still names it
  // after burnInSelected, never dangles. Dropped with the next burn-in, deletion or reset.
  std::unique_ptr<stage::Node> lastBurntIn;

  // ======================= drawing =======================
  QString drawingMode;
  std::vector<std::vector<stage::GraphicsCommand>> strokeList;  // stroke surface after each stroke
  int strokePosition = 0;
  stage::Node* penSheet = nullptr;     // StrokeSurface, a child of the root while it exists
  stage::Node* eraserSheet = nullptr;  // StrokeSurface
  bool fingerDown = false;
  QRectF drawableArea;
  QRectF sheetRect;
  QPointF strokeMin{720, 950};
  QPointF strokeMax{0, 0};
  double penWidth = 10;
  std::uint32_t penColor = 0x555555;
  double penAlpha = 1;
  double eraseWidth = 6;
  bool eraserOn = false;
  double penOffset = 0;
  bool mosaicOn = false;

  // ======================= object modes and picture controls =======================
  QString objectMode = "move";
  QString scaleAxis = "not";
  double stepSize = 1;
  // The objects whose touches the scale and rotate buttons switched off; the move button
  // gives them back, whichever object is selected by then.
  std::vector<stage::NodeRef> touchesOff_;
  Held<stage::Node> pictureScalePanel;
  Held<stage::Node> crossPad;
  std::shared_ptr<PanelSlider> pictureScaleSlider;
  // Mode-panel and side-panel pieces (made by buildModePanel at start-up).
  stage::Node* pictureDragFlag = nullptr;     // in the mode panel; its visibility is the flag
  stage::Node* axisHighlight = nullptr;       // shown in scale mode
  stage::Node* sidePanelLabelBack = nullptr;  // behind the side-panel label while the side panel is open
  stage::Node* stepHighlight = nullptr;       // in the side panel with the cross pad
  std::shared_ptr<LabelButton> sidePanelLabel, axisLabel, step1Label, step5Label;
  // The picture-scale panel's controls, on the root while pictureScalePanel is set.
  stage::Node* pictureScaleClose = nullptr;
  stage::Node* zoomInButton = nullptr;
  stage::Node* zoomOutButton = nullptr;
  stage::Node* zoomOkButton = nullptr;
  QString lastModeName;  // the name last given to setModeName (nothing reads it)

  // ======================= start screen =======================
  stage::Container* startSheet = nullptr;    // non-null exactly while the start screen exists
  stage::TextField* startMessage = nullptr;  // its message box
  stage::Container* helpSheet = nullptr;

  // ======================= files and life cycle =======================
  QString wordBookText;
  std::optional<QStringList> wordBookPhrases;  // unset until the word book is built
  bool exitPrevented_ = false;

  // ======================= operations =======================
  // Start-up and editing screen (Editor.cpp)
  void init();
  void removeEditingScreen();
  // Writes a message into the status line in `color`; the colour stays for later
  // messages written without one.
  void status(const QString& text, std::uint32_t color);
  void status(const QString& text);
  std::uint32_t statusColor() const;
  // Centres the picture container on (360, cy) by its rotation.
  void placePicture(double cy = 475);
  // The picture's size as shown: the layers' bounds in the root's space. A tool's overlay in
  // the container (the crop frame) does not count, so it never moves or resizes the picture.
  QSizeF shownPictureSize() const;
  // Whether a picture of this decoded size gives layers within the bitmap limits.
  static bool pictureSizeAllowed(int width, int height);

  // Tool table, lane and drawer (EditorLane.cpp)
  void putToolOnLane(int n);
  void coverToolsOnLane();
  void readLaneFile(const QString& text);
  void onDrawerPress(stage::Event& e);
  void onDrawerRelease(stage::Event& e);
  void onDrawerLeave(stage::Event& e);
  void listenToDrawer();
  void onDrawerButtonRelease(stage::Event& e);
  void showDrawer();

  // Movable objects (EditorObjects.cpp)
  stage::Node* createMovable(std::unique_ptr<stage::Node> object);
  void deleteSelected();
  void burnInSelected(const QString& name);
  void burnInAll();
  stage::TextField* sampleTextField();
  void restyleSelectedText();
  void onObjectPress(stage::Event& e);
  void onObjectRelease(stage::Event& e);
  // Mirrors the selected object in place (tools 18 and 19).
  void flipSelected(bool horizontally);

  // Drawing modes, stroke list and replay (EditorDrawing.cpp)
  void switchDrawingMode(const QString& name);
  void freshPenSheet();
  void clearPenSheet();
  void penColorChanged();
  void onSheetPress(stage::Event& e);
  void onSheetRelease(stage::Event& e);
  void onSheetLeave(stage::Event& e);
  void onSheetMove(stage::Event& e);
  void onPicturePress(stage::Event& e);
  void onPictureRelease(stage::Event& e);
  void onPictureMove(stage::Event& e);
  void applyBlurBrush();
  // Lays out drawableArea and sheetRect over the visible part of the picture.
  void layoutSurfaceRect();
  // Maps stroke-surface coordinates into the drawing layer's pixels (identity without a
  // picture or with a singular picture matrix).
  stage::Matrix surfaceMatrix() const;
  // The editing chrome off the screen and its handlers deaf while a pen draws, and back.
  void chromeOff();
  void chromeOn();
  // The drawing pen's drawing from the stroke list, registered as a movable object.
  void buildDrawingPenObject();
  StrokeSurface* penSurface() const;    // penSheet as the surface it is
  StrokeSurface* eraserSurface() const;  // eraserSheet as the surface it is
  bool mosaicStrokeGoing = false;       // a mosaic stroke is in progress

  // Mode panel, gestures and picture controls (EditorControls.cpp)
  void onModeButton(stage::Event& e);
  void onModePanelToggle(stage::Event& e);
  void onPictureControl(stage::Event& e);
  void onPictureScaleClose(stage::Event& e);
  void closePictureScale();
  void setModeName(const QString& name);
  void onPictureScaleSlider(const QString& name, double value);
  void onPinch(stage::Event& e);
  void onRotate(stage::Event& e);
  void onSwipe(stage::Event& e);
  void rotateAroundCenter(stage::Node& object, double degrees);
  // The mode panel's buttons, label and highlights, and the side panel's buttons.
  void buildModePanel();
  // Opens the side panel with the cross pad and the step labels.
  void openSidePanel();
  // The picture-scale panel's backdrop, close square, buttons and slider.
  void openPictureScale();
  std::shared_ptr<SliderReceiver> pictureScaleSliderReceiver_;  // hands slider reports to onPictureScaleSlider

  // Start screen, help page and picture intake (EditorStartScreen.cpp)
  void startScreen();
  void onStartButton(stage::Event& e);
  void showHelp();
  void closeHelp();
  void onHelpClose(stage::Event& e);
  void onHelpPress(stage::Event& e);
  void onHelpRelease(stage::Event& e);
  void showIntakeError(const QString& text);
  void onReviewButton(stage::Event& e);

  // Files and life cycle (EditorFiles.cpp)
  void readWordBook(const QString& text);
  // Builds the word book once, when its text and the text tool are both there: the
  // text tool's constructor calls it, and so does readWordBook.
  void buildWordBook();
  void preventExit();
  void onDeactivated();
  void onExit();

  // Picture history and bakes (EditorHistory.cpp); steps -10 and 10 are the stroke list's
  void writeAndSave(stage::Node& object, const stage::Matrix& matrix);
  void showHistoryStep(int step);
  void bakeZoom();
  void bakeResize(double oldWidth, double oldHeight);
  // History copies of the layers as they are now: the drawing layer as what differs from
  // the last drawing entry (whole where it starts a generation), the photo layer whole.
  LayerSnapshot drawingSnapshot(bool startsGeneration = false);
  LayerSnapshot photoSnapshot();

  // Back key and return to the start screen (EditorBackKey.cpp)
  void onBackKey(stage::Event& e);
  // Drops the picture, its history and the movable objects and shows the start screen.
  void returnToStartScreen();
  // Hides the side panel and its highlight and takes the cross pad and the step labels off;
  // true when the side panel was open.
  bool closeSidePanel();

 private:
  std::array<ToolRow, kToolCount + 1> toolTable_{};
  std::shared_ptr<stage::Raster> drawingRaster_;
  QString selectedName_ = "parent_sp";
  void writeFiles();
  void bake(const std::function<stage::Matrix(const stage::Raster&)>& drawMatrix, bool fromDecoded);
  // Whether the photo layer of the shown generation is the decoded picture itself.
  bool shownPhotoIsDecoded() const;
  // The intake's full-resolution picture decoded again at exactly this size; null when it
  // cannot be had.
  std::shared_ptr<stage::Raster> decodedPhoto(int width, int height) const;
  // The stroke list's steps -10 and 10 of showHistoryStep (drawing modes).
  void strokeStep(int step);
  bool started_ = false;
  bool wordBookTextArrived_ = false;
};
