#include "app/tools/DShare.h"

#include "app/FinishedPicture.h"
#include "app/Main.h"
#include "platform/Platform.h"
#include "stage/Stage.h"
#include "stage/raster/Raster.h"

DShare::DShare(Main* root, std::unique_ptr<stage::Clip> button)
    : Tools(root, named(std::move(button), kNumber)) {
  clock_ = mc ? mc->services.clock : nullptr;
  if (mc && mc->services.platform) {
    share = mc->services.platform->makeShare();
    mc->services.platform->toast().show(QStringLiteral("Attaching Image..."));
  }
}

DShare::~DShare() { cancelShare(); }

void DShare::exe() {
  Tools::exe();
  if (!mc) return;
  mc->status(QStringLiteral("Please wait"), 0xFF0000);
  if (stage::Stage* st = mc->stage()) st->setFrameRate(24);
  if (tool_mc) tool_mc->gotoAndPlay(2);
  // A tap while a share waits adds nothing: the picture goes once, after the first tap.
  if (timer_ != 0 || !clock_) return;
  timer_ = clock_->startTimer(kDelayMs, [this] { timerFunc(); });
}

void DShare::remove() { cancelShare(); }

void DShare::cancelShare() {
  if (timer_ != 0 && clock_) clock_->cancelTimer(timer_);
  timer_ = 0;
}

void DShare::timerFunc() {
  timer_ = 0;
  if (!mc || !share) return;
  std::shared_ptr<stage::Raster> picture = FinishedPicture::compose(*mc);
  if (!picture) return;
  platform::ShareRequest request;
  request.image = picture->image();
  request.subject = QStringLiteral("Sharing some doc");
  request.body = QStringLiteral("Please find the attachment");
  // No addresses are filled in: the user addresses the mail in the mail client.
  share->share(request);
}
