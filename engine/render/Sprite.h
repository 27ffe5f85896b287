#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"

namespace zv {

class SpriteSource;
struct LastDraw;
struct Region;

/// Where a sprite was found on the device, kept by whoever draws it over the same pixels frame after frame, so that
/// its draws need not look for it again while the atlas moves and drops nothing. The Batch fills and reads it.
struct SpriteSpot {
  uint64_t stamp = 0;  ///< The atlas's stamp when it was found; no atlas has 0, so an empty spot never holds.
  Vec2 pixelsCovered{0};
  const Texture* texture = nullptr;
  Bounds2D uv;
  /// Where the picture and the atlas note its draws, which a draw from the spot notes too.
  Region* region = nullptr;
  LastDraw* lastDraw = nullptr;
};

/// A picture to draw, cheap to copy. Its pixels are read when it is first drawn, at the size that it is drawn at, into
/// an atlas that art and glyphs share, so that they do not break a batch.
class Sprite {
 public:
  /// No picture.
  Sprite() = default;
  explicit Sprite(std::shared_ptr<SpriteSource> source) : _source(std::move(source)) {}

  /// The art in assets/art/<name>.svg, such as "icons/circle". A missing one is logged once and gives no picture.
  static Sprite Named(std::string_view name);
  static bool Exists(std::string_view name);
  /// Decodes named art on the worker, so that its first draw finds it ready, and then calls `ready` on the main
  /// thread. Art that is missing or already on the device is passed over. That of `atOwnSizeOnly` is decoded only at
  /// the size that art drawn at its own size has on this screen, not at its full size too, as art that a scene holds
  /// many of but draws few of needs.
  static void Prepare(const std::vector<std::string>& names, std::function<void()> ready,
                      const std::vector<std::string>& atOwnSizeOnly = {});
  /// Whether the first draw of named art finds it decoded, ahead or on the device, and so does not decode it itself.
  static bool IsDecoded(std::string_view name);
  /// Decodes one named art on the worker as Prepare does, for a view that shows it later on its own, at whatever size:
  /// Prepare neither drops it nor is disturbed by it. It is kept until it is drawn or until two later calls have named
  /// other art.
  static void PrepareApart(const std::string& name);
  /// A white picture from one byte of opacity a pixel, the top row first: a glyph.
  static Sprite FromCoverage(PixelSize size, std::vector<uint8_t> coverage);
  static Sprite FromBitmap(Bitmap bitmap);

  explicit operator bool() const { return _source != nullptr; }
  bool operator==(const Sprite&) const = default;
  /// In the art's own pixels.
  Vec2 Size() const;
  /// The largest size of the picture's proportions that fits in `box`.
  Vec2 FitInside(Vec2 box) const;

 private:
  friend class Batch;
  /// Prepares for one of two rotas of art decoded ahead, each of which drops only what it decoded itself.
  static void DecodeAhead(const std::vector<std::string>& names, const std::vector<std::string>& atOwnSizeOnly,
                          std::function<void()> ready, bool isApart);

  std::shared_ptr<SpriteSource> _source;
};

}  // namespace zv
