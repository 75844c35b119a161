// glib names a struct field `signals`, which Qt defines as a keyword: vips goes first.
#include <vips/vips.h>

#include "platform/VipsPicture.h"

#include <algorithm>
#include <cstring>
#include <mutex>

namespace platform::vips {

namespace {

// Owns one reference to a vips image.
struct Ref {
  VipsImage* p = nullptr;
  Ref() = default;
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;
  ~Ref() {
    if (p) g_object_unref(p);
  }
  VipsImage** out() { return &p; }
};

bool started() {
  static bool ok = false;
  static std::once_flag once;
  std::call_once(once, [] {
    if (VIPS_INIT("photodeco") != 0) return;
    // Every loader but these three stays shut, so the bytes of some other format (a PDF,
    // an SVG, anything ImageMagick reads) are never handed to a decoder.
    vips_operation_block_set("VipsForeignLoad", TRUE);
    vips_operation_block_set("VipsForeignLoadJpeg", FALSE);
    vips_operation_block_set("VipsForeignLoadPng", FALSE);
    vips_operation_block_set("VipsForeignLoadWebp", FALSE);
    // Nothing decoded is kept for later: each picture is decoded once per request.
    vips_cache_set_max(0);
    // JPEG and PNG decode on one thread whatever the count; more threads than a few only
    // add buffers (about a megabyte each at 720 wide) and no speed.
    vips_concurrency_set(std::min(3, std::max(1, vips_concurrency_get())));
    // A broken picture is refused like any other; the app writes no log.
    const auto quiet = GLogLevelFlags(G_LOG_LEVEL_WARNING | G_LOG_LEVEL_MESSAGE | G_LOG_LEVEL_INFO | G_LOG_LEVEL_DEBUG);
    g_log_set_handler("VIPS", quiet, [](const gchar*, GLogLevelFlags, const gchar*, gpointer) {}, nullptr);
    ok = true;
  });
  return ok;
}

QString takeError() {
  QString e = QString::fromUtf8(vips_error_buffer()).trimmed();
  vips_error_clear();
  if (e.isEmpty()) e = QStringLiteral("cannot decode picture");
  return e;
}

// Broken data stops the decode; a warning (extra bytes after the end, say) does not.
constexpr const char* kLoadOptions = "fail_on=error";

// A lazily read image of the bytes, decoded top to bottom in one pass.
bool open(const QByteArray& bytes, Ref& out) {
  out.p = vips_image_new_from_buffer(bytes.constData(), std::size_t(bytes.size()), kLoadOptions, "access",
                                     VIPS_ACCESS_SEQUENTIAL, nullptr);
  return out.p != nullptr;
}

// The pixels, read top to bottom in one pass by the loader of the header's format, which
// stops at broken data; JPEG shrunk by 1, 2, 4 or 8 and WebP scaled while they decode.
bool load(const QByteArray& bytes, const Header& header, Ref& out, int jpegShrink = 1, double webpScale = 1) {
  char* data = const_cast<char*>(bytes.constData());
  const std::size_t len = std::size_t(bytes.size());
  switch (header.format) {
    case Header::Format::Jpeg:
      return vips_jpegload_buffer(data, len, out.out(), "shrink", jpegShrink, "access", VIPS_ACCESS_SEQUENTIAL,
                                  "fail_on", VIPS_FAIL_ON_ERROR, nullptr) == 0;
    case Header::Format::Webp:
      return vips_webpload_buffer(data, len, out.out(), "scale", webpScale, "access", VIPS_ACCESS_SEQUENTIAL,
                                  "fail_on", VIPS_FAIL_ON_ERROR, nullptr) == 0;
    case Header::Format::Png:
      return vips_pngload_buffer(data, len, out.out(), "access", VIPS_ACCESS_SEQUENTIAL, "fail_on",
                                 VIPS_FAIL_ON_ERROR, nullptr) == 0;
    case Header::Format::Other: break;
  }
  vips_error("photodeco", "%s", "not a supported picture");
  return false;
}

// Into 8-bit sRGB with alpha, whatever the picture stored (grey, 16 bits, CMYK).
bool toRgba8(VipsImage* in, Ref& out) {
  Ref srgb, cast;
  if (vips_colourspace(in, srgb.out(), VIPS_INTERPRETATION_sRGB, nullptr) != 0) return false;
  VipsImage* cur = srgb.p;
  if (vips_image_get_format(cur) != VIPS_FORMAT_UCHAR) {
    if (vips_cast_uchar(cur, cast.out(), nullptr) != 0) return false;
    cur = cast.p;
  }
  const int bands = vips_image_get_bands(cur);
  if (bands == 4) {
    g_object_ref(cur);
    out.p = cur;
    return true;
  }
  if (bands == 3) return vips_bandjoin_const1(cur, out.out(), 255.0, nullptr) == 0;
  if (bands > 4) return vips_extract_band(cur, out.out(), 0, "n", 4, nullptr) == 0;
  return false;
}

struct Sink {
  QImage* image;
};

int writeRows(VipsRegion* region, VipsRect* area, void* a) {
  QImage& image = *static_cast<Sink*>(a)->image;
  const std::size_t row = std::size_t(area->width) * 4;
  for (int y = area->top; y < area->top + area->height; ++y)
    std::memcpy(image.scanLine(y) + std::size_t(area->left) * 4, VIPS_REGION_ADDR(region, area->left, y), row);
  return 0;
}

// Runs the pipeline (on vips' threads) straight into a bitmap: no second copy of it.
QImage render(VipsImage* in, QString* error) {
  Ref rgba;
  if (!toRgba8(in, rgba)) {
    if (error) *error = takeError();
    return {};
  }
  QImage image(vips_image_get_width(rgba.p), vips_image_get_height(rgba.p), QImage::Format_RGBA8888);
  if (image.isNull()) {
    if (error) *error = QStringLiteral("out of memory");
    return {};
  }
  Sink sink{&image};
  if (vips_sink_disc(rgba.p, writeRows, &sink) != 0) {
    if (error) *error = takeError();
    return {};
  }
  image.convertTo(QImage::Format_ARGB32_Premultiplied);
  return image;
}

// Where the upright point (x, y) is stored, for each EXIF orientation.
QPoint storedPoint(int orientation, QSize stored, int x, int y) {
  const int sw = stored.width(), sh = stored.height();
  switch (orientation) {
    case 2: return {sw - 1 - x, y};
    case 3: return {sw - 1 - x, sh - 1 - y};
    case 4: return {x, sh - 1 - y};
    case 5: return {y, x};
    case 6: return {y, sh - 1 - x};
    case 7: return {sw - 1 - y, sh - 1 - x};
    case 8: return {sw - 1 - y, x};
    default: return {x, y};
  }
}

}  // namespace

Header header(const QByteArray& bytes) {
  Header h;
  if (!started()) {
    h.error = QStringLiteral("no decoder");
    return h;
  }
  Ref img;
  if (!open(bytes, img)) {
    h.error = takeError();
    return h;
  }
  const char* loader = nullptr;
  if (vips_image_get_typeof(img.p, VIPS_META_LOADER) &&
      vips_image_get_string(img.p, VIPS_META_LOADER, &loader) == 0 && loader) {
    const QByteArray name(loader);
    if (name.startsWith("jpegload")) h.format = Header::Format::Jpeg;
    else if (name.startsWith("pngload")) h.format = Header::Format::Png;
    else if (name.startsWith("webpload")) h.format = Header::Format::Webp;
  }
  h.stored = QSize(vips_image_get_width(img.p), vips_image_get_height(img.p));
  h.orientation = vips_image_get_orientation(img.p);
  if (h.orientation < 1 || h.orientation > 8) h.orientation = 1;
  h.upright = vips_image_get_orientation_swap(img.p) ? h.stored.transposed() : h.stored;
  h.ok = !h.stored.isEmpty();
  if (!h.ok) h.error = QStringLiteral("picture has no size");
  return h;
}

QImage scaled(const QByteArray& bytes, const Header& header, QSize size, QString* error) {
  if (!started()) {
    if (error) *error = QStringLiteral("no decoder");
    return {};
  }
  // The wanted size as the pixels are stored, before the EXIF turn.
  const bool swap = header.orientation >= 5;
  const QSize want = swap ? size.transposed() : size;
  const double factor = std::min(double(header.stored.width()) / want.width(),
                                 double(header.stored.height()) / want.height());
  // Shrink-on-load, leaving a factor of two or more for the resize, which smooths what
  // the decoder's own shrinking leaves jagged.
  const int jpegShrink = factor >= 16 ? 8 : factor >= 8 ? 4 : factor >= 4 ? 2 : 1;
  const double webpScale = factor >= 4 ? 2.0 / factor : 1.0;
  Ref img;
  if (!load(bytes, header, img, jpegShrink, webpScale)) {
    if (error) *error = takeError();
    return {};
  }
  // sRGB first (grey, 16-bit and CMYK pictures), alpha premultiplied while resizing so
  // that transparent pixels lend no colour, then the exact size, then the turn.
  Ref srgb, premul, resized, straight, held, upright;
  VipsImage* cur = img.p;
  bool ok = vips_colourspace(cur, srgb.out(), VIPS_INTERPRETATION_sRGB, nullptr) == 0;
  cur = srgb.p;
  const bool alpha = ok && vips_image_hasalpha(cur);
  if (ok && alpha) {
    ok = vips_premultiply(cur, premul.out(), nullptr) == 0;
    cur = premul.p;
  }
  if (ok) {
    const double hs = double(want.width()) / vips_image_get_width(cur);
    const double vs = double(want.height()) / vips_image_get_height(cur);
    if (hs != 1.0 || vs != 1.0) {
      ok = vips_resize(cur, resized.out(), hs, "vscale", vs, nullptr) == 0;
      cur = resized.p;
    }
  }
  if (ok && alpha) {
    // Back to straight alpha, where the resize's overshoot is clipped like any other.
    ok = vips_unpremultiply(cur, straight.out(), nullptr) == 0;
    cur = straight.p;
  }
  if (ok && header.orientation != 1) {
    // Turning reads the picture out of order: turn the small result, held in memory.
    ok = (held.p = vips_image_copy_memory(cur)) != nullptr && vips_autorot(held.p, upright.out(), nullptr) == 0;
    cur = upright.p;
  }
  if (!ok) {
    if (error) *error = takeError();
    return {};
  }
  QImage image = render(cur, error);
  if (!image.isNull() && image.size() != size) {
    if (error) *error = QStringLiteral("picture came out at %1 x %2").arg(image.width()).arg(image.height());
    return {};
  }
  return image;
}

QImage part(const QByteArray& bytes, const Header& header, QRect part, QString* error) {
  if (!started()) {
    if (error) *error = QStringLiteral("no decoder");
    return {};
  }
  // The part as stored, then turned upright by itself: a sequential read stops at the
  // part's last stored row, so memory stays that of the part.
  const QPoint a = storedPoint(header.orientation, header.stored, part.left(), part.top());
  const QPoint b = storedPoint(header.orientation, header.stored, part.right(), part.bottom());
  const QRect stored = QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                             QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y()))) &
                       QRect(QPoint(0, 0), header.stored);
  if (stored.isEmpty()) {
    if (error) *error = QStringLiteral("empty part");
    return {};
  }
  Ref img, crop, held, upright;
  if (!load(bytes, header, img) ||
      vips_crop(img.p, crop.out(), stored.x(), stored.y(), stored.width(), stored.height(), nullptr) != 0 ||
      !(held.p = vips_image_copy_memory(crop.p)) || vips_autorot(held.p, upright.out(), nullptr) != 0) {
    if (error) *error = takeError();
    return {};
  }
  return render(upright.p, error);
}

}  // namespace platform::vips
