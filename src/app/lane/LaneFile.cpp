/*
 * Carries the lane's text between the file store and the root, and shows the root's user the
 * outcome of a storage request. The read delivers its result in a callback, which marks the file
 * as read before the root rebuilds the lane; a permission already held is noted at once, without a
 * request or a message.
 */
#include "app/lane/LaneFile.h"

#include "app/editor/Editor.h"
#include "platform/Platform.h"

const QString LaneFile::grantedText = QStringLiteral(
    "\n<h2>このアプリを使っていただいて有難うございます。</h2>\n<h1>  もし、気に入ったら\n\n\u3000\u3000★５、\u3000★４の評価をお願いします。</h1>");
const QString LaneFile::refusedText = QStringLiteral(
    " <h2>画像データと、データの保存に使います。</h2>\n<h1>※\u3000許可をしないと、使えません。</h1>\n<h2>もし、ユーザー許可のポップアップ画面が出ない場合は、アプリを終了する\u3000or 再インストールが必要です。</h2>");

LaneFile::LaneFile(Editor& owner) : editor_(owner), store_(owner.services.platform->makeFileStore()) {}

LaneFile::~LaneFile() { *alive_ = false; }

void LaneFile::read() {
  store_->read(fileName, [this](const platform::ReadResult& r) {
    readDone_ = true;
    editor_.readLaneFile(r.textOr(defaultLane));
  }, kMaxBytes);
}

void LaneFile::write(const QString& text) { store_->write(fileName, text); }

void LaneFile::askStoragePermission(Editor& owner) {
  auto& perms = owner.services.platform->permissions();
  if (perms.granted(platform::Permission::Storage)) {
    storageGranted = true;
    return;
  }
  if (asking_) return;  // one answer handler at a time
  asking_ = true;
  // The answer can come after this object is gone: the weak pointer has then expired, and the
  // handler returns before touching a member.
  std::weak_ptr<bool> alive = alive_;
  perms.request(platform::Permission::Storage, [this, alive](bool granted) {
    if (alive.expired()) return;
    asking_ = false;
    if (granted) {
      storageGranted = true;
      editor_.showIntakeError(grantedText);
    } else {
      editor_.showIntakeError(refusedText);
    }
  });
}
