#pragma once
// A display filter: an image operation run on a node after its content has been drawn
// offscreen. Filters hold plain parameters and are copied by value when a list is assigned.
#include <QImage>
#include <QMargins>
#include <memory>
#include <vector>

namespace stage {

class Filter {
 public:
  virtual ~Filter() = default;
  virtual std::unique_ptr<Filter> clone() const = 0;

  // How far the output can reach past the source's pixels, in pixels of an image whose
  // pixels are sx x sy design units wide. The renderer pads the offscreen image by this.
  virtual QMargins reach(double sx, double sy) const = 0;

  // Filters `img` (Format_ARGB32_Premultiplied, already padded by reach()) in place.
  // sx and sy convert the filter's design-unit parameters (blur widths, distances) to pixels.
  virtual void apply(QImage& img, double sx, double sy) const = 0;
};

// An ordered list of filters with value semantics: copying the list copies each filter.
class FilterList {
 public:
  FilterList() = default;
  FilterList(const FilterList& o) { *this = o; }
  FilterList(FilterList&&) noexcept = default;
  FilterList& operator=(const FilterList& o) {
    if (this != &o) {
      items_.clear();
      items_.reserve(o.items_.size());
      for (const auto& f : o.items_) items_.push_back(f->clone());
    }
    return *this;
  }
  FilterList& operator=(FilterList&&) noexcept = default;

  void append(std::unique_ptr<Filter> f) { if (f) items_.push_back(std::move(f)); }
  template <class F>
  F* add(const F& f) {
    auto p = std::make_unique<F>(f);
    F* raw = p.get();
    items_.push_back(std::move(p));
    return raw;
  }
  void clear() { items_.clear(); }
  bool empty() const { return items_.empty(); }
  std::size_t size() const { return items_.size(); }
  Filter* at(std::size_t i) const { return i < items_.size() ? items_[i].get() : nullptr; }

  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  std::vector<std::unique_ptr<Filter>> items_;
};

}  // namespace stage
