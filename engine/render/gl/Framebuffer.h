#pragma once

#include "engine/render/flat/SpriteSource.h"

namespace zv {

/// A texture and a depth buffer to draw into, made on the device at first use.
class Framebuffer final : public SpriteSource {
 public:
  /// Sends drawing to a framebuffer, and back to where it went before.
  class Scope {
   public:
    explicit Scope(Framebuffer& target);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    int _outer = 0;
  };

  explicit Framebuffer(PixelSize size) : SpriteSource(glm::max(size, 1)) {}
  ~Framebuffer() override;

  /// The pixels of whatever drawing goes to now.
  static Bitmap ReadCurrent(PixelSize size);
  const Region& Locate(Atlas& atlas, Vec2 pixelsCovered) override;

 private:
  void Bind();

  std::shared_ptr<Texture> _color;
  Region _region;
  unsigned _depth = 0;
  unsigned _handle = 0;
};

}  // namespace zv
