/*
 * Loads and saves one text file through the platform's file store and asks for the storage
 * permission. Text read goes to Main's readData(), and the answer to the request is shown through
 * loader_error().
 */
#include "app/tools/ReadWrite.h"

#include "app/Main.h"
#include "platform/Platform.h"

const QString ReadWrite::grantedText = QStringLiteral(
    "\n<h2>このアプリを使っていただいて有難うございます。</h2>\n<h1>  もし、気に入ったら\n\n\u3000\u3000★５、\u3000★４の評価をお願いします。</h1>");
const QString ReadWrite::refusedText = QStringLiteral(
    " <h2>画像データと、データの保存に使います。</h2>\n<h1>※\u3000許可をしないと、使えません。</h1>\n<h2>もし、ユーザー許可のポップアップ画面が出ない場合は、アプリを終了する\u3000or 再インストールが必要です。</h2>");

ReadWrite::ReadWrite(Main& owner) : mc(owner), store_(owner.services.platform->makeFileStore()) {}

ReadWrite::~ReadWrite() { *alive_ = false; }

void ReadWrite::read() {
  store_->read(fileName, [this](const platform::ReadResult& r) {
    // Set before readData(), so code run from there already sees the read as done.
    readDone_ = true;
    mc.readData(r.textOr(firstTool));
  }, kMaxBytes);
}

void ReadWrite::write(const QString& text) { store_->write(fileName, text); }

void ReadWrite::permission(Main& owner) {
  auto& perms = owner.services.platform->permissions();
  if (perms.granted(platform::Permission::Storage)) {
    granted_bl = true;
    return;
  }
  if (asking_) return;  // one answer handler at a time
  asking_ = true;
  std::weak_ptr<bool> alive = alive_;
  perms.request(platform::Permission::Storage, [this, alive](bool granted) {
    // The weak pointer expires with this object, so a late answer returns before touching any
    // member.
    if (alive.expired()) return;
    asking_ = false;
    if (granted) {
      granted_bl = true;
      mc.loader_error(grantedText);
    } else {
      mc.loader_error(refusedText);
    }
  });
}
