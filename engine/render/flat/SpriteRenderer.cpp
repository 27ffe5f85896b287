/*
 * Draws one sprite as a rectangle placed round the object by its pivot, with the size completed
 * from the picture's proportions.
 */
#include "engine/render/flat/SpriteRenderer.h"

#include "engine/render/Batch.h"

namespace zv {

SpriteRenderer& SpriteRenderer::SetSprite(Sprite sprite) {
  _sprite = std::move(sprite);
  return *this;
}

SpriteRenderer& SpriteRenderer::SetSize(Vec2 size) {
  _size = size;
  return *this;
}

SpriteRenderer& SpriteRenderer::SetPivot(Vec2 pivot) {
  _pivot = pivot;
  return *this;
}

SpriteRenderer& SpriteRenderer::SetColor(Color color) {
  _brush.color = color;
  return *this;
}

SpriteRenderer& SpriteRenderer::SetFill(Fill fill) {
  _brush.fill = fill;
  return *this;
}

// Art of 200 by 100 with a size of (4, 0) is scaled by 4 / 200 and gives (4, 2). Where both are 0,
// the result is 0 too.
Vec2 SpriteRenderer::Size() const {
  if (!_sprite || (_size.x != 0 && _size.y != 0)) return _size;
  const Vec2 art = _sprite.Size();
  return art * (_size.x != 0 ? _size.x / art.x : _size.y / art.y);
}

void SpriteRenderer::Draw(Batch& batch) {
  // A pivot of (0.5, 0) and a size of (4, 2) span (-2, 0) to (2, 2).
  batch.DrawSprite(_sprite, {-_pivot * Size(), (1.0f - _pivot) * Size()}, _brush);
}

}  // namespace zv
