#include "engine/render/flat/Atlas.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace zv {
namespace {

constexpr int kPageSize = 2048;
constexpr int kSpareSize = 512;
/// Enough for the pictures that a frame of play adds, also when it draws from its first spare before it adds more, as a
/// result's texts do; a new screen may need more for a frame.
constexpr size_t kIdleSpares = 2;
/// A picture's edge is repeated this far, so that smoothing never reaches a neighbour.
constexpr int kBorder = 2;
constexpr int kWhiteSize = 8;
constexpr int kShelfStep = 8;
/// Pictures drawn within so many frames are in use, and keep their place when a full page makes room: about a second,
/// so that one shown now and then is not made again each time it comes back.
constexpr int64_t kFramesInUse = 60;
/// Shelves this high at most grow from the top of a page, higher ones from the bottom. So glyphs, which many screens
/// share, do not lie between one screen's art and another's, and the art that a full page drops leaves one open span.
constexpr int kLowShelfMost = 64;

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
  if (home.expired()) return *PutInPages(bordered, home, true);
  if (!_arePagesDrawn && !_isFull) {
    if (const std::optional<Region> region = PutInPages(bordered, home, MayAddPage())) return *region;
    _isFull = true;
  }
  const Region region = AddToSpare(bordered);
  _moves.push_back({std::move(bordered), std::move(home)});
  return region;
}

bool Atlas::MayAddPage() const { return _isFreshStart || _pages.size() < _pagesNeeded; }

std::optional<Region> Atlas::PutInPages(const Bitmap& bordered, const std::weak_ptr<Region>& home, bool mayAddPage) {
  AnyPage();
  for (Page& page : _pages) {
    if (const std::optional<Place> place = page.Reserve(bordered.size)) return page.Put(*place, bordered, home);
  }
  if (!mayAddPage) return std::nullopt;
  AddPage();
  return _pages.back().Put(*_pages.back().Reserve(bordered.size), bordered, home);
}

bool Atlas::PutMovesInPages() {
  for (Move& move : _moves) {
    const std::shared_ptr<Region> home = move.home.lock();
    if (!home) continue;
    const std::optional<Region> region = PutInPages(move.bordered, home, MayAddPage());
    if (!region) return false;
    // It keeps the frame in which it was drawn.
    home->texture = region->texture;
    home->uv = region->uv;
    ++_stamp;
  }
  return true;
}

Region Atlas::AddToSpare(const Bitmap& bordered) {
  std::optional<Place> place;
  if (!_spares.empty() && !_isSpareDrawn) place = _spares.back().Reserve(bordered.size);
  if (!place) {
    // Shelves are whole steps high.
    const PixelSize size = glm::max((bordered.size + kShelfStep - 1) / kShelfStep * kShelfStep, PixelSize(kSpareSize));
    _spares.push_back({NewSpare(size), 0, size.y});
    _isSpareDrawn = false;
    place = _spares.back().Reserve(bordered.size);
  }
  return _spares.back().Put(*place, bordered);
}

std::shared_ptr<Texture> Atlas::NewSpare(PixelSize size) {
  return size == PixelSize(kSpareSize) ? TakeOrMake(_idleSpares, size) : std::make_shared<Texture>(size);
}

