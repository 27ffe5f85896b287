#pragma once

#include <optional>
#include <vector>

#include "engine/render/flat/SpriteSource.h"

namespace zv {

/// Packs pictures into shared textures as they are first drawn. Nothing is taken out singly: when the pictures have
/// spilled onto another page, all are dropped between two frames, and those still in use come back side by side.
class Atlas {
 public:
  /// A point of every page that is plain white, for shapes.
  static Vec2 WhiteUv();

  Region Add(const Bitmap& bitmap);
  const std::shared_ptr<Texture>& AnyPage();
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
  };

  void AddPage();

  std::vector<Page> _pages;
  /// How many pages the last fresh start needed; only more than these call for another.
  size_t _pagesNeeded = 1;
  bool _isFreshStart = false;
};

}  // namespace zv
