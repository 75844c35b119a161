#pragma once
// The app's root: the 720 x 1280 document that builds every screen, owns the state the
// tools share, and is handed to every tool, which reaches it through its `mc`.
//
// This header is the one map of the root's fields, grouped by concern. The operations are
// defined in one source file per concern (Main.cpp, MainLane.cpp, MainHistory.cpp,
// MainMovable.cpp, MainDrawing.cpp, MainControls.cpp, MainStartScreen.cpp, MainFiles.cpp,
// MainBackKey.cpp). MainPending.cpp holds empty bodies for operations whose concern is not
// built yet; whoever builds one deletes its empty body there.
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

#include "app/Held.h"
#include "app/HistoryEntry.h"
#include "app/MainServices.h"
#include "stage/display/Node.h"
#include "stage/filters/Filter.h"
#include "stage/text/TextField.h"

namespace stage {
class Clip;
class Container;
class Picture;
class Raster;
}  // namespace stage

class Tools;
class LoaderClass;
class Rate;
class ReadWrite;
class ReadWrite1;
class Setting;
class SliderClass;
class Drawer_btn;
class StrokeSurface;
class Text;
class SliderReceiver;

// Tool classes, by tool number.
class Remove;      // 1
class SaveClass;   // 2
class Paste;       // 3
class DShare;      // 4
class Erase;       // 5
class Undo;        // 6
class Redo;        // 7
class Pen1;        // 8
class Remove2;     // 14
class Letter;      // 16
class Texture;     // 17
class InvertX;     // 18
class InvertY;     // 19
class Skew;        // 20
class Filter1;     // 22
class Filter3;     // 24
class Filter4;     // 25
class Filter5;     // 26
class Filter6;     // 27
class Filter7;     // 28
class Text3D;      // 30
class Mosaic;      // 32
class Gradation;   // 33
class Ballon;      // 34
class Trimming;    // 35
class Ballon1;     // 36
class Resize;      // 38
class Pen2;        // 39
class halo;        // 50
class Blur;        // 51

// One row of the tool table: [state, x, y] (state 0 in the drawer, 1 on the lane, 3 row 0).
using ToolRow = std::array<int, 3>;

// One lane slot: the tool number of the button in it (-1 while free) and its place.
struct LaneSlot {
  int tool = -1;
  int x = 0;
  int y = 0;
};

class Main : public stage::Node {
 public:
  explicit Main(MainServices services);
  ~Main() override;

  MainServices services;

  // ======================= constants =======================
  static constexpr int TOTAL_TOOL = 52;
  static constexpr int TOOL_ON_LANE = 18;
  static constexpr double RATE = 3.5;
  // The photo layer's width after a new picture.
  static constexpr int kPhotoWidth = 720;

  // ======================= chrome and services (made by init) =======================
  Held<stage::TextField> a_txt;      // status line
  Held<stage::Node> switch_mc;       // mode panel
  Held<stage::Node> switch1_mc;      // side panel (hidden at start)
  Held<stage::Node> toggle_btn;      // mode-panel toggle
  Held<stage::Node> lane;
  Held<stage::Node> drawer;
  Held<stage::Node> drawer_btn;      // a Drawer_btn clip named "drawer_btn"
  stage::Node* cover_mc = nullptr;   // drawer cover, a child of the drawer
  Held<stage::Node> yellow_plate;    // bottom plate
  std::unique_ptr<stage::TextFormat> textFormat;  // caption text format
  std::shared_ptr<Setting> settingClass;
  Held<stage::Node> focus1_sp;       // selection frame
  std::unique_ptr<ReadWrite> readWrite;    // lane file
  std::unique_ptr<ReadWrite1> readWrite1;  // word-book file
  std::unique_ptr<LoaderClass> loaderClass;
  std::unique_ptr<Rate> ratePrompt;

