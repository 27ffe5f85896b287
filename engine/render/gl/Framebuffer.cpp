/*
 * Makes a colour texture and a depth buffer when drawing is first sent to them, and serves the
 * texture as a sprite's source. A Scope binds the target for as long as it lives.
 */
#include "engine/render/gl/Framebuffer.h"

#include <GLES3/gl3.h>

namespace zv {

Framebuffer::Scope::Scope(Framebuffer& target) {
  // Asked before Bind, which replaces the binding. Scopes can therefore nest, but the viewport is
  // left to the caller.
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &_outer);
  target.Bind();
}

Framebuffer::Scope::~Scope() { glBindFramebuffer(GL_FRAMEBUFFER, _outer); }

Framebuffer::~Framebuffer() {
  if (!_handle) return;
  glDeleteFramebuffers(1, &_handle);
  glDeleteRenderbuffers(1, &_depth);
}

Bitmap Framebuffer::ReadCurrent(PixelSize size) {
  const size_t rowBytes = size.x * 4;
  Bitmap bitmap{size, std::vector<uint8_t>(rowBytes * size.y)};
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.bytes.data());
  const auto row = [&](int y) { return bitmap.bytes.begin() + y * rowBytes; };
  // OpenGL hands over the bottom row first, so rows trade places about the middle: of 5 rows, 0
  // swaps with 4 and 1 with 3, and row 2 stays.
  for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
  return bitmap;
}

// Until the first Bind, the region holds no texture.
const Region& Framebuffer::Locate(Atlas&, Vec2) { return _region; }

void Framebuffer::Bind() {
  if (_handle) return glBindFramebuffer(GL_FRAMEBUFFER, _handle);

  _color = std::make_shared<Texture>(Size());
  _region = {_color, {{0, 0}, {1, 1}}};
  glGenRenderbuffers(1, &_depth);
  glBindRenderbuffer(GL_RENDERBUFFER, _depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, Size().x, Size().y);
  glGenFramebuffers(1, &_handle);
  glBindFramebuffer(GL_FRAMEBUFFER, _handle);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color->Handle(), 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth);
  // New storage has undefined contents, so it starts out transparent. Later binds return early and
  // keep what was drawn.
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace zv
