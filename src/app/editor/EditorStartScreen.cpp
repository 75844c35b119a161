// The start screen, the help page and the picture intake of the root.
#include <QFileInfo>

#include "app/controls/Art.h"
#include "app/picture/PictureIntake.h"
#include "app/controls/CaptionButton.h"
#include "app/editor/Editor.h"
#include "app/editor/RatingReminder.h"
#include "app/editor/HelpPage.h"
#include "app/lane/LaneFile.h"
#include "platform/Platform.h"
#include "stage/Stage.h"
#include "stage/display/Container.h"
#include "stage/input/Dispatcher.h"
#include "stage/kit/PushButton.h"
#include "stage/text/StyleSheet.h"
#include "stage/text/TextField.h"

namespace {

// showIntakeError relies on the h2 style here as well as the first markup does; h1 serves only the
// first markup.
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
  auto sq = Art::make(QStringLiteral("remove_btn"), name, QRectF(0, 0, 80, 80), 0xFF0000);
  // Without art of that name the cross is drawn here. Its diagonals run from 20 to 60, which
  // leaves 20 units clear on each side of the 80 square.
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
  // A tap on the bare sheet matches nothing on the way up and ends in null, because the sheet is
  // not its own parent.
  for (stage::Node* n = target; n; n = n->parent()) {
    if (n->parent() == sheet) return n;
  }
  return nullptr;
}

}  // namespace

void Editor::startScreen() {
  // Position 0 goes with two empty histories. showHistoryStep and shownPhotoIsDecoded both check
  // it against the list size, so neither reads an entry before one is pushed.
  historyPosition = 0;
  drawingHistory.clear();
  photoHistory.clear();
  // Each cache keeps an image of its own, which would stay in memory after the entries it came
  // from are gone.
  drawingPixels.clear();
  photoPixels.clear();

  PictureIntake::Owner owner;
  owner.onPicture = [this] { removeEditingScreen(); };
  // This arms a flag that the next onDeactivated or onExit uses up, returning before the files are
  // written.
  owner.preventExit = [this] { preventExit(); };
  owner.showError = [this](const QString& t) { showIntakeError(t); };
  owner.accept = [](QSize size) { return pictureSizeAllowed(size.width(), size.height()); };
  // Decoded straight at the photo layer's width: a big picture is never held whole.
  owner.request.size = QSize(kPhotoWidth, 0);
  // The old intake goes first. Assigning the new one directly would construct it while the old one
  // still existed.
  pictureIntake.reset();
  pictureIntake = std::make_unique<PictureIntake>(*services.platform, std::move(owner));
  pictureRotation = 0;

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

  // Kept across later start screens, so only the first call makes it.
  if (!ratingReminder) ratingReminder = std::make_unique<RatingReminder>(*services.platform);

  auto review = captionButton(QStringLiteral("review_btn"), QStringLiteral("Rate"), 40);
  review->setSize(200, 80);
  review->setPosition(260, 120);
  review->setCached(true);
  // onReviewButton does not stop the event, and onStartButton has no branch for this name, so
  // handling the click there as well starts nothing from the list of buttons.
  review->addEventListener(stage::EventType::Click, [this](stage::Event& e) { onReviewButton(e); });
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
  // A plain pointer into the sheet, which owns the field. showIntakeError therefore checks the
  // sheet before using it.
  startMessage = sheet->add(std::move(box));
  // This has to come before the moves below, which leave the three pointers null.
  for (auto* b : {roll.get(), camera.get(), helpBtn.get()}) b->setCached(true);
  sheet->add(std::move(roll));
  sheet->add(std::move(camera));
  sheet->add(std::move(helpBtn));

  // One listener serves the three pictures; onStartButton tells them apart by the name of the
  // sheet's child that was hit.
  sheet->addEventListener(stage::EventType::Click, [this](stage::Event& e) { onStartButton(e); });
  startSheet = add(std::move(sheet));
}

