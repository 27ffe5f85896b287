/*
 * Wraps a shared Framebuffer, which cameras draw into and sprites show.
 */
#include "engine/render/RenderTexture.h"

#include "engine/app/Application.h"
#include "engine/render/gl/Framebuffer.h"

namespace zv {

RenderTexture::RenderTexture(PixelSize size) : _target(std::make_shared<Framebuffer>(size)) {}

PixelSize RenderTexture::Size() const { return _target->Size(); }

Sprite RenderTexture::AsSprite() const { return Sprite(_target); }

Bitmap RenderTexture::Read() const {
  Application::Platform().GetWindow().UseGraphics();
  // ReadCurrent is not told which framebuffer to read, so the scope must last until it returns.
  const Framebuffer::Scope scope(*_target);
  return Framebuffer::ReadCurrent(Size());
}

}  // namespace zv
