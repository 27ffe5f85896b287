#include "engine/render/flat/Atlas.h"

#include <cstring>
#include <utility>

namespace zv {
namespace {

constexpr int kPageSize = 2048;
constexpr int kSpareSize = 512;
/// Enough for the pictures that a frame of play adds; a new screen may need more for a frame.
constexpr size_t kIdleSpares = 1;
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

/// Keeps a texture's storage for later, in a new texture, so that the pictures that point at the old see that they are
/// gone: a device may free a deleted texture late, and making one costs it more than writing one. Nothing is kept
/// while something else still holds the texture.
void KeepStorage(std::shared_ptr<Texture>& texture, std::vector<std::shared_ptr<Texture>>& kept) {
  if (texture.use_count() == 1) kept.push_back(std::make_shared<Texture>(std::move(*texture)));
}

std::shared_ptr<Texture> TakeOrMake(std::vector<std::shared_ptr<Texture>>& kept, PixelSize size) {
  if (kept.empty()) return std::make_shared<Texture>(size);
  std::shared_ptr<Texture> texture = std::move(kept.back());
  kept.pop_back();
  return texture;
}

}  // namespace

Vec2 Atlas::WhiteUv() { return Vec2(kWhiteSize / 2.0f / kPageSize); }

Region Atlas::Add(const Bitmap& bitmap, std::weak_ptr<Region> home) {
  const PixelSize size = bitmap.size + 2 * kBorder;
  if (size.x > kPageSize || size.y > kPageSize - kWhiteSize - kShelfStep) return Add(bitmap.Halved(), home);

  Bitmap bordered = WithBorder(bitmap);
  if (home.expired()) return *PutInPages(bordered, true);
  if (!_arePagesDrawn && !_isFull) {
    if (const std::optional<Region> region = PutInPages(bordered, MayAddPage())) return *region;
    _isFull = true;
  }
  const Region region = AddToSpare(bordered);
  _moves.push_back({std::move(bordered), std::move(home)});
  return region;
}

bool Atlas::MayAddPage() const { return _isFreshStart || _pages.size() < _pagesNeeded; }

std::optional<Region> Atlas::PutInPages(const Bitmap& bordered, bool mayAddPage) {
  AnyPage();
  std::optional<PixelSize> corner = _pages.back().Reserve(bordered.size);
  if (!corner) {
    if (!mayAddPage) return std::nullopt;
    AddPage();
    corner = _pages.back().Reserve(bordered.size);
  }
  return _pages.back().Put(*corner, bordered);
}

bool Atlas::PutMovesInPages() {
  for (Move& move : _moves) {
    const std::shared_ptr<Region> home = move.home.lock();
    if (!home) continue;
    const std::optional<Region> region = PutInPages(move.bordered, MayAddPage());
    if (!region) return false;
    *home = *region;
  }
  return true;
}

Region Atlas::AddToSpare(const Bitmap& bordered) {
  std::optional<PixelSize> corner;
  if (!_spares.empty() && !_isSpareDrawn) corner = _spares.back().Reserve(bordered.size);
  if (!corner) {
    // Shelves are whole steps high.
    const PixelSize size = glm::max((bordered.size + kShelfStep - 1) / kShelfStep * kShelfStep, PixelSize(kSpareSize));
    _spares.push_back({NewSpare(size), {{0, 0, 0}}});
    _isSpareDrawn = false;
    corner = _spares.back().Reserve(bordered.size);
  }
  return _spares.back().Put(*corner, bordered);
}

std::shared_ptr<Texture> Atlas::NewSpare(PixelSize size) {
  return size == PixelSize(kSpareSize) ? TakeOrMake(_idleSpares, size) : std::make_shared<Texture>(size);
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
  if (_isFreshStart) _pagesNeeded = std::max<size_t>(_pages.size(), 1);
  _isFreshStart = false;
  _unusedPages.clear();
  if (std::exchange(_isFull, false)) StartAfresh();
  if (!PutMovesInPages()) {
    StartAfresh();
    PutMovesInPages();
  }
  _moves.clear();
  // Every picture in a spare has moved, so its storage can serve a later spare.
  for (Page& spare : _spares) {
    if (spare.texture->Size() == PixelSize(kSpareSize) && _idleSpares.size() < kIdleSpares)
      KeepStorage(spare.texture, _idleSpares);
  }
  _spares.clear();
  _arePagesDrawn = false;
}

void Atlas::StartAfresh() {
  for (Page& page : _pages) KeepStorage(page.texture, _unusedPages);
  _pages.clear();
  _isFreshStart = true;
}

void Atlas::AddPage() {
  std::shared_ptr<Texture> texture = TakeOrMake(_unusedPages, PixelSize(kPageSize));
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