// Every tap on the sheet, even one beside the buttons, first makes sure the lane file exists and
// asks for storage permission. Only then is the tapped child looked up. While laneFile is still
// null, writeFiles leaves the lane alone.
void Editor::onStartButton(stage::Event& e) {
  if (!laneFile) laneFile = std::make_unique<LaneFile>(*this);
  laneFile->askStoragePermission(*this);
  if (!startSheet || !pictureIntake) return;
  stage::Node* child = tappedChild(startSheet, e.target);
  const QString name = child ? child->name() : QString();
  if (name == QLatin1String("cameraRoll_btn")) {
    pictureIntake->pickPicture();
  } else if (name == QLatin1String("camera_btn")) {
    // The flag is read in the same tap, right after the permission was asked for. While it is
    // false the camera tap goes no further; picking a picture has no such condition.
    if (laneFile->storageGranted) pictureIntake->takePhoto();
  } else if (name == QLatin1String("help_btn")) {
    showHelp();
  }
}

void Editor::showHelp() {
  // A second tap while the page is open must not stack another one, since helpSheet can point at
  // only one.
  if (helpSheet) return;
  openPanel = QStringLiteral("1001");
  auto page = std::make_unique<stage::Container>(QStringLiteral("help_sp"));
  page->graphics().beginFill(0xFFFFFF);
  page->graphics().drawRect(0, 0, 720, 1280);
  page->graphics().endFill();
  // Not one cached layer: the content is many screens tall; its blocks cache themselves.
  auto content = std::make_unique<HelpPage>();
  content->addEventListener(stage::EventType::Press, [this](stage::Event& e) { onHelpPress(e); });
  content->addEventListener(stage::EventType::Release, [this](stage::Event& e) { onHelpRelease(e); });
  // Leaving the content ends the drag just as a release does.
  content->addEventListener(stage::EventType::Leave, [this](stage::Event& e) { onHelpRelease(e); });
  page->add(std::move(content));
  auto close = closeSquare(QStringLiteral("remove1_btn"));
  close->setPosition(20, 20);
  close->addEventListener(stage::EventType::Press, [this](stage::Event& e) { onHelpClose(e); });
  // Added after the content, so it lies on top, and to the page rather than the content, so it
  // stays at 20, 20 while the content is dragged.
  page->add(std::move(close));
  helpSheet = add(std::move(page));
}

void Editor::closeHelp() {
  // The drag has to end before the page goes, or the dispatcher would be left dragging a node that
  // is destroyed below.
  if (services.input && helpSheet && helpSheet->contains(services.input->dragNode())) services.input->stopDrag();
  if (helpSheet) {
    // The returned pointer owns the page until the end of this block, so helpSheet is already null
    // when the page is destroyed.
    std::unique_ptr<stage::Node> page = remove(helpSheet);
    helpSheet = nullptr;
  }
  openPanel = QString();
}

void Editor::onHelpClose(stage::Event& e) {
  // Keeps the press on the close square from being handled further up the tree as well.
  e.stopPropagation();
  closeHelp();
}

void Editor::onHelpPress(stage::Event& e) {
  // The node the listener sits on, that is the whole content, whichever part of it was pressed.
  stage::Node* content = e.currentTarget;
  if (!services.input || !content) return;
  const double h = content->height();
  // The y range runs from 50 - h to 150. With h = 2600 the rectangle starts at -2550 and is 2700
  // high. At the upper limit the last 50 units of the content still show; at the lower one its top
  // stands at 150. Sideways there are just 3 units of play.
  services.input->startDrag(content, false, QRectF(0, 50 - h, 3, 150 - (50 - h)));
}

void Editor::onHelpRelease(stage::Event&) {
  // Only a drag of something inside the help page is stopped; a drag elsewhere is left running.
  if (services.input && helpSheet && helpSheet->contains(services.input->dragNode())) services.input->stopDrag();
}

void Editor::showIntakeError(const QString& text) {
  // Once the start sheet is gone there is nowhere to show the text, and it is dropped.
  if (!startSheet || !startMessage) return;
  startMessage->setHtmlText(QStringLiteral("<h2>") + text + QStringLiteral("</h2>"));
}

void Editor::onReviewButton(stage::Event&) {
  if (ratingReminder) ratingReminder->promote();
}
