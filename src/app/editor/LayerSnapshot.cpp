#include "app/editor/LayerSnapshot.h"

#include <zstd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

constexpr int kTile = 64;
constexpr std::size_t kTileBytes = std::size_t(kTile) * kTile * 4;
// Level 1 keeps a tile to a few microseconds; the tiles are so repetitive that higher
// levels buy little.
constexpr int kLevel = 1;

// One compression and one decompression context for the thread, made on first use.
struct Codec {
  ZSTD_CCtx* c = ZSTD_createCCtx();
  ZSTD_DCtx* d = ZSTD_createDCtx();
  std::vector<unsigned char> tile = std::vector<unsigned char>(kTileBytes);
  std::vector<unsigned char> packed = std::vector<unsigned char>(ZSTD_compressBound(kTileBytes));
  Codec() = default;
  Codec(const Codec&) = delete;
  Codec& operator=(const Codec&) = delete;
  ~Codec() {
    ZSTD_freeCCtx(c);
    ZSTD_freeDCtx(d);
  }
};

Codec& codec() {
  thread_local Codec c;
  return c;
}

QImage premultiplied(const QImage& image) {
  return image.format() == QImage::Format_ARGB32_Premultiplied
             ? image
             : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

struct TileRect {
  int x, y, w, h;
};

TileRect tileRect(QSize size, int index) {
  const int cols = (size.width() + kTile - 1) / kTile;
  const int x = (index % cols) * kTile;
  const int y = (index / cols) * kTile;
  return {x, y, std::min(kTile, size.width() - x), std::min(kTile, size.height() - y)};
}

int tileCount(QSize size) {
  return ((size.width() + kTile - 1) / kTile) * ((size.height() + kTile - 1) / kTile);
}

void xorInto(unsigned char* dst, const unsigned char* src, std::size_t n) {
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t a, b;
    std::memcpy(&a, dst + i, 8);
    std::memcpy(&b, src + i, 8);
    a ^= b;
    std::memcpy(dst + i, &a, 8);
  }
  for (; i < n; ++i) dst[i] ^= src[i];
}

}  // namespace

struct LayerSnapshot::Node {
  struct Tile {
    int index = 0;
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
    bool raw = false;  // compression did not pay; the XOR is kept as it is
  };

  QSize size;
  std::shared_ptr<Node> prev;  // the snapshot this one differs from; none for a keyframe
  const Node* root = nullptr;  // the keyframe of the chain
  int depth = 0;
  std::vector<Tile> tiles;     // by ascending index
  std::vector<unsigned char> data;
  // A keyframe: `data` is the whole layer, rows packed, as one compressed frame (or bare
  // when compression failed), which compresses far better than tile by tile.
  bool whole = false;
  bool wholeRaw = false;

  Node() = default;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  // A long chain is let go link by link, not by recursion.
  ~Node() {
    std::shared_ptr<Node> p = std::move(prev);
    while (p && p.use_count() == 1) p = std::move(p->prev);
  }

  void add(int index, const unsigned char* tile, std::size_t n) {
    Codec& k = codec();
    const std::size_t z = ZSTD_compressCCtx(k.c, k.packed.data(), k.packed.size(), tile, n, kLevel);
    Tile t;
    t.index = index;
    t.offset = static_cast<std::uint32_t>(data.size());
    if (ZSTD_isError(z) || z >= n) {
      t.raw = true;
      data.insert(data.end(), tile, tile + n);
      t.length = static_cast<std::uint32_t>(n);
    } else {
      data.insert(data.end(), k.packed.data(), k.packed.data() + z);
      t.length = static_cast<std::uint32_t>(z);
    }
    tiles.push_back(t);
  }

  void setWhole(const QImage& img) {
    whole = true;
    const std::size_t rowBytes = std::size_t(img.width()) * 4;
    const std::size_t total = rowBytes * std::size_t(img.height());
    std::vector<unsigned char> packed;
    const unsigned char* src = img.constBits();
    if (std::size_t(img.bytesPerLine()) != rowBytes) {
      packed.resize(total);
      for (int y = 0; y < img.height(); ++y)
        std::memcpy(packed.data() + rowBytes * std::size_t(y), img.constScanLine(y), rowBytes);
      src = packed.data();
    }
    data.resize(ZSTD_compressBound(total));
    const std::size_t z = ZSTD_compressCCtx(codec().c, data.data(), data.size(), src, total, kLevel);
    if (ZSTD_isError(z)) {
      data.assign(src, src + total);
      wholeRaw = true;
    } else {
      data.resize(z);
    }
  }

