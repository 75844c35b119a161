/*
 * Builds the rating question as a tree of nodes on the stage and turns a button click or the back
 * key into one call of the caller's callback. present() lays out the panel from measured text
 * heights, hands the tree to the stage and starts listening for the back key. Every answer goes
 * through choose(), which takes the tree down before it reports. The stage owns the tree while it
 * is shown; root_ only refers to it and doubles as the "shown" state.
 */
#include "platform/StageRatingDialog.h"

#include "platform/LabelNode.h"
#include "stage/Stage.h"
#include "stage/input/Event.h"
#include "stage/display/Container.h"

namespace platform {

namespace {

constexpr double kPanelWidth = 640;
constexpr double kPadding = 36;
constexpr double kGap = 20;
constexpr double kButtonHeight = 90;

LabelStyle titleStyle() {
  LabelStyle s;
  s.pixelSize = 36;
  s.bold = true;
  s.textColor = QColor(0x22, 0x22, 0x22);
  s.alignment = Qt::AlignHCenter | Qt::AlignTop;
  return s;
}

LabelStyle messageStyle() {
  LabelStyle s;
  s.pixelSize = 30;
  s.textColor = QColor(0x44, 0x44, 0x44);
  s.alignment = Qt::AlignHCenter | Qt::AlignTop;
  return s;
}

LabelStyle buttonStyle(bool primary) {
  LabelStyle s;
  s.pixelSize = 30;
  s.bold = primary;
  s.textColor = primary ? Qt::white : QColor(0x22, 0x22, 0x22);
  s.background = primary ? QColor(0x1a, 0x73, 0xe8) : QColor(0xe4, 0xe4, 0xe4);
  s.cornerRadius = 16;
  s.padding = 8;
  return s;
}

}  // namespace

// stage_ cannot tell whether the stage still exists; stageRef_ can, and dropBackKey() relies on
// it.
StageRatingDialog::StageRatingDialog(stage::Stage& stage) : stage_(stage), stageRef_(stage.ref()) {}

// The key and button listeners capture this object, so they have to go with it. A question still
// open is closed without calling done_.
StageRatingDialog::~StageRatingDialog() {
  dropBackKey();
  if (stage::Node* root = root_.get())
    if (stage::Node* parent = root->parent()) parent->remove(root);
}

void StageRatingDialog::present(const RatingSettings& texts, Chosen done) {
  // While a question is open a second one is ignored, and its `done` is never called.
  if (isShown()) return;
  retired_.reset();
  done_ = std::move(done);
  const double W = stage::Stage::kDesignWidth, H = stage::Stage::kDesignHeight;
  auto root = std::make_unique<stage::Container>(QStringLiteral("rating_dialog"));
  // The cover takes every press, so nothing under the dialog reacts while it is open.
  root->graphics().beginFill(0x000000, 0.5);
  root->graphics().drawRect(0, 0, W, H);
  root->graphics().endFill();

  // 640 - 2 * 36 = 568, the width shared by both texts and the row of buttons.
  const double inner = kPanelWidth - 2 * kPadding;
  // Measured with the same style and width as the labels made below; if they differ, the text no
  // longer matches its box.
  const double titleH = LabelNode::textHeight(texts.title, titleStyle(), inner);
  const double messageH = LabelNode::textHeight(texts.message, messageStyle(), inner);
  // From the top: padding, title, gap, message, double gap, buttons, padding. A title of 40 and a
  // message of 100 give 36 + 40 + 20 + 100 + 40 + 90 + 36 = 362.
  const double panelH = kPadding + titleH + kGap + messageH + 2 * kGap + kButtonHeight + kPadding;
  const double px = (W - kPanelWidth) / 2, py = (H - panelH) / 2;

  LabelStyle panelStyle;
  panelStyle.background = Qt::white;
  panelStyle.cornerRadius = 28;
  auto* panel = root->add(std::make_unique<LabelNode>(QStringLiteral("rating_panel"), QSizeF(kPanelWidth, panelH), panelStyle));
  panel->setPosition(px, py);
  panel->setTakesInput(true);

  auto* title = root->add(std::make_unique<LabelNode>(QStringLiteral("rating_title"), QSizeF(inner, titleH), titleStyle()));
  title->setText(texts.title);
  title->setPosition(px + kPadding, py + kPadding);
  auto* message =
      root->add(std::make_unique<LabelNode>(QStringLiteral("rating_message"), QSizeF(inner, messageH), messageStyle()));
  message->setText(texts.message);
  message->setPosition(px + kPadding, py + kPadding + titleH + kGap);

  struct Button {
    const char* name;
    QString caption;
    RatingChoice choice;
  };
  const Button buttons[] = {{"rating_later", texts.remindButton, RatingChoice::Later},
                            {"rating_cancel", texts.cancelButton, RatingChoice::Cancel},
                            {"rating_rate", texts.rateButton, RatingChoice::Rate}};
  // (568 - 40) / 3 = 176 each, so three buttons and two gaps fill the inner width exactly.
  const double buttonW = (inner - 2 * kGap) / 3;
  const double by = py + panelH - kPadding - kButtonHeight;
  for (int i = 0; i < 3; ++i) {
    const Button& b = buttons[i];
    auto* node = root->add(std::make_unique<LabelNode>(QString::fromLatin1(b.name), QSizeF(buttonW, kButtonHeight),
                                                       buttonStyle(b.choice == RatingChoice::Rate)));
    node->setText(b.caption);
    node->setTakesInput(true);
    node->setPosition(px + kPadding + i * (buttonW + kGap), by);
    // Copied for the listener, because the array is gone by the time a button is clicked.
    const RatingChoice choice = b.choice;
    node->addEventListener(stage::EventType::Click, [this, choice](stage::Event& e) {
      e.stopPropagation();
      choose(choice);
    });
  }
  stage::Node* added = stage_.add(std::move(root));
  root_ = added->ref();
  backKey_ = stage_.addEventListener(stage::EventType::KeyDown, [this](stage::Event& e) {
    if (e.key != stage::Key::Back || !isShown()) return;
    // Keeps the key from the stage's later listeners and from its default action, so that here it
    // only answers the question.
    e.stopImmediatePropagation();
    e.preventDefault();
    choose(RatingChoice::Later);
  });
}

void StageRatingDialog::dropBackKey() {
  // The dialog may outlive the stage it was drawn on.
  if (stage::Node* st = stageRef_.get(); st && backKey_) st->removeEventListener(backKey_);
  // Zero marks that no listener is held, so the destructor's call after an answer removes nothing
  // twice.
  backKey_ = 0;
}

void StageRatingDialog::choose(RatingChoice choice) {
  // The dialog leaves the stage now but is destroyed only later: this runs inside one of
  // its own buttons' listeners.
  if (stage::Node* root = root_.get())
    if (stage::Node* parent = root->parent()) retired_ = parent->remove(root);
  // From here on isShown() is false, also for the callback run below.
  root_ = {};
  dropBackKey();
  Chosen done = std::move(done_);
  // A moved-from std::function may still hold something, so it is emptied explicitly.
  done_ = {};
  if (done) done(choice);
}

}  // namespace platform
