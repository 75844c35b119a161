/*
 * Threads the entries themselves into one doubly linked list, newest at the head, with a running
 * byte total. Touching relinks an entry, then evicts from the tail. The list owns nothing, so
 * destruction must unlink.
 */
#include "stage/render/LayerCache.h"

namespace stage {

namespace {

// 64 MiB keeps a screen full of effect-laden texts at a phone's device scale.
constexpr std::size_t kDefaultBudget = 64u << 20;

struct Budget {
  LayerCache* head = nullptr;  // most recently used
  LayerCache* tail = nullptr;
  std::size_t used = 0;
  std::size_t limit = kDefaultBudget;
};

Budget& budget() {
  static Budget b;
  return b;
}

}  // namespace

LayerCache::~LayerCache() { unlink(); }

void LayerCache::unlink() {
  if (!linked_) return;
  Budget& b = budget();
  (prev_ ? prev_->next_ : b.head) = next_;
  (next_ ? next_->prev_ : b.tail) = prev_;
  prev_ = next_ = nullptr;
  // Subtracts the size recorded by touch(), since the image may have changed since.
  b.used -= bytes_;
  bytes_ = 0;
  linked_ = false;
}

void LayerCache::touch() {
  Budget& b = budget();
  unlink();
  bytes_ = std::size_t(image.sizeInBytes());
  next_ = b.head;
  (b.head ? b.head->prev_ : b.tail) = this;
  b.head = this;
  b.used += bytes_;
  linked_ = true;
  // With limit 100, touching 50 beside an older 60 makes 110, so the 60 goes; an oversized newest
  // entry stays.
  while (b.used > b.limit && b.tail && b.tail != this) {
    LayerCache* old = b.tail;
    old->unlink();
    old->image = QImage();
  }
}

std::size_t LayerCache::budgetUsed() { return budget().used; }
std::size_t LayerCache::budgetLimit() { return budget().limit; }
void LayerCache::setBudgetLimit(std::size_t bytes) { budget().limit = bytes; }

}  // namespace stage