  // XORs this snapshot's pixels into `img`, which has this snapshot's size; a keyframe
  // can instead be written over whatever `img` holds.
  void applyTo(QImage& img, bool overwrite = false) const {
    Codec& k = codec();
    if (whole) {
      const std::size_t rowBytes = std::size_t(size.width()) * 4;
      const std::size_t total = rowBytes * std::size_t(size.height());
      std::vector<unsigned char> packed;
      const unsigned char* src = data.data();
      if (!wholeRaw) {
        packed.resize(total);
        const std::size_t got = ZSTD_decompressDCtx(k.d, packed.data(), total, data.data(), data.size());
        if (ZSTD_isError(got) || got != total) return;  // cannot happen with our own frames
        src = packed.data();
      }
      for (int row = 0; row < size.height(); ++row) {
        if (overwrite)
          std::memcpy(img.scanLine(row), src + rowBytes * std::size_t(row), rowBytes);
        else
          xorInto(img.scanLine(row), src + rowBytes * std::size_t(row), rowBytes);
      }
      return;
    }
    for (const Tile& t : tiles) {
      const TileRect r = tileRect(size, t.index);
      const std::size_t rowBytes = std::size_t(r.w) * 4;
      const std::size_t n = rowBytes * std::size_t(r.h);
      const unsigned char* src = data.data() + t.offset;
      if (!t.raw) {
        const std::size_t got = ZSTD_decompressDCtx(k.d, k.tile.data(), n, src, t.length);
        if (ZSTD_isError(got) || got != n) continue;  // cannot happen with our own frames
        src = k.tile.data();
      }
      for (int row = 0; row < r.h; ++row)
        xorInto(img.scanLine(r.y + row) + std::size_t(r.x) * 4, src + rowBytes * std::size_t(row), rowBytes);
    }
  }
};

LayerSnapshot LayerSnapshot::capture(const QImage& image) {
  SnapshotCache scratch;
  return capture(image, nullptr, scratch);
}

LayerSnapshot LayerSnapshot::capture(const QImage& source, const LayerSnapshot* previous, SnapshotCache& cache) {
  if (source.isNull()) return {};
  const QImage img = premultiplied(source);
  auto node = std::make_shared<Node>();
  node->size = img.size();
  QImage base;
  if (previous && previous->node_ && previous->node_->size == img.size()) {
    base = cache.shows(*previous, cache.pixels_) ? cache.pixels_ : previous->restore();
    node->prev = previous->node_;
    node->root = node->prev->root;
    node->depth = node->prev->depth + 1;
  } else {
    node->root = node.get();
  }

  Codec& k = codec();
  const int count = base.isNull() ? 0 : tileCount(img.size());
  if (base.isNull()) node->setWhole(img);
  for (int i = 0; i < count; ++i) {
    const TileRect r = tileRect(img.size(), i);
    const std::size_t rowBytes = std::size_t(r.w) * 4;
    const std::size_t n = rowBytes * std::size_t(r.h);
    unsigned char* tile = k.tile.data();
    {
      bool same = true;
      for (int row = 0; row < r.h && same; ++row) {
        const std::size_t off = std::size_t(r.x) * 4;
        same = std::memcmp(img.constScanLine(r.y + row) + off, base.constScanLine(r.y + row) + off, rowBytes) == 0;
      }
      if (same) continue;
      for (int row = 0; row < r.h; ++row) {
        const std::size_t off = std::size_t(r.x) * 4;
        unsigned char* out = tile + rowBytes * std::size_t(row);
        std::memcpy(out, img.constScanLine(r.y + row) + off, rowBytes);
        xorInto(out, base.constScanLine(r.y + row) + off, rowBytes);
      }
    }
    node->add(i, tile, n);
  }
  node->data.shrink_to_fit();
  node->tiles.shrink_to_fit();

  cache.node_ = node;
  cache.pixels_ = img;
  return LayerSnapshot(std::move(node));
}

QImage LayerSnapshot::restore() const {
  if (!node_) return {};
  QImage img(node_->size, QImage::Format_ARGB32_Premultiplied);
  if (img.isNull()) return {};
  // Every chain starts with a whole keyframe; the snapshots after it are XORed on.
  node_->root->applyTo(img, true);
  for (const Node* n = node_.get(); n != node_->root; n = n->prev.get()) n->applyTo(img);
  return img;
}

QImage LayerSnapshot::restore(SnapshotCache& cache) const {
  if (!node_) return {};
  const std::shared_ptr<Node> held = cache.node_.lock();
  QImage img;
  if (held == node_ && !cache.pixels_.isNull()) return cache.pixels_;
  if (held && held->root == node_->root && !cache.pixels_.isNull()) {
    // Both lie on one chain: the tiles that differ are those of every snapshot between
    // the two and their last common one, whichever way the walk goes.
    img = cache.pixels_;
    const Node* a = held.get();
    const Node* b = node_.get();
    while (a->depth > b->depth) {
      a->applyTo(img);
      a = a->prev.get();
    }
    while (b->depth > a->depth) {
      b->applyTo(img);
      b = b->prev.get();
    }
    while (a != b) {
      a->applyTo(img);
      b->applyTo(img);
      a = a->prev.get();
      b = b->prev.get();
    }
  } else {
    img = restore();
  }
  cache.node_ = node_;
  cache.pixels_ = img;
  return img;
}

QSize LayerSnapshot::size() const { return node_ ? node_->size : QSize(); }

std::size_t LayerSnapshot::bytes() const {
  if (!node_) return 0;
  return sizeof(Node) + node_->data.size() + node_->tiles.size() * sizeof(Node::Tile);
}

bool SnapshotCache::shows(const LayerSnapshot& snapshot, const QImage& image) const {
  return snapshot.node_ && node_.lock() == snapshot.node_ && !pixels_.isNull() &&
         image.cacheKey() == pixels_.cacheKey();
}

void SnapshotCache::clear() {
  node_.reset();
  pixels_ = QImage();
}
