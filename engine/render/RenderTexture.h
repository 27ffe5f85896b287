#pragma once

#include "engine/render/Sprite.h"

namespace zv {

class Framebuffer;

/// A picture that a camera draws into in place of the screen. Copies share the picture.
class RenderTexture {
 public:
  explicit RenderTexture(PixelSize size);

  PixelSize Size() const;
  /// Shows whatever was last drawn into the texture.
  Sprite AsSprite() const;
  Bitmap Read() const;
  Framebuffer& Target() const { return *_target; }

 private:
  std::shared_ptr<Framebuffer> _target;
};

}  // namespace zv
