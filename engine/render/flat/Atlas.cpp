#include "engine/render/flat/Atlas.h"

#include <cstring>
#include <utility>

namespace zv {
namespace {

constexpr int kPageSize = 2048;
/// A picture's edge is repeated this far, so that smoothing never reaches a neighbour.
constexpr int kBorder = 2;
constexpr int kWhiteSize = 8;
constexpr int kShelfStep = 8;

Bitmap WithBorder(const Bitmap& bitmap) {
  const PixelSize size = bitmap.size + 2 * kBorder;
  Bitmap result{size, std::vector<uint8_t>(size.x * size.y * 4)};
  for (int y = 0; y < size.y; ++y) {
    const uint8_t* from = &bitmap.bytes[std::clamp(y - kBorder, 0, bitmap.size.y - 1) * bitmap.size.x * 4];
    uint8_t* to = &result.bytes[y * size.x * 4];
    std::memcpy(to + kBorder * 4, from, bitmap.size.x * 4);
    for (int x = 0; x < kBorder; ++x) {
      std::memcpy(to + x * 4, from, 4);
      std::memcpy(to + (size.x - 1 - x) * 4, from + (bitmap.size.x - 1) * 4, 4);
    }
  }
  return result;
}

}  // namespace

Vec2 Atlas::WhiteUv() { return Vec2(kWhiteSize / 2.0f / kPageSize); }

Region Atlas::Add(const Bitmap& bitmap) {
  const PixelSize size = bitmap.size + 2 * kBorder;
  if (size.x > kPageSize || size.y > kPageSize - kWhiteSize - kShelfStep) return Add(bitmap.Halved());

  AnyPage();
  std::optional<PixelSize> corner = _pages.back().Reserve(size);
  if (!corner) {
    AddPage();
    corner = _pages.back().Reserve(size);
  }
  _pages.back().texture->Write(*corner, WithBorder(bitmap));
  const Vec2 topLeft = Vec2(*corner + kBorder) / float{kPageSize};
  const Vec2 bottomRight = topLeft + Vec2(bitmap.size) / float{kPageSize};
  return {_pages.back().texture, {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}}};
}

const std::shared_ptr<Texture>& Atlas::AnyPage() {
  if (_pages.empty()) AddPage();
  return _pages.back().texture;
}

void Atlas::BeginFrame() {
  if (_isFreshStart) _pagesNeeded = std::max<size_t>(_pages.size(), 1);
  _isFreshStart = _pages.size() > _pagesNeeded;
  if (_isFreshStart) _pages.clear();
}

void Atlas::AddPage() {
  auto texture = std::make_shared<Texture>(PixelSize(kPageSize));
  texture->Write({0, 0}, {PixelSize(kWhiteSize), std::vector<uint8_t>(kWhiteSize * kWhiteSize * 4, 255)});
  _pages.push_back({std::move(texture), {{0, kWhiteSize, kWhiteSize}}});
}

std::optional<PixelSize> Atlas::Page::Reserve(PixelSize size) {
  const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : shelves) {
    if (shelf.height < height || shelf.height > height * 3 / 2 || shelf.used + size.x > kPageSize) continue;
    return PixelSize(std::exchange(shelf.used, shelf.used + size.x), shelf.y);
  }
  const int y = shelves.back().y + shelves.back().height;
  if (y + height > kPageSize) return std::nullopt;
  shelves.push_back({y, height, size.x});
  return PixelSize(0, y);
}

}  // namespace zv