const std::shared_ptr<Texture>& Atlas::AnyPage() {
  if (_pages.empty()) {
    AddPage();
    // Made with the first page, in place of in a frame of play that needs them.
    while (_idleSpares.size() < kIdleSpares) _idleSpares.push_back(std::make_shared<Texture>(PixelSize(kSpareSize)));
  }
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
  ++_frame;
  if (_isFreshStart) _pagesNeeded = std::max<size_t>(_pages.size(), 1);
  _isFreshStart = false;
  _unusedPages.clear();
  if (std::exchange(_isFull, false)) DropUnused();
  if (!PutMovesInPages() && !(DropUnused() && PutMovesInPages())) {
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

bool Atlas::DropUnused() {
  bool isAnyDropped = false;
  for (Page& page : _pages) isAnyDropped |= page.DropUnusedSince(_frame - kFramesInUse);
  if (isAnyDropped) ++_stamp;
  return isAnyDropped;
}

void Atlas::StartAfresh() {
  for (Page& page : _pages) KeepStorage(page.texture, _unusedPages);
  _pages.clear();
  _isFreshStart = true;
  ++_stamp;
}

void Atlas::AddPage() {
  std::shared_ptr<Texture> texture = TakeOrMake(_unusedPages, PixelSize(kPageSize));
  texture->Write({0, 0}, {PixelSize(kWhiteSize), std::vector<uint8_t>(kWhiteSize * kWhiteSize * 4, 255)});
  _pages.push_back({std::move(texture), kWhiteSize, kPageSize});
}

std::optional<Atlas::Place> Atlas::Page::Reserve(PixelSize size) {
  const PixelSize room = texture->Size();
  if (size.x > room.x) return std::nullopt;
  const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
  const bool isLow = height <= kLowShelfMost;
  for (size_t i = 0; i < shelves.size(); ++i) {
    if (shelves[i].height < height || shelves[i].used + size.x > room.x) continue;
    if (shelves[i].height > height * 3 / 2) {
      if (shelves[i].used > 0 || (shelves[i].y < low) != isLow) continue;
      // An emptied shelf of its end takes the picture's height and leaves the rest to others.
      const Shelf rest{shelves[i].y + height, shelves[i].height - height, 0};
      shelves[i].height = height;
      shelves.insert(shelves.begin() + static_cast<std::ptrdiff_t>(i) + 1, rest);
    }
    return Place{{std::exchange(shelves[i].used, shelves[i].used + size.x), shelves[i].y}, i};
  }
  if (low + height > high) return std::nullopt;
  const int y = isLow ? std::exchange(low, low + height) : (high -= height);
  shelves.push_back({y, height, size.x});
  return Place{{0, y}, shelves.size() - 1};
}

Region Atlas::Page::Put(const Place& place, const Bitmap& bordered, std::weak_ptr<Region> home) {
  texture->Write(place.corner, bordered);
  if (!home.expired()) shelves[place.shelf].homes.push_back(std::move(home));
  const Vec2 room(texture->Size());
  const Vec2 topLeft = Vec2(place.corner + kBorder) / room;
  const Vec2 bottomRight = topLeft + Vec2(bordered.size - 2 * kBorder) / room;
  return {texture, {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}}};
}

bool Atlas::Page::DropUnusedSince(int64_t since) {
  bool isAnyDropped = false;
  for (Shelf& shelf : shelves) {
    if (shelf.homes.empty()) continue;
    const bool isInUse =
        std::any_of(shelf.homes.begin(), shelf.homes.end(), [since](const std::weak_ptr<Region>& home) {
          const std::shared_ptr<Region> region = home.lock();
          return region && region->drawnAt >= since;
        });
    if (isInUse) continue;
    // Its sprites see that the picture is gone, and put it in again when it is next drawn.
    for (const std::weak_ptr<Region>& home : shelf.homes) {
      if (const std::shared_ptr<Region> region = home.lock()) *region = {};
    }
    shelf.homes.clear();
    shelf.used = 0;
    isAnyDropped = true;
  }
  // Empty neighbours become one shelf, and one beside the open rows joins them.
  std::sort(shelves.begin(), shelves.end(), [](const Shelf& a, const Shelf& b) { return a.y < b.y; });
  std::vector<Shelf> joined;
  for (Shelf& shelf : shelves) {
    if (shelf.used == 0 && !joined.empty() && joined.back().used == 0) {
      joined.back().height += shelf.height;
    } else {
      joined.push_back(std::move(shelf));
    }
  }
  shelves.clear();
  for (Shelf& shelf : joined) {
    if (shelf.used == 0 && shelf.y + shelf.height == low) {
      low = shelf.y;
    } else if (shelf.used == 0 && shelf.y == high) {
      high += shelf.height;
    } else {
      shelves.push_back(std::move(shelf));
    }
  }
  return isAnyDropped;
}

}  // namespace zv
