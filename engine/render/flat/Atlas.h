#pragma once

#include <optional>
#include <vector>

#include "engine/render/flat/SpriteSource.h"

namespace zv {

/// Packs pictures into shared textures as they are first drawn. Nothing is taken out singly: when the pages are full,
/// all pictures are dropped between two frames, and those still in use come back side by side. Another page is made
/// only when those alone fill the pages, since making one costs a software rasteriser more than a frame's time.
///
/// A device that draws later than it is told, as a software rasteriser does, must finish what it was given before a
/// texture that it reads can change. So once a frame has drawn from the pages, the pictures that it adds go to a spare
/// texture instead, and move into a page before the next frame draws anything.
class Atlas {
 public:
  /// A point of every page that is plain white, for shapes.
  static Vec2 WhiteUv();

  /// Where the picture is now. When it has to move into a page later, `home` is then pointed at its new place.
  Region Add(const Bitmap& bitmap, std::weak_ptr<Region> home = {});
  const std::shared_ptr<Texture>& AnyPage();
  /// Tells the atlas that a draw call has read this texture.
  void Drawn(const Texture& texture);
  /// Whether the texture holds pictures added while the pages were being drawn from.
  bool IsSpare(const Texture& texture) const;
  void BeginFrame();

 private:
  /// A row of pictures of about one height.
  struct Shelf {
    int y;
    int height;
    int used;
  };
  struct Page {
    std::shared_ptr<Texture> texture;
    std::vector<Shelf> shelves;

    std::optional<PixelSize> Reserve(PixelSize size);
    /// Writes the bordered picture at `corner` and says where the picture itself lies.
    Region Put(PixelSize corner, const Bitmap& bordered);
  };
  /// A picture in a spare texture, and the home that waits for its place in a page.
  struct Move {
    Bitmap bordered;
    std::weak_ptr<Region> home;
  };

  /// Nothing when the pages are full and may not grow.
  std::optional<Region> AddToPages(const Bitmap& bordered, bool mayGrow = false);
  Region AddToSpare(const Bitmap& bordered);
  /// False when the pages are full.
  bool PlaceMoves(const std::vector<Move>& moves, bool mayGrow);
  /// Drops every picture, and keeps the storage of the first page for those that come back.
  void StartAfresh();
  void AddPage();

  std::vector<Page> _pages;
  /// How many pages the last fresh start needed; the pages grow to these without another fresh start.
  size_t _pagesNeeded = 1;
  bool _isFreshStart = false;
  /// A picture did not fit in the pages this frame.
  bool _isFull = false;
  bool _arePagesDrawn = false;
  /// This frame's spare textures. Only the last is written; a draw call that reads it closes it.
  std::vector<Page> _spares;
  bool _isSpareDrawn = false;
  std::vector<Move> _moves;
};

}  // namespace zv
