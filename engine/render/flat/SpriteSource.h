#pragma once

#include <memory>

#include "engine/render/Texture.h"

namespace zv {

class Atlas;

/// Where a picture lies on the device. The texture is gone once the atlas has dropped it.
struct Region {
  std::weak_ptr<Texture> texture;
  Bounds2D uv;  ///< `min` belongs to the picture's bottom-left corner, `max` to its top right.
  /// The atlas's frame in which the picture was last drawn, so that it keeps what is in use when it makes room.
  int64_t drawnAt = 0;
};

/// What stands behind a Sprite.
class SpriteSource {
 public:
  explicit SpriteSource(PixelSize size) : _size(size) {}
  virtual ~SpriteSource() = default;
  SpriteSource(const SpriteSource&) = delete;
  SpriteSource& operator=(const SpriteSource&) = delete;

  PixelSize Size() const { return _size; }
  /// Brings the picture to the device, fit to be drawn over this many pixels. The answer holds until the next call.
  virtual const Region& Locate(Atlas& atlas, Vec2 pixelsCovered) = 0;

 private:
  PixelSize _size;
};

}  // namespace zv
