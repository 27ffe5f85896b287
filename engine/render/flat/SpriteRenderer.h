#pragma once

#include <string_view>

#include "engine/render/Brush.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace zv {

/// Draws a picture centred on its object.
///
///     pan.Add<SpriteRenderer>("pancake/pan", Vec2{4, 1.5f}).SetOrder(2);
class SpriteRenderer : public ChainedRenderer<SpriteRenderer> {
 public:
  /// A width or height of 0 follows from the other and the picture's proportions.
  SpriteRenderer(Sprite sprite, Vec2 size) : _sprite(std::move(sprite)), _size(size) {}
  SpriteRenderer(std::string_view artName, Vec2 size) : SpriteRenderer(Sprite::Named(artName), size) {}

  SpriteRenderer& SetSprite(Sprite sprite);
  const Sprite& GetSprite() const { return _sprite; }
  SpriteRenderer& SetSize(Vec2 size);
  Vec2 Size() const;
  /// The point of the picture that lies on the object, from (0, 0) at the bottom left to (1, 1).
  SpriteRenderer& SetPivot(Vec2 pivot);
  /// Multiplies the picture.
  SpriteRenderer& SetColor(Color color);
  Color GetColor() const { return _brush.color; }
  SpriteRenderer& SetFill(Fill fill);

  void Draw(Batch& batch) override;

 private:
  Sprite _sprite;
  Vec2 _size;
  Vec2 _pivot{0.5f};
  Brush _brush;
};

}  // namespace zv
