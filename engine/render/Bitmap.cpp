/*
 * Decodes PNG text into rows of four-byte pixels, top row first, and encodes them back. Colours
 * are held multiplied by their alpha: FromPng multiplies them after decoding, ToPng divides them
 * out again, and the averaging in between relies on it, as a clear pixel then adds no colour to
 * its neighbours. Input that can't be decoded gives an empty bitmap or a zero size.
 */
#include "engine/render/HalvedPng.h"
#include "engine/render/Texture.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image.h>
#include <stb_image_write.h>

namespace zv {
namespace {

const stbi_uc* BytesOf(const std::string& text) { return reinterpret_cast<const stbi_uc*>(text.data()); }

/// Half as wide and high, rounded up: each pixel the mean of two by two.
Bitmap HalvedPixels(const uint8_t* bytes, PixelSize size) {
  // A side of 5 becomes 3, and a side of 1 stays 1, so repeated halving never reaches zero. An
  // empty picture stays empty.
  const PixelSize half = (size + 1) / 2;
  Bitmap result{half, std::vector<uint8_t>(half.x * half.y * 4)};
  uint8_t* output = result.bytes.data();
  for (int y = 0; y < half.y; ++y) {
    const uint8_t* upper = &bytes[2 * y * size.x * 4];
    const uint8_t* lower = &bytes[std::min(2 * y + 1, size.y - 1) * size.x * 4];
    for (int x = 0; x < half.x; ++x) {
      const int left = 2 * x * 4;
      // In an odd width the last column has no right neighbour and is paired with itself: at width
      // 5 and x = 2, both left and right are pixel 4. The lower row is held back in the same way.
      const int right = std::min(2 * x + 1, size.x - 1) * 4;
      for (int c = 0; c < 4; ++c) {
        *output++ = (upper[left + c] + upper[right + c] + lower[left + c] + lower[right + c] + 2) / 4;
      }
    }
  }
  return result;
}

}  // namespace

Bitmap Bitmap::FromPng(const std::string& png, int halvings) {
  if (halvings > 0) {
    // This result already counts as the first halving, so the loop starts at 1. Without a result,
    // the full decode below takes over.
    if (std::optional<Bitmap> half = HalvedPng(png)) {
      for (int i = 1; i < halvings; ++i) half = half->Halved();
      return *std::move(half);
    }
  }
  PixelSize size{0};
  stbi_uc* pixels = stbi_load_from_memory(BytesOf(png), png.size(), &size.x, &size.y, nullptr, 4);
  if (!pixels) return {};
  const size_t length = static_cast<size_t>(size.x) * size.y * 4;
  for (size_t i = 0; i < length; i += 4) {
    uint8_t* pixel = &pixels[i];
    // Adding 127 rounds to the nearest value: 200 at alpha 128 becomes 25727 / 255 = 100. Alpha
    // itself stays as it is.
    for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
  }
  // The first halving reads the decoder's own pixels, so that a picture wanted smaller is never held twice at full
  // size.
  Bitmap bitmap = halvings > 0 ? HalvedPixels(pixels, size) : Bitmap{size, {pixels, pixels + length}};
  // Both branches above have copied what they need, so the decoder's buffer can go.
  stbi_image_free(pixels);
  for (int i = 1; i < halvings; ++i) bitmap = bitmap.Halved();
  return bitmap;
}

PixelSize Bitmap::SizeOfPng(const std::string& png) {
  PixelSize size{0};
  return stbi_info_from_memory(BytesOf(png), png.size(), &size.x, &size.y, nullptr) ? size : PixelSize(0);
}

std::string Bitmap::ToPng() const {
  std::vector<uint8_t> straight = bytes;
  for (size_t i = 0; i < straight.size(); i += 4) {
    uint8_t* pixel = &straight[i];
    // Alpha 0 would divide by zero, and alpha 255 changes nothing.
    if (pixel[3] == 0 || pixel[3] == 255) continue;
    // The division rounds down, so a round trip may lose a step: 200 at alpha 128 was stored as
    // 100 and comes back as 199. The cap matters where a colour exceeds its alpha.
    for (int channel = 0; channel < 3; ++channel) pixel[channel] = std::min(255, pixel[channel] * 255 / pixel[3]);
  }
  std::string png;
  // The writer takes a plain function pointer, so the lambda captures nothing and gets the string
  // through `output`.
  const auto append = [](void* output, void* data, int length) {
    static_cast<std::string*>(output)->append(static_cast<const char*>(data), length);
  };
  stbi_write_png_to_func(append, &png, size.x, size.y, 4, straight.data(), size.x * 4);
  return png;
}

Color Bitmap::At(int x, int y) const {
  // Here y counts from the bottom while rows are stored from the top: at height 4, y = 0 reads row
  // 3. Only the final index is checked, so x must lie within the width. The colour returned is
  // still multiplied by alpha.
  const uint8_t* pixel = &bytes.at(((size.y - 1 - y) * size.x + x) * 4);
  return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

Bitmap Bitmap::Halved() const { return HalvedPixels(bytes.data(), size); }

}  // namespace zv