  // ======================= tools, lane and marks =======================
  // The live tool of each number while it is on the lane; null otherwise.
  std::shared_ptr<Remove> tool1;
  std::shared_ptr<SaveClass> tool2;
  std::shared_ptr<Paste> tool3;
  std::shared_ptr<DShare> tool4;
  std::shared_ptr<Erase> tool5;
  std::shared_ptr<Undo> tool6;
  std::shared_ptr<Redo> tool7;
  std::shared_ptr<Pen1> tool8;
  std::shared_ptr<Tools> tool9, tool10, tool11, tool12, tool13;  // numbers without a tool
  std::shared_ptr<Remove2> tool14;
  std::shared_ptr<Tools> tool15;
  std::shared_ptr<Letter> tool16;
  std::shared_ptr<Texture> tool17;
  std::shared_ptr<InvertX> tool18;
  std::shared_ptr<InvertY> tool19;
  std::shared_ptr<Skew> tool20;
  std::shared_ptr<Tools> tool21;
  std::shared_ptr<Filter1> tool22;
  std::shared_ptr<Tools> tool23;
  std::shared_ptr<Filter3> tool24;
  std::shared_ptr<Filter4> tool25;
  std::shared_ptr<Filter5> tool26;
  std::shared_ptr<Filter6> tool27;
  std::shared_ptr<Filter7> tool28;
  std::shared_ptr<Tools> tool29;
  std::shared_ptr<Text3D> tool30;
  std::shared_ptr<Tools> tool31;
  std::shared_ptr<Mosaic> tool32;
  std::shared_ptr<Gradation> tool33;
  std::shared_ptr<Ballon> tool34;
  std::shared_ptr<Trimming> tool35;
  std::shared_ptr<Ballon1> tool36;
  std::shared_ptr<Tools> tool37;
  std::shared_ptr<Resize> tool38;
  std::shared_ptr<Pen2> tool39;
  std::shared_ptr<Tools> tool40;
  std::shared_ptr<halo> tool50;
  std::shared_ptr<Blur> tool51;
  std::shared_ptr<Tools> tool52;

  std::array<ToolRow, TOTAL_TOOL + 1>& toolNum() { return _toolNum; }
  void toolNum(const std::array<ToolRow, TOTAL_TOOL + 1>& rows) { _toolNum = rows; }
  std::array<LaneSlot, TOOL_ON_LANE> toolOnLane;
  int totalTool_cnt = 0;
  bool drawer_btn_bl = false;
  bool drawerPanel_bl = false;
  double downTime = 0;
  bool drawerPressed_ = false;  // the press now down began on the drawer
  Held<stage::Node> lane_tmp;
  QString closePanel;

  // ======================= lane: tool lookup and retirement (MainLane.cpp) =======================
  // Whether a number has a tool class; the others name empty drawer cells.
  static bool hasTool(int n);
  // The live tool of a number through its typed field; null when none.
  Tools* toolAt(int n);
  // Nulls the tool field of n. The tool object is kept until the next tool leaves the lane
  // (or the root goes), since it is taken off inside its own button's handler.
  void releaseTool(int n);
  std::shared_ptr<Tools> retiredTool_;

  // ======================= picture (history fields below) =======================
  stage::Container* parent_sp = nullptr;   // non-null exactly while the editing screen exists
  stage::Picture* base_bitmap = nullptr;   // photo layer, child 0 of parent_sp
  stage::Picture* bitmap = nullptr;        // drawing layer, child 1 of parent_sp
  Held<stage::Node> base_grandparents_sp;  // checkerboard backdrop
  double loader_width = 0;
  double loader_height = 0;
  double bigNumber = 100;
  double rotation_angle = 0;

  // ======================= picture history =======================
  std::vector<DrawingEntry> bd_arr;
  std::vector<PhotoEntry> base_bd_arr;
  int bd_cnt = 0;
  int save_bd_cnt = 0;
  double rate = 1;
  // The pixels of the entry of each list taken or shown last, so that a commit stores
  // only what it changed and a step back or forward patches only what differs.
  SnapshotCache bd_pixels;
  SnapshotCache base_bd_pixels;
  const std::shared_ptr<stage::Raster>& bitmapData() const { return _bitmapData; }
  void bitmapData(std::shared_ptr<stage::Raster> r) { _bitmapData = std::move(r); }

