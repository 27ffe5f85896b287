#pragma once

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace zv {

/// What a shape hands down to its pieces.
struct SliceableSettings {
  Sprite picture;
  Bounds2D pictureBounds;  ///< Where the picture lies; it should reach a little beyond the outline.
  float minPieceArea = 0;
};

/// A flat shape in its object's xy plane that can be cut. It draws the part of a picture that its outline encloses.
///
///     cake.Add<Sliceable>(outline, SliceableSettings{Sprite::Named("cake"), {{-4, -4}, {4, 4}}});
///     for (Sliceable* piece : Sliceable::CutAll(from, to)) Scatter(*piece);
class Sliceable : public ChainedRenderer<Sliceable> {
 public:
  Sliceable(std::vector<Vec2> outline, SliceableSettings settings);

  /// The shapes that are active in the scene, in the order they were made.
  static std::vector<Sliceable*> All();
  /// Cuts all of them along a segment of the world, and returns the new pieces.
  static std::vector<Sliceable*> CutAll(Vec2 from, Vec2 to);
  /// Replaces the object with one sibling for each piece, each where it lay, and returns them. Returns none, and
  /// changes nothing, unless the segment passes right through the shape.
  std::vector<Sliceable*> Cut(Vec2 from, Vec2 to);

  /// In the object's own space.
  const std::vector<Vec2>& Outline() const { return _outline; }
  std::vector<Vec2> WorldOutline() const;
  double WorldArea() const;

  void Draw(Batch& batch) override;

 private:
  std::vector<Vec2> _outline;
  std::vector<uint32_t> _triangles;
  SliceableSettings _settings;
};

}  // namespace zv
