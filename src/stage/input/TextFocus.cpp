#include "stage/input/TextFocus.h"

namespace stage {

TextInputClient::~TextInputClient() {
  if (holder_) holder_->forget(this);
}

TextFocus::~TextFocus() {
  if (client_) client_->holder_ = nullptr;
}

void TextFocus::set(TextInputClient* client) {
  if (client == client_) return;
  TextInputClient* old = client_;
  if (old) {
    old->holder_ = nullptr;
    client_ = nullptr;
    old->focusOut();
    // focusOut may have handed the focus on already; that choice stands.
    if (client_) return;
  }
  client_ = client;
  if (client_) {
    client_->holder_ = this;
    client_->focusIn();
  }
  if (onChange_) onChange_(client_);
}

void TextFocus::release(TextInputClient* client) {
  if (client && client == client_) set(nullptr);
}

void TextFocus::forget(TextInputClient* dying) {
  if (dying != client_) return;
  client_ = nullptr;  // no focusOut: the client is half destroyed
  if (onChange_) onChange_(nullptr);
}

}  // namespace stage