  // ======================= movable objects =======================
  std::vector<stage::Node*> movable_arr;   // children of the root, in creation order
  unsigned movable_num = 0;
  stage::Node* currentSP = nullptr;
  const QString& select_movable() const { return _select_movable; }
  void select_movable(const QString& name) { _select_movable = name; }
  std::map<QString, stage::FilterList> effect_obj;     // letters' filters, by serial
  std::map<QString, stage::FilterList> effect_bg_obj;  // whole object's filters, by serial
  // The object burnt in last: off the screen, kept so that currentSP, which still names it
  // after pasteMC, never dangles. Dropped with the next burn-in, deletion or reset.
  std::unique_ptr<stage::Node> pasted_sp;

  // ======================= drawing =======================
  QString oldTool;
  std::vector<std::vector<stage::GraphicsCommand>> write_arr;  // stroke surface after each stroke
  int write_cnt = 0;
  stage::Node* same_sp = nullptr;   // StrokeSurface, a child of the root while it exists
  stage::Node* erase_sp = nullptr;  // StrokeSurface
  bool mouseDown_bl = false;
  QRectF screen_rect;
  QRectF same_rect;
  QPointF minPoint{720, 950};
  QPointF maxPoint{0, 0};
  double penWidth = 10;
  std::uint32_t penColor = 0x555555;
  double penAlpha = 1;
  double eraseWidth = 6;
  bool erase_bl = false;
  double distance = 0;
  bool mosaic_bl = false;

  // ======================= object modes and picture controls =======================
  QString mode_str = "move";
  QString switch_bl = "not";
  double multi = 1;
  // The objects whose touches the scale and rotate buttons switched off; the move button
  // gives them back, whichever object is selected by then.
  std::vector<stage::NodeRef> touchesOff_;
  Held<stage::Node> lane1_tmp;   // picture-scale panel
  Held<stage::Node> move1_tmp;   // cross pad
  std::shared_ptr<SliderClass> slider3;
  // Mode-panel and side-panel pieces (made by buildModePanel at start-up).
  stage::Node* back_shape = nullptr;   // in the mode panel; its visibility is the picture-drag flag
  stage::Node* back1_shape = nullptr;  // axis highlight, shown in scale mode
  stage::Node* back2_shape = nullptr;  // behind the side-panel label while the side panel is open
  stage::Node* back5_shape = nullptr;  // step highlight, in the side panel with the cross pad
  std::shared_ptr<Text> panel_myText, tateyoko_myText, px1_myText, px5_myText;
  // The picture-scale panel's controls, on the root while lane1_tmp is set.
  stage::Node* cancel_remove_btn = nullptr;
  stage::Node* add_btn = nullptr;
  stage::Node* subtract_btn = nullptr;
  stage::Node* ok_btn = nullptr;
  QString swtchMode_str;  // the name last given to swtchMode (nothing reads it)

  // ======================= start screen =======================
  stage::Container* start_sp = nullptr;   // non-null exactly while the start screen exists
  stage::TextField* text_field = nullptr;  // its message box
  stage::Container* help_sp = nullptr;

  // ======================= files and life cycle =======================
  QString register_str;
  std::optional<QStringList> register_ary;  // unset until the word book is built
  bool _preventExit = false;

  // ======================= operations =======================
  // Start-up and editing screen (Main.cpp)
  void init();
  void removeScreen();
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

  // Tool table, lane and drawer (MainLane.cpp)
  void toolSelect(int n);
  void hiddenTool();
  void readData(const QString& text);
  void drawerToolDOWN(stage::Event& e);
  void drawerToolUP(stage::Event& e);
  void drawerToolOUT(stage::Event& e);
  void listenToDrawer();
  void drawer_btnUP(stage::Event& e);
  void drawer_btn1();

  // Movable objects (MainMovable.cpp)
  stage::Node* createMovable(std::unique_ptr<stage::Node> object);
  void removeMC();
  void pasteMC(const QString& name);
  void pasteAllMC();
  stage::TextField* getLetterValue();
  void setLetterSprite();
  void touchBegin(stage::Event& e);
  void touchEnd(stage::Event& e);
  // Mirrors the selected object in place (tools 18 and 19).
  void invertMC(bool horizontally);

