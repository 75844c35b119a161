#pragma once
// A weak handle to a node: it reads null once the node has been destroyed, so code that
// runs listeners can tell whether a node survived them.
#include <memory>

namespace stage {

class Node;

class NodeRef {
 public:
  NodeRef() = default;
  explicit NodeRef(std::weak_ptr<Node*> alive) : alive_(std::move(alive)) {}

  Node* get() const {
    auto p = alive_.lock();
    return p ? *p : nullptr;
  }
  template <class T>
  T* as() const { return dynamic_cast<T*>(get()); }
  bool alive() const { return !alive_.expired(); }
  explicit operator bool() const { return alive(); }
  bool operator==(const NodeRef& o) const { return get() == o.get(); }

 private:
  std::weak_ptr<Node*> alive_;
};

}  // namespace stage
