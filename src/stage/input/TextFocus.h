#pragma once
// The one text-input focus of a stage: which field gets typed text. A client that is
// destroyed while focused takes itself out, so the focus never points at a dead field.
#include <functional>

#include "stage/input/TextInputClient.h"

namespace stage {

class TextFocus {
 public:
  TextFocus() = default;
  TextFocus(const TextFocus&) = delete;
  TextFocus& operator=(const TextFocus&) = delete;
  ~TextFocus();

  TextInputClient* client() const { return client_; }
  // Gives the focus to `client` (nullptr: nobody); the old client hears focusOut first.
  void set(TextInputClient* client);
  // Takes the focus away only when `client` has it.
  void release(TextInputClient* client);

  // The window listens here to switch its input method on and off.
  void setOnChange(std::function<void(TextInputClient*)> onChange) { onChange_ = std::move(onChange); }

 private:
  friend class TextInputClient;
  void forget(TextInputClient* dying);

  TextInputClient* client_ = nullptr;
  std::function<void(TextInputClient*)> onChange_;
};

}  // namespace stage
