#pragma once

#include <memory>

#include "engine/render/Sprite.h"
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

/// When a copy of a picture was last drawn, in frames of the application, and over how many pixels: a copy that is
/// not there is made only once its size rests.
struct LastDraw {
  int64_t frame = -2;
  Vec2 pixels{0};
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
  /// Locates it, and fills `spot` where the answer holds for draws over as many pixels in later frames, as long as the
  /// atlas moves and drops nothing; or empties it.
  virtual const Region& LocateAndKeep(Atlas& atlas, Vec2 pixelsCovered, SpriteSpot& spot) {
    spot = {};
    return Locate(atlas, pixelsCovered);
  }

 private:
  PixelSize _size;
};

}  // namespace zv
