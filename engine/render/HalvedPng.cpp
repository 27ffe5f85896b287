/*
 * Decodes a PNG straight to half its width and height. ReadHeader checks the format and joins the
 * compressed data, which is then inflated in one piece. The main loop undoes each row's filter in
 * place, from the top down because a row's filter may refer to the row above, and turns the row
 * into premultiplied pixels. Each pair of rows is then averaged into one row of the result.
 * Whatever cannot be read ends in nullopt, never in a partial picture.
 */
#include "engine/render/HalvedPng.h"

#include <stb_image.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace zv {
namespace {

constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
constexpr size_t kSignatureLength = 8;
constexpr uint8_t kTrueColour = 2;
constexpr uint8_t kTrueColourWithOpacity = 6;

uint32_t BigEndian(const std::string& png, size_t at) {
  const auto byte = [&](size_t i) { return static_cast<uint32_t>(static_cast<uint8_t>(png[at + i])); };
  return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

struct Header {
  PixelSize size{0};
  int channels = 0;
  /// The image data of all its chunks, still compressed.
  std::string compressed;
};

/// Only 8-bit, non-interlaced true colour, with or without opacity, which is what the art is.
std::optional<Header> ReadHeader(const std::string& png) {
  if (png.size() < kSignatureLength || png.compare(0, kSignatureLength, kSignature, kSignatureLength) != 0)
    return std::nullopt;
  Header header;
  // A chunk is a four-byte length, a four-byte type, its data and a four-byte checksum, hence 12
  // bytes beside the data. Other types than the three below are stepped over.
  for (size_t at = kSignatureLength; at + 12 <= png.size();) {
    const size_t length = BigEndian(png, at);
    const std::string type = png.substr(at + 4, 4);
    if (at + 12 + length > png.size()) return std::nullopt;
    const size_t data = at + 8;
    if (type == "IHDR") {
      if (length < 13) return std::nullopt;
      const auto byte = [&](size_t i) { return static_cast<uint8_t>(png[data + i]); };
      const bool isTrueColour = byte(9) == kTrueColour || byte(9) == kTrueColourWithOpacity;
      if (byte(8) != 8 || !isTrueColour || byte(12) != 0) return std::nullopt;
      header.size = {static_cast<int>(BigEndian(png, data)), static_cast<int>(BigEndian(png, data + 4))};
      header.channels = byte(9) == kTrueColour ? 3 : 4;
    } else if (type == "IDAT") {
      // The chunks hold pieces of a single zlib stream, cut at arbitrary places, so they are
      // joined before anything is inflated.
      header.compressed.append(png, data, length);
    } else if (type == "IEND") {
      break;
    }
    at += 12 + length;
  }
  // A side too large for an int comes out negative and fails here too. The upper limit keeps the
  // raw length within an int: (16384 * 4 + 1) * 16384 is 1,073,758,208.
  const bool isSane = header.size.x > 0 && header.size.y > 0 && header.size.x <= 1 << 14 && header.size.y <= 1 << 14;
  if (!isSane || header.compressed.empty()) return std::nullopt;
  return header;
}

// Picks the neighbour nearest to left + up - upLeft; ties go to left, then to up. With 10, 20 and
// 12 the guess is 18, the distances are 8, 2 and 6, and up wins.
uint8_t Paeth(int left, int up, int upLeft) {
  const int guess = left + up - upLeft;
  const int toLeft = std::abs(guess - left);
  const int toUp = std::abs(guess - up);
  const int toUpLeft = std::abs(guess - upLeft);
  if (toLeft <= toUp && toLeft <= toUpLeft) return static_cast<uint8_t>(left);
  return static_cast<uint8_t>(toUp <= toUpLeft ? up : upLeft);
}

/// Undoes a row's filter in place, given the row above it, already undone (zeros above the first). One loop for
/// each filter: choosing it again for every byte made this most of the cost of decoding art.
bool Unfilter(uint8_t filter, uint8_t* row, const uint8_t* above, size_t length, size_t channels) {
  const auto add = [](uint8_t& byte, int value) { byte = static_cast<uint8_t>(byte + value); };
  switch (filter) {
    case 0:
      return true;
    case 1:
      for (size_t i = channels; i < length; ++i) add(row[i], row[i - channels]);
      return true;
    case 2:
      for (size_t i = 0; i < length; ++i) add(row[i], above[i]);
      return true;
    case 3:
      // Nothing lies left of the first pixel.
      for (size_t i = 0; i < channels; ++i) add(row[i], above[i] / 2);
      // The sum is an int, so it does not wrap before it is halved, while the addition to the byte
      // wraps at 256: 200 and 100 average to 150, which turns a byte of 200 into 94.
      for (size_t i = channels; i < length; ++i) add(row[i], (row[i - channels] + above[i]) / 2);
      return true;
    case 4:
      // With zeros to the left, Paeth would always give the byte above.
      for (size_t i = 0; i < channels; ++i) add(row[i], above[i]);
      for (size_t i = channels; i < length; ++i) add(row[i], Paeth(row[i - channels], above[i], above[i - channels]));
      return true;
    default:
      return false;
  }
}

/// Premultiplied red, green, blue and opacity, as the full-size decode gives them.
void Premultiplied(const uint8_t* row, int width, int channels, uint8_t* out) {
  for (int x = 0; x < width; ++x, row += channels, out += 4) {
    const int opacity = channels == 4 ? row[3] : 255;
    // Adding 127 rounds to the nearest: 200 at opacity 128 gives 25727 / 255, so 100. At opacity
    // 255 the colour stays as it is.
    for (int c = 0; c < 3; ++c) out[c] = static_cast<uint8_t>((row[c] * opacity + 127) / 255);
    out[3] = static_cast<uint8_t>(opacity);
  }
}

}  // namespace

std::optional<Bitmap> HalvedPng(const std::string& png) {
  const std::optional<Header> header = ReadHeader(png);
  if (!header) return std::nullopt;
  const PixelSize size = header->size;
  const size_t rowLength = static_cast<size_t>(size.x) * header->channels;
  // Each row is preceded by one byte that names its filter.
  const size_t rawLength = (rowLength + 1) * size.y;
  int inflatedLength = 0;
  const std::unique_ptr<char, decltype(&stbi_image_free)> inflated(
      stbi_zlib_decode_malloc_guesssize_headerflag(header->compressed.data(),
                                                   static_cast<int>(header->compressed.size()),
                                                   static_cast<int>(rawLength), &inflatedLength, 1),
      &stbi_image_free);
  if (!inflated || static_cast<size_t>(inflatedLength) < rawLength) return std::nullopt;

  // Two rows at a time, each pair averaged into one: only the inflated rows and the half are held, never the full
  // size in pixels.
  const PixelSize half = (size + 1) / 2;
  // Odd sides round up: 5 by 3 pixels become 3 by 2, in 24 bytes.
  Bitmap result{half, std::vector<uint8_t>(static_cast<size_t>(half.x) * half.y * 4)};
  auto* raw = reinterpret_cast<uint8_t*>(inflated.get());
  std::vector<uint8_t> zeros(rowLength);
  const uint8_t* above = zeros.data();
  std::vector<uint8_t> upper(static_cast<size_t>(size.x) * 4);
  std::vector<uint8_t> lower(upper.size());
  for (int y = 0; y < size.y; ++y) {
    uint8_t* row = raw + y * (rowLength + 1);
    if (!Unfilter(row[0], row + 1, above, rowLength, static_cast<size_t>(header->channels))) return std::nullopt;
    // The next row's filter needs these bytes before premultiplication, which is why Premultiplied
    // writes to buffers of its own.
    above = row + 1;
    const bool isLast = y == size.y - 1;
    if (y % 2 == 0) {
      Premultiplied(row + 1, size.x, header->channels, upper.data());
      if (!isLast) continue;
      // The last row of an odd height has no partner and is averaged with itself.
      lower = upper;
    } else {
      Premultiplied(row + 1, size.x, header->channels, lower.data());
    }
    uint8_t* output = &result.bytes[static_cast<size_t>(y / 2) * half.x * 4];
    for (int x = 0; x < half.x; ++x) {
      const int left = 2 * x * 4;
      // The last column of an odd width counts twice likewise: at width 5, x = 2 takes pixel 4 for
      // both left and right.
      const int right = std::min(2 * x + 1, size.x - 1) * 4;
      for (int c = 0; c < 4; ++c) {
        *output++ =
            static_cast<uint8_t>((upper[left + c] + upper[right + c] + lower[left + c] + lower[right + c] + 2) / 4);
      }
    }
  }
  return result;
}

}  // namespace zv
