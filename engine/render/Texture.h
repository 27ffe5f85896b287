#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace zv {

using PixelSize = glm::ivec2;

/// A picture in memory: premultiplied red, green, blue and opacity bytes, the top row first.
struct Bitmap {
  PixelSize size{0};
  std::vector<uint8_t> bytes;

  /// Halved `halvings` times, as Halved does; an empty bitmap when `png` cannot be read.
  static Bitmap FromPng(const std::string& png, int halvings = 0);
  /// Reads only the header; zero when there is none.
  static PixelSize SizeOfPng(const std::string& png);
  std::string ToPng() const;

  /// The pixel at (x, y) from the bottom-left corner, like everything else on the screen.
  Color At(int x, int y) const;
  /// Half as wide and high, rounded up.
  Bitmap Halved() const;
};

/// A picture on the graphics device. Only code that is drawing a frame may make one.
class Texture {
 public:
  explicit Texture(PixelSize size);
  /// Takes over the other's picture, which is left with none.
  Texture(Texture&& other) noexcept;
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  PixelSize Size() const { return _size; }
  unsigned Handle() const { return _handle; }
  void Write(PixelSize corner, const Bitmap& bitmap);

 private:
  PixelSize _size;
  unsigned _handle = 0;
};

}  // namespace zv
