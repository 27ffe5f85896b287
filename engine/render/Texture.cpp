/*
 * Owns one OpenGL texture of fixed size with a single level, filled piece by piece through Write.
 * The constructor and Write both leave it bound to GL_TEXTURE_2D.
 */
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include <utility>

namespace zv {

Texture::Texture(PixelSize size) : _size(size) {
  glGenTextures(1, &_handle);
  glBindTexture(GL_TEXTURE_2D, _handle);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// The source keeps handle 0, which glDeleteTextures ignores, so the texture is deleted only once.
Texture::Texture(Texture&& other) noexcept : _size(other._size), _handle(std::exchange(other._handle, 0)) {}

Texture::~Texture() { glDeleteTextures(1, &_handle); }

void Texture::Write(PixelSize corner, const Bitmap& bitmap) {
  glBindTexture(GL_TEXTURE_2D, _handle);
  glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, bitmap.size.x, bitmap.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                  bitmap.bytes.data());
}

}  // namespace zv
