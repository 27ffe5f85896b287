#pragma once

#include <string_view>

#include "engine/render/Brush.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Widget.h"

namespace zv {

/// A rectangle of colour with smooth edges, or a picture tinted by that colour. It takes touches only when told to, or
/// for a pointer handler above it.
class Image final : public Graphic {
 public:
  explicit Image(Color color = kWhite) : Graphic(color) {}

  Image& SetColor(Color color);
  /// Blends from the colour at the top to this one at the bottom.
  Image& SetGradient(Color bottom);
  Image& SetRadius(float radius);
  /// As round as it can be: a circle, or a pill when it is not square.
  Image& SetCircle();
  /// Draws only a band of this width inside the edge: a frame, or a ring. 0 fills it again.
  Image& SetOutline(float width);
  /// Blurs the edge over this distance, for shadows and glows.
  Image& SetSoftness(float softness);

  /// Shows a picture, as large as fits unless it is to be stretched. An empty sprite is plain colour again.
  Image& SetSprite(Sprite sprite, bool keepAspect = true);
  /// Shows the art of this name, such as "icons/circle".
  Image& SetSprite(std::string_view name, bool keepAspect = true) { return SetSprite(Sprite::Named(name), keepAspect); }
  const Sprite& GetSprite() const { return _sprite; }
  /// Shows what a camera draws or has drawn, stretched over the rectangle.
  Image& SetTexture(const RenderTexture& texture) { return SetSprite(texture.AsSprite(), false); }

  /// Shows only a part: from an edge, or round from twelve o'clock. A rounded bar keeps its round ends as it fills.
  Image& SetFill(FillMode mode, float amount = 1);
  float FillAmount() const { return _brush.fill.amount; }
  Image& SetFillAmount(float amount);

  Image& SetBlocksTouches(bool blocks = true);

  void Draw(Batch& batch) override;
  TouchRole GetTouchRole() const override { return _blocksTouches ? TouchRole::Blocks : TouchRole::Shape; }

 private:
  Brush _brush;
  Sprite _sprite;
  bool _keepsAspect = true;
  bool _blocksTouches = false;
};

}  // namespace zv
