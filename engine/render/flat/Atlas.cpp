#include "engine/render/flat/Atlas.h"

#include <cstring>
#include <utility>

namespace zv {
namespace {

constexpr int kPageSize = 2048;
constexpr int kSpareSize = 512;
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

Region Atlas::Add(const Bitmap& bitmap, std::weak_ptr<Region> home) {
  const PixelSize size = bitmap.size + 2 * kBorder;
  if (size.x > kPageSize || size.y > kPageSize - kWhiteSize - kShelfStep) return Add(bitmap.Halved(), home);

  Bitmap bordered = WithBorder(bitmap);
  if (home.expired()) return *AddToPages(bordered, true);
  if (!_arePagesDrawn && !_isFull) {
    if (const std::optional<Region> region = AddToPages(bordered)) return *region;
    _isFull = true;
  }
  const Region region = AddToSpare(bordered);
  _moves.push_back({std::move(bordered), std::move(home)});
  return region;
}

std::optional<Region> Atlas::AddToPages(const Bitmap& bordered, bool mayGrow) {
  AnyPage();
  std::optional<PixelSize> corner = _pages.back().Reserve(bordered.size);
  if (!corner && (mayGrow || _isFreshStart || _pages.size() < _pagesNeeded)) {
    AddPage();
    corner = _pages.back().Reserve(bordered.size);
  }
  if (!corner) return std::nullopt;
  return _pages.back().Put(*corner, bordered);
}

Region Atlas::AddToSpare(const Bitmap& bordered) {
  std::optional<PixelSize> corner;
  if (!_spares.empty() && !_isSpareDrawn) corner = _spares.back().Reserve(bordered.size);
  if (!corner) {
    // Shelves are whole steps high.
    const PixelSize size = glm::max((bordered.size + kShelfStep - 1) / kShelfStep * kShelfStep, PixelSize(kSpareSize));
    _spares.push_back({std::make_shared<Texture>(size), {{0, 0, 0}}});
    _isSpareDrawn = false;
    corner = _spares.back().Reserve(bordered.size);
  }
  return _spares.back().Put(*corner, bordered);
}

const std::shared_ptr<Texture>& Atlas::AnyPage() {
  if (_pages.empty()) AddPage();
  return _pages.back().texture;
}

void Atlas::Drawn(const Texture& texture) {
  if (!_spares.empty() && &texture == _spares.back().texture.get()) _isSpareDrawn = true;
  for (const Page& page : _pages) _arePagesDrawn |= &texture == page.texture.get();
}

bool Atlas::IsSpare(const Texture& texture) const {
  return std::any_of(_spares.begin(), _spares.end(),
                     [&](const Page& spare) { return spare.texture.get() == &texture; });
}

void Atlas::BeginFrame() {
  // What came back in the frame after a fresh start, and waits to move, is all that is in use.
  const bool wasFreshStart = std::exchange(_isFreshStart, false);
  if (std::exchange(_isFull, false)) StartAfresh();
  const std::vector<Move> moves = std::exchange(_moves, {});
  if (!PlaceMoves(moves, wasFreshStart)) {
    StartAfresh();
    PlaceMoves(moves, true);
  }
  if (wasFreshStart) _pagesNeeded = std::max<size_t>(_pages.size(), 1);
  _spares.clear();
  _arePagesDrawn = false;
}

bool Atlas::PlaceMoves(const std::vector<Move>& moves, bool mayGrow) {
  for (const Move& move : moves) {
    const std::shared_ptr<Region> home = move.home.lock();
    if (!home) continue;
    const std::optional<Region> region = AddToPages(move.bordered, mayGrow);
    if (!region) return false;
    *home = *region;
  }
  return true;
}

void Atlas::StartAfresh() {
  _isFreshStart = true;
  if (_pages.empty()) return;
  _pages.resize(1);
  Page& page = _pages.front();
  // A new texture object on the same storage: the regions of the old one read as gone.
  page.texture = std::make_shared<Texture>(std::move(*page.texture));
  page.shelves = {{0, kWhiteSize, kWhiteSize}};
}

void Atlas::AddPage() {
  auto texture = std::make_shared<Texture>(PixelSize(kPageSize));
  texture->Write({0, 0}, {PixelSize(kWhiteSize), std::vector<uint8_t>(kWhiteSize * kWhiteSize * 4, 255)});
  _pages.push_back({std::move(texture), {{0, kWhiteSize, kWhiteSize}}});
}

std::optional<PixelSize> Atlas::Page::Reserve(PixelSize size) {
  const PixelSize room = texture->Size();
  const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : shelves) {
    if (shelf.height < height || shelf.height > height * 3 / 2 || shelf.used + size.x > room.x) continue;
    return PixelSize(std::exchange(shelf.used, shelf.used + size.x), shelf.y);
  }
  const int y = shelves.back().y + shelves.back().height;
  if (y + height > room.y || size.x > room.x) return std::nullopt;
  shelves.push_back({y, height, size.x});
  return PixelSize(0, y);
}

Region Atlas::Page::Put(PixelSize corner, const Bitmap& bordered) {
  texture->Write(corner, bordered);
  const Vec2 room(texture->Size());
  const Vec2 topLeft = Vec2(corner + kBorder) / room;
  const Vec2 bottomRight = topLeft + Vec2(bordered.size - 2 * kBorder) / room;
  return {texture, {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}}};
}

}  // namespace zv
