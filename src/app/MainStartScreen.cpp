// The start screen, the help page and the picture intake of the root.
#include <QFileInfo>

#include "app/Art.h"
#include "app/LoaderClass.h"
#include "app/CaptionButton.h"
#include "app/Main.h"
#include "app/Rate.h"
#include "app/UnderText.h"
#include "app/tools/ReadWrite.h"
#include "platform/Platform.h"
#include "stage/Stage.h"
#include "stage/display/Container.h"
#include "stage/input/Dispatcher.h"
#include "stage/kit/PushButton.h"
#include "stage/text/StyleSheet.h"
#include "stage/text/TextField.h"

namespace {

// The two text styles of the message box. loader_error wraps its text in h2, so errors appear in
// the smaller grey style, while h1 is the red one.
stage::StyleSheet messageStyle() {
  stage::TextStyle h2;
  h2.fontSize = 33;
  h2.color = QStringLiteral("#333333");
  stage::TextStyle h1;
  h1.fontSize = 40;
  h1.color = QStringLiteral("#ff0000");
  stage::StyleSheet sheet;
  sheet.setStyle(QStringLiteral("h2"), h2);
  sheet.setStyle(QStringLiteral("h1"), h1);
  return sheet;
}
const QString kFirstMarkup = QStringLiteral(
    "\n<h2>Thank you for using this application.</h2>\n<h1>If you like it\n\n\u3000\u3000Please rate ★ 5, ★ 4 </h1>");

// The red close square with a white cross, as the tool panels have it.
std::unique_ptr<stage::Node> closeSquare(const QString& name) {
  // Without the art, make returns a plain red box, so the cross is drawn onto it here.
  auto sq = Art::make(QStringLiteral("remove_btn"), name, QRectF(0, 0, 80, 80), 0xFF0000);
  if (!Art::exists(QStringLiteral("remove_btn"))) {
    auto& g = sq->graphics();
    g.lineStyle(6, 0xFFFFFF);
    g.moveTo(20, 20);
    g.lineTo(60, 60);
    g.moveTo(60, 20);
    g.lineTo(20, 60);
  }
  return sq;
}

// The child of `sheet` that a tap on `target` went to (the target or one of its ancestors).
stage::Node* tappedChild(stage::Node* sheet, stage::Node* target) {
  // Climbs from the touched node until the parent is the sheet, so a tap on a part deep inside a
  // button yields the button. A tap on the sheet's own background yields null.
  for (stage::Node* n = target; n; n = n->parent()) {
    if (n->parent() == sheet) return n;
  }
  return nullptr;
}

}  // namespace

// Resets the picture lists and builds the start sheet: two picture buttons, help, rating and the
// message box. The sheet owns its children; start_sp and text_field are plain pointers into the
// tree.
void Main::startScreen() {
  bd_cnt = 0;
  bd_arr.clear();
  base_bd_arr.clear();
  bd_pixels.clear();
  base_bd_pixels.clear();

  // The loader reaches the root only through these callbacks. They capture this, so the root must
  // outlive the loader.
  LoaderClass::Owner owner;
  owner.removeScreen = [this] { removeScreen(); };
  owner.preventExit = [this] { preventExit(); };
  owner.loader_error = [this](const QString& t) { loader_error(t); };
  owner.accept = [](QSize size) { return pictureSizeAllowed(size.width(), size.height()); };
  // Decoded straight at the photo layer's width: a big picture is never held whole.
  owner.request.size = QSize(kPhotoWidth, 0);
  // Resetting first destroys the old loader before the new one is constructed; the assignment
  // alone would construct the new one while the old still lived.
  loaderClass.reset();
  loaderClass = std::make_unique<LoaderClass>(*services.platform, std::move(owner));
  rotation_angle = 0;

  auto sheet = std::make_unique<stage::Container>(QStringLiteral("start_sp"));
  auto& g = sheet->graphics();
  g.beginFill(0x3FAF6C);
  g.drawRect(0, 0, 720, 1280);
  g.endFill();
  sheet->setCached(true);

  auto roll = Art::make(QStringLiteral("ImageI"), QStringLiteral("cameraRoll_btn"), QRectF(0, 0, 300, 300), 0xFFFFFF);
  roll->setPosition(50, 330);
  auto camera = Art::make(QStringLiteral("CameraI"), QStringLiteral("camera_btn"), QRectF(0, 0, 300, 300), 0xFFFFFF);
  camera->setPosition(370, 330);
  auto helpBtn = Art::make(QStringLiteral("helpI"), QStringLiteral("help_btn"), QRectF(0, 0, 140, 140), 0xFFFFFF);
  helpBtn->setPosition(290, 680);

  // Made once and kept when the start screen is built again.
  if (!ratePrompt) ratePrompt = std::make_unique<Rate>(*services.platform);

  auto review = captionButton(QStringLiteral("review_btn"), QStringLiteral("Rate"), 40);
  review->setSize(200, 80);
  review->setPosition(260, 120);
  review->setCached(true);
  review->addEventListener(stage::EventType::Click, [this](stage::Event& e) { reviewFunc(e); });
  sheet->add(std::move(review));

  auto box = std::make_unique<stage::TextField>(QStringLiteral("text_field"));
  box->setSize(680, 340);
  box->setPosition(20, 880);
  box->setBorder(true);
  box->setWordWrap(true);
  box->setMultiline(true);
  box->setSelectable(false);
  box->setStyleSheet(messageStyle());
  box->setHtmlText(kFirstMarkup);
  box->setCached(true);
  text_field = sheet->add(std::move(box));
  // Must come before the moves below, which leave the three pointers null.
  for (auto* b : {roll.get(), camera.get(), helpBtn.get()}) b->setCached(true);
  sheet->add(std::move(roll));
  sheet->add(std::move(camera));
  sheet->add(std::move(helpBtn));

  // One listener serves the whole sheet; startFunc tells the buttons apart by node name, so the
  // names given above must match the ones it compares.
  sheet->addEventListener(stage::EventType::Click, [this](stage::Event& e) { startFunc(e); });
  start_sp = add(std::move(sheet));
}

