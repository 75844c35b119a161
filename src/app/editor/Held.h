#pragma once
// Keeps a long-lived node that the app takes off the screen and puts back: owns it while
// it is off the tree, points at it while a parent owns it, and notices when that parent
// destroyed it.
#include <memory>
#include <utility>

#include "stage/display/Node.h"

template <class T>
class Held {
 public:
  Held() = default;
  explicit Held(std::unique_ptr<T> node) { reset(std::move(node)); }
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;
  ~Held() { reset(); }

  // The node, on the tree or off it; null when there is none or its parent destroyed it.
  T* get() const {
    if (owned_) return owned_.get();
    return ref_.get() ? raw_ : nullptr;
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

  // Whether some parent holds the node now.
  bool attached() const { return !owned_ && get() != nullptr && raw_->parent() != nullptr; }
  stage::Node* parent() const { return attached() ? raw_->parent() : nullptr; }

  // Puts the node into `parent` (on top, or at `anchorIndex`); a node already on a tree moves.
  T* attach(stage::Node& parent, int index = -1) {
    T* n = get();
    if (!n) return nullptr;
    if (!owned_) takeBack();
    if (!owned_) return nullptr;  // someone else took it off and owns it now
    std::unique_ptr<T> node = std::move(owned_);
    if (index < 0) {
      parent.add(std::move(node));
    } else {
      parent.addAt(std::move(node), index);
    }
    return n;
  }

  // Takes the node off its parent and holds it again; nothing when it is off already.
  void detach() {
    if (!owned_ && get()) takeBack();
  }

  // Drops the node (taking it off its parent first) and holds `node` instead, off the tree.
  void reset(std::unique_ptr<T> node = nullptr) {
    detach();
    owned_ = std::move(node);
    raw_ = owned_.get();
    ref_ = raw_ ? raw_->ref() : stage::NodeRef();
  }

  // Hands the node's ownership to the caller (taking it off its parent first).
  std::unique_ptr<T> release() {
    detach();
    raw_ = nullptr;
    ref_ = stage::NodeRef();
    return std::move(owned_);
  }

 private:
  void takeBack() {
    if (!ref_.get() || !raw_->parent()) return;
    std::unique_ptr<stage::Node> n = raw_->parent()->remove(raw_);
    owned_.reset(static_cast<T*>(n.release()));
  }

  std::unique_ptr<T> owned_;
  T* raw_ = nullptr;
  stage::NodeRef ref_;
};
