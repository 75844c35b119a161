#pragma once
// A picture-history copy of one layer. The layer is cut into 64 x 64 tiles; a snapshot
// stores, compressed, only the tiles that differ from the snapshot it was taken after,
// as the XOR of the two, so one stroke costs what the stroke covers. A snapshot taken
// after none (a keyframe: the first of a picture or of a new size) is stored whole, as
// one compressed frame. A restore gives back the exact pixels.
//
// A SnapshotCache keeps the pixels of the snapshot taken or restored last, shared
// copy-on-write with the layer that shows them; the next capture compares against it and
// the next restore patches it with the tiles that differ on the way, instead of
// rebuilding the layer from its keyframe.
#include <QImage>
#include <QSize>
#include <cstddef>
#include <memory>

class SnapshotCache;

class LayerSnapshot {
 public:
  LayerSnapshot() = default;

  // A keyframe of `image` (converted to ARGB32 premultiplied if it is not).
  static LayerSnapshot capture(const QImage& image);
  // `image` stored as what differs from `previous` (a keyframe when there is none or its
  // size differs); the cache then holds `image` as this snapshot's pixels.
  static LayerSnapshot capture(const QImage& image, const LayerSnapshot* previous, SnapshotCache& cache);

  // A fresh image with exactly the captured pixels; a null image for an empty snapshot.
  QImage restore() const;
  // The same, built from the cache where it can; the cache then holds the result. The
  // image shares its pixels with the cache until either is written to.
  QImage restore(SnapshotCache& cache) const;

  bool isNull() const { return !node_; }
  QSize size() const;
  // Bytes held for this snapshot's own tiles (the earlier snapshots it builds on hold theirs).
  std::size_t bytes() const;

  struct Node;

 private:
  explicit LayerSnapshot(std::shared_ptr<Node> node) : node_(std::move(node)) {}
  std::shared_ptr<Node> node_;
  friend class SnapshotCache;
};

class SnapshotCache {
 public:
  // Whether `image` holds, untouched, the pixels this cache keeps for `snapshot`.
  bool shows(const LayerSnapshot& snapshot, const QImage& image) const;
  void clear();

 private:
  friend class LayerSnapshot;
  std::weak_ptr<LayerSnapshot::Node> node_;
  QImage pixels_;
};