// Handles a tap anywhere on the start sheet. The permission call is made on each tap, before the
// button is known, and a tap on the background or the rating button matches no name and does
// nothing more.
void Main::startFunc(stage::Event& e) {
  if (!readWrite) readWrite = std::make_unique<ReadWrite>(*this);
  readWrite->permission(*this);
  if (!start_sp || !loaderClass) return;
  stage::Node* child = tappedChild(start_sp, e.target);
  const QString name = child ? child->name() : QString();
  if (name == QLatin1String("cameraRoll_btn")) {
    loaderClass->cameraRoll();
  } else if (name == QLatin1String("camera_btn")) {
    // The camera opens only if permission is already granted at this point; otherwise this tap has
    // no further effect. The camera roll is opened without this check.
    if (readWrite->granted_bl) loaderClass->cameraUI();
  } else if (name == QLatin1String("help_btn")) {
    help();
  }
}

// Opens the help page over the root. A non-null help_sp means the page is already open, so a
// second call adds nothing. closePanel holds 1001 until remove_help empties it.
void Main::help() {
  if (help_sp) return;
  closePanel = QStringLiteral("1001");
  auto page = std::make_unique<stage::Container>(QStringLiteral("help_sp"));
  page->graphics().beginFill(0xFFFFFF);
  page->graphics().drawRect(0, 0, 720, 1280);
  page->graphics().endFill();
  // Not one cached layer: the content is many screens tall; its blocks cache themselves.
  auto content = std::make_unique<UnderText>();
  content->addEventListener(stage::EventType::Press, [this](stage::Event& e) { downHelp(e); });
  content->addEventListener(stage::EventType::Release, [this](stage::Event& e) { upHelp(e); });
  content->addEventListener(stage::EventType::Leave, [this](stage::Event& e) { upHelp(e); });
  page->add(std::move(content));
  auto close = closeSquare(QStringLiteral("remove1_btn"));
  // Added after the content, so the button lies above it while the text slides underneath.
  close->setPosition(20, 20);
  close->addEventListener(stage::EventType::Press, [this](stage::Event& e) { remove1_btnFunc(e); });
  page->add(std::move(close));
  help_sp = add(std::move(page));
}

// Takes the help page down. A drag inside the page is stopped first, because the page and its
// content are destroyed at the end of the block below and the dispatcher would be left dragging a
// destroyed node.
void Main::remove_help() {
  if (services.input && help_sp && help_sp->contains(services.input->dragNode())) services.input->stopDrag();
  if (help_sp) {
    std::unique_ptr<stage::Node> page = remove(help_sp);
    help_sp = nullptr;
  }
  closePanel = QString();
}

void Main::remove1_btnFunc(stage::Event& e) {
  // Keeps the press from travelling on to the ancestors of the button.
  e.stopPropagation();
  remove_help();
}

void Main::downHelp(stage::Event& e) {
  stage::Node* content = e.currentTarget;
  if (!services.input || !content) return;
  const double h = content->height();
  // The rectangle limits the content's position, not its area. Its y runs from 50 - h to 150: with
  // a height of 3000 that is -2950 to 150, and the 3 leaves almost no sideways play.
  services.input->startDrag(content, false, QRectF(0, 50 - h, 3, 150 - (50 - h)));
}

// Serves both Release and Leave, so it may run twice for one touch. Checking that the dragged node
// is in the help page leaves other drags alone.
void Main::upHelp(stage::Event&) {
  if (services.input && help_sp && help_sp->contains(services.input->dragNode())) services.input->stopDrag();
}

// Shows a loader message in place of the start text; without a start screen the message is
// dropped.
void Main::loader_error(const QString& text) {
  if (!start_sp || !text_field) return;
  text_field->setHtmlText(QStringLiteral("<h2>") + text + QStringLiteral("</h2>"));
}

void Main::reviewFunc(stage::Event&) {
  if (ratePrompt) ratePrompt->promote();
}
