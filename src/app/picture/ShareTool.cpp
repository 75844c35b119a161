#include "app/picture/ShareTool.h"

#include "app/picture/FinishedPicture.h"
#include "app/editor/Editor.h"
#include "platform/Platform.h"
#include "stage/Stage.h"
#include "stage/raster/Raster.h"

ShareTool::ShareTool(Editor* root, std::unique_ptr<stage::Clip> button)
    : Tool(root, named(std::move(button), kNumber)) {
  clock_ = editor ? editor->services.clock : nullptr;
  if (editor && editor->services.platform) {
    share = editor->services.platform->makeShare();
    editor->services.platform->toast().show(QStringLiteral("Attaching Image..."));
  }
}

ShareTool::~ShareTool() { cancelShare(); }

void ShareTool::onButtonTap() {
  Tool::onButtonTap();
  if (!editor) return;
  editor->status(QStringLiteral("Please wait"), 0xFF0000);
  if (stage::Stage* st = editor->stage()) st->setFrameRate(24);
  if (laneButton) laneButton->gotoAndPlay(2);
  // A tap while a share waits adds nothing: the picture goes once, after the first tap.
  if (timer_ != 0 || !clock_) return;
  timer_ = clock_->startTimer(kDelayMs, [this] { sharePicture(); });
}

void ShareTool::onTakenOffLane() { cancelShare(); }

void ShareTool::cancelShare() {
  if (timer_ != 0 && clock_) clock_->cancelTimer(timer_);
  timer_ = 0;
}

void ShareTool::sharePicture() {
  timer_ = 0;
  if (!editor || !share) return;
  std::shared_ptr<stage::Raster> picture = FinishedPicture::compose(*editor);
  if (!picture) return;
  platform::ShareRequest request;
  request.image = picture->image();
  request.subject = QStringLiteral("Sharing some doc");
  request.body = QStringLiteral("Please find the attachment");
  // No addresses are filled in: the user addresses the mail in the mail client.
  share->share(request);
}