  // Drawing modes, stroke list and replay (MainDrawing.cpp)
  void switchTool(const QString& name);
  void createRect();
  void allErase();
  void colorChange();
  void same_spTouch_begin(stage::Event& e);
  void same_spTouch_end(stage::Event& e);
  void same_spTouch_move(stage::Event& e);
  void same_spTouch_move1(stage::Event& e);
  void mouseBegin(stage::Event& e);
  void mouseEnd(stage::Event& e);
  void moveMosaic(stage::Event& e);
  void funcBlur();
  // Lays out screen_rect and same_rect over the visible part of the picture.
  void layoutSurfaceRect();
  // Maps stroke-surface coordinates into the drawing layer's pixels (identity without a
  // picture or with a singular picture matrix).
  stage::Matrix surfaceMatrix() const;
  // The editing chrome off the screen and its handlers deaf while a pen draws, and back.
  void chromeOff();
  void chromeOn();
  // The pen-2 drawing from the stroke list, registered as a movable object.
  void buildPen2Drawing();
  StrokeSurface* penSurface() const;    // same_sp as the surface it is
  StrokeSurface* eraseSurface() const;  // erase_sp as the surface it is
  bool mosaicStroke_bl = false;  // a mosaic stroke is in progress

  // Mode panel, gestures and picture controls (MainControls.cpp)
  void ChangeMode(stage::Event& e);
  void toggle_btnFunc(stage::Event& e);
  void addFunc(stage::Event& e);
  void remove_btnFunc(stage::Event& e);
  void remove_lane_tmp();
  void swtchMode(const QString& name);
  void releaseSlider(const QString& name, double value);
  void functionZoom(stage::Event& e);
  void onRotate(stage::Event& e);
  void onSwipe(stage::Event& e);
  void rotateAroundCenter(stage::Node& object, double degrees);
  // The mode panel's buttons, label and highlights, and the side panel's buttons.
  void buildModePanel();
  // Opens the side panel with the cross pad and the step labels.
  void openSidePanel();
  // The picture-scale panel's backdrop, close square, buttons and slider.
  void openPictureScale();
  std::shared_ptr<SliderReceiver> rootSliderReceiver_;  // hands slider reports to releaseSlider

  // Start screen, help page and picture intake (MainStartScreen.cpp)
  void startScreen();
  void startFunc(stage::Event& e);
  void help();
  void remove_help();
  void remove1_btnFunc(stage::Event& e);
  void downHelp(stage::Event& e);
  void upHelp(stage::Event& e);
  void loader_error(const QString& text);
  void reviewFunc(stage::Event& e);

  // Files and life cycle (MainFiles.cpp)
  void readData1(const QString& text);
  // Builds the word book once, when its text and the text tool are both there: the
  // text tool's constructor calls it, and so does readData1.
  void buildWordBook();
  void preventExit();
  void onDeactive();
  void onExitting();

  // Picture history and bakes (MainHistory.cpp); steps -10 and 10 are the stroke list's
  void writaAndSave(stage::Node& object, const stage::Matrix& matrix);
  void displayBitmap(int step);
  void preBitmapData();
  void preBitmapData1(double oldWidth, double oldHeight);
  // History copies of the layers as they are now: the drawing layer as what differs from
  // the last drawing entry (whole where it starts a generation), the photo layer whole.
  LayerSnapshot drawingSnapshot(bool startsGeneration = false);
  LayerSnapshot photoSnapshot();

  // Back key and return to the start screen (MainBackKey.cpp)
  void onKeyDown1(stage::Event& e);
  // Drops the picture, its history and the movable objects and shows the start screen.
  void returnToStartScreen();
  // Hides the side panel and its highlight and takes the cross pad and the step labels off;
  // true when the side panel was open.
  bool closeSidePanel();

 private:
  std::array<ToolRow, TOTAL_TOOL + 1> _toolNum{};
  std::shared_ptr<stage::Raster> _bitmapData;
  QString _select_movable = "parent_sp";
  void writeFiles();
  void bake(const std::function<stage::Matrix(const stage::Raster&)>& drawMatrix, bool fromDecoded);
  // Whether the photo layer of the shown generation is the decoded picture itself.
  bool shownPhotoIsDecoded() const;
  // The intake's full-resolution picture decoded again at exactly this size; null when it
  // cannot be had.
  std::shared_ptr<stage::Raster> decodedPhoto(int width, int height) const;
  // The stroke list's steps -10 and 10 of displayBitmap (drawing modes).
  void strokeStep(int step);
  bool started_ = false;
  bool wordBookTextArrived_ = false;
};
