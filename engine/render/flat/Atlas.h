#pragma once

#include <optional>
#include <vector>

#include "engine/render/flat/SpriteSource.h"

namespace zv {

/// Packs pictures into shared textures as they are first drawn, in shelves: rows of pictures of about one height, the
/// low ones from the top of a page and the high ones from the bottom. When a page is full, the shelves that hold no
/// picture drawn lately are emptied between two frames, so that what is in use stays where it is and is never made
/// again. Only when that frees too little are all dropped, and those still in use come back side by side; only when
/// those of one frame do not fit in the pages that there are does another page come, so that there is never a page more
/// than the pictures need.
///
/// A device that draws later than it is told, as a software rasteriser does, must finish what it was given before a
/// texture that it reads can change. So once a frame has drawn from the pages, the pictures that it adds go to a spare
/// texture instead, and move into a page before the next frame draws anything. Spares are kept for later frames, as
/// making a texture costs such a device more than writing one.
class Atlas {
 public:
  /// A point of every page that is plain white, for shapes.
  static Vec2 WhiteUv();

  /// Where the picture is now. When it has to move into a page later, `home` is then pointed at its new place.
  Region Add(const Bitmap& bitmap, std::weak_ptr<Region> home = {});
  /// Tells the atlas that the picture is drawn in this frame.
  void MarkDrawn(Region& region) const { region.drawnAt = _frame; }
  /// Changes whenever a picture moves or is dropped, so a region found since the last change is still where it was.
  uint64_t Stamp() const { return _stamp; }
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
    /// Where its pictures' sprites keep their places, to be told when the shelf is emptied.
    std::vector<std::weak_ptr<Region>> homes;
  };
  struct Place {
    PixelSize corner;
    size_t shelf;
  };
  struct Page {
    std::shared_ptr<Texture> texture;
    /// The open rows lie from `low` to `high`, between the shelves that grow from the top and those from the bottom.
    int low;
    int high;
    std::vector<Shelf> shelves;

    std::optional<Place> Reserve(PixelSize size);
    /// Writes the bordered picture at `place` and says where the picture itself lies.
    Region Put(const Place& place, const Bitmap& bordered, std::weak_ptr<Region> home = {});
    /// Empties the shelves whose pictures were all drawn before `since`, and says whether any was.
    bool DropUnusedSince(int64_t since);
  };
  /// A picture in a spare texture, and the home that waits for its place in a page.
  struct Move {
    Bitmap bordered;
    std::weak_ptr<Region> home;
  };

  /// Whether a full page may be followed by another rather than a fresh start.
  bool MayAddPage() const;
  std::optional<Region> PutInPages(const Bitmap& bordered, const std::weak_ptr<Region>& home, bool mayAddPage);
  /// Says whether all of this frame's spare pictures found room.
  bool PutMovesInPages();
  Region AddToSpare(const Bitmap& bordered);
  std::shared_ptr<Texture> NewSpare(PixelSize size);
  /// Empties the shelves that were not drawn from lately, and says whether any was.
  bool DropUnused();
  /// Drops every picture.
  void StartAfresh();
  void AddPage();

  std::vector<Page> _pages;
  /// The textures of the pages that a fresh start dropped, for its frame to fill again.
  std::vector<std::shared_ptr<Texture>> _unusedPages;
  /// How many pages the last fresh start needed; only more than these call for another.
  size_t _pagesNeeded = 1;
  /// All pictures in the pages have been added since the frame began, and so are in use.
  bool _isFreshStart = false;
  /// A picture found no room in this frame, and waits in the spare for a fresh start.
  bool _isFull = false;
  bool _arePagesDrawn = false;
  /// This frame's spare textures. Only the last is written; a draw call that reads it closes it.
  std::vector<Page> _spares;
  bool _isSpareDrawn = false;
  /// Spares of the usual size that earlier frames used, to be written again.
  std::vector<std::shared_ptr<Texture>> _idleSpares;
  std::vector<Move> _moves;
  /// Counts the frames begun.
  int64_t _frame = 0;
  uint64_t _stamp = 1;
};

}  // namespace zv
