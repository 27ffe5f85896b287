#include "engine/render/Sprite.h"

#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <utility>

#include "engine/app/Application.h"
#include "engine/assets/Assets.h"
#include "engine/core/AppLocal.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/flat/Atlas.h"

namespace zv {
namespace {

constexpr int kLevels = 6;
/// With more texels than this to a pixel, edges would sparkle, and the next smaller copy is drawn.
constexpr float kMostTexelsPerPixel = 1.7f;
/// Up to 64 by 64 pixels, as icons on keys and in counters are drawn.
constexpr size_t kKeptMostBytes = 64 * 64 * 4;

Bitmap Halved(Bitmap bitmap, int halvings) {
  for (int i = 0; i < halvings; ++i) bitmap = bitmap.Halved();
  return bitmap;
}

/// Leaves `bitmap` as it is; `halvings` is at least one.
Bitmap HalvedCopy(const Bitmap& bitmap, int halvings) { return Halved(bitmap.Halved(), halvings - 1); }

/// A picture that goes into the atlas at its full size, or halved as often as suits the size it is drawn at. That is
/// as crisp as mipmaps for half the sampling, and sizes that are never drawn take no room. While it grows or shrinks,
/// the nearest copy that is there stands in, so that each copy is made once the size rests, not on the way past it.
class AtlasPicture final : public SpriteSource {
 public:
  /// `load` makes the picture halved as often as it is told; `keepsSmallCopies` where that decodes a file.
  AtlasPicture(PixelSize size, std::function<Bitmap(int halvings)> load, bool keepsSmallCopies = false)
      : SpriteSource(size), _load(std::move(load)), _keepsSmallCopies(keepsSmallCopies) {}

  /// Whether decoding it ahead would spare its first draw the work.
  bool NeedsDecoding() const { return _decoded.empty() && std::none_of(_copies.begin(), _copies.end(), IsThere); }
  /// The copies to decode ahead, the largest first: the largest made so far; or, for art never drawn, the full size,
  /// as art may be drawn larger than its own size, and the size that art drawn at its own size has on this screen,
  /// which is where most art is drawn, so that its first draw does not halve the full size.
  std::vector<int> ExpectedLevels(bool isAtOwnSizeOnly) const {
    return _largestMade >= 0 ? std::vector{_largestMade} : FirstLevels(isAtOwnSizeOnly);
  }
  /// Those of art never drawn.
  static std::vector<int> FirstLevels(bool isAtOwnSizeOnly) {
    const int atOwnSize = LevelFor(Vec2(1 / Screen::PixelsPerUnit()));
    return atOwnSize > 0 && !isAtOwnSizeOnly ? std::vector{0, atOwnSize} : std::vector{atOwnSize};
  }
  /// Safe to call on the worker.
  const std::function<Bitmap(int halvings)>& Loader() const { return _load; }
  /// Whether a decoding ahead waits for its draw.
  bool IsDecodedAhead() const { return !_decoded.empty(); }
  /// Keeps the picture, decoded ahead at the levels that it was asked for, until it is drawn. False when it needs no
  /// decoding by now; `besideCopies` takes it even though some copy is in the atlas, as the next draw may be at another
  /// size.
  bool Give(std::vector<std::pair<int, Bitmap>> decoded, bool besideCopies) {
    if (besideCopies ? IsDecodedAhead() : !NeedsDecoding()) return false;
    _decoded = std::move(decoded);
    return true;
  }
  void DropDecoded() { _decoded.clear(); }

  const Region& Locate(Atlas& atlas, Vec2 pixelsCovered) override {
    const int level = LevelFor(Vec2(Size()) / pixelsCovered);
    Copy& copy = _copies[level];
    const int64_t frame = Time::FrameCount();
    const bool isResting = frame - copy.lastDraw.frame <= 1 &&
                           glm::all(glm::lessThan(glm::abs(pixelsCovered - copy.lastDraw.pixels), Vec2(1)));
    copy.lastDraw = {frame, pixelsCovered};
    if (IsThere(copy)) {
      atlas.MarkDrawn(*copy.region);
      return *copy.region;
    }
    if (!isResting) {
      if (const Copy* nearest = NearestThere(level)) {
        atlas.MarkDrawn(*nearest->region);
        return *nearest->region;
      }
    }
    _largestMade = _largestMade < 0 ? level : std::min(_largestMade, level);
    // The nearest copy decoded ahead that is as fine as this one is halved the rest of the way; a coarser one is of
    // no use.
    const auto ahead = std::find_if(_decoded.rbegin(), _decoded.rend(), [level](const auto& decoded) {
      return decoded.first <= level && !decoded.second.bytes.empty();
    });
    Bitmap bitmap = !copy.kept.bytes.empty()   ? copy.kept
                    : ahead != _decoded.rend() ? Halved(std::move(ahead->second), level - ahead->first)
                                               : _load(level);
    _decoded.clear();
    if (bitmap.bytes.empty()) bitmap = {PixelSize(1), {0, 0, 0, 0}};
    if (_keepsSmallCopies && bitmap.bytes.size() <= kKeptMostBytes) copy.kept = bitmap;
    copy.region = std::make_shared<Region>();
    *copy.region = atlas.Add(bitmap, copy.region);
    atlas.MarkDrawn(*copy.region);
    return *copy.region;
  }

  /// A copy that stands in for the one of the size drawn is not kept: the next frame, at rest, makes that one.
  const Region& LocateAndKeep(Atlas& atlas, Vec2 pixelsCovered, SpriteSpot& spot) override {
    const Region& region = Locate(atlas, pixelsCovered);
    Copy& copy = _copies[LevelFor(Vec2(Size()) / pixelsCovered)];
    spot = {};
    if (&region == copy.region.get())
      spot = {atlas.Stamp(), pixelsCovered, region.texture.lock().get(), region.uv, copy.region.get(), &copy.lastDraw};
    return region;
  }

 private:
  struct Copy {
    /// Shared with the atlas, which moves a picture that it first put aside.
    std::shared_ptr<Region> region;
    LastDraw lastDraw;
    /// The pixels of a small copy, which the atlas may drop while it is in use when it starts afresh: a decode of the
    /// whole file for a few pixels would cost that frame more than they take to keep.
    Bitmap kept;
  };

  static bool IsThere(const Copy& copy) { return copy.region && !copy.region->texture.expired(); }

  /// The smallest copy that has at most so many texels to a pixel.
  static int LevelFor(Vec2 density) {
    int level = 0;
    while (level + 1 < kLevels && std::min(density.x, density.y) > kMostTexelsPerPixel * (1 << level)) ++level;
    return level;
  }

  const Copy* NearestThere(int level) const {
    for (int distance = 1; distance < kLevels; ++distance) {
      for (const int other : {level - distance, level + distance}) {
        if (other >= 0 && other < kLevels && IsThere(_copies[other])) return &_copies[other];
      }
    }
    return nullptr;
  }

  std::function<Bitmap(int halvings)> _load;
  /// By level, the largest first.
  std::vector<std::pair<int, Bitmap>> _decoded;
  /// The level of the largest copy made so far; none is -1.
  int _largestMade = -1;
  bool _keepsSmallCopies;
  std::array<Copy, kLevels> _copies;
};

AppLocal<std::map<std::string, Sprite, std::less<>>> namedSprites;
/// What the last preparation of a kind decoded. The next drops what is still not drawn, which may never be.
using Rota = AppLocal<std::vector<std::weak_ptr<AtlasPicture>>>;
Rota decodedAhead;
/// What the last PrepareApart decoded.
Rota decodedApart;

std::optional<std::string> ReadArt(std::string_view name) { return Assets::ReadFile(fmt::format("art/{}.png", name)); }

Sprite FromLoader(PixelSize size, std::function<Bitmap(int halvings)> load, bool keepsSmallCopies = false) {
  if (size.x <= 0 || size.y <= 0) return {};
  return Sprite(std::make_shared<AtlasPicture>(size, std::move(load), keepsSmallCopies));
}

/// Files the art read from assets/art under its name, unless the name is known by now.
const Sprite& Remember(std::string_view name, const std::string& png) {
  if (const auto known = namedSprites->find(name); known != namedSprites->end()) return known->second;
  Sprite sprite = FromLoader(
      Bitmap::SizeOfPng(png), [png](int halvings) { return Bitmap::FromPng(png, halvings); }, true);
  if (!sprite) Log::Error("There is no art named \"{}\"", name);
  return namedSprites->emplace(name, std::move(sprite)).first->second;
}

/// The copies at `levels`, the largest first, each halved from the one before. What fails is left to the first draw,
/// which decodes again and reports it.
std::vector<std::pair<int, Bitmap>> Decode(const std::function<Bitmap(int halvings)>& load,
                                           const std::vector<int>& levels) {
  std::vector<std::pair<int, Bitmap>> decoded;
  try {
    for (const int level : levels) {
      Bitmap bitmap = decoded.empty() ? load(level) : HalvedCopy(decoded.back().second, level - decoded.back().first);
      decoded.emplace_back(level, std::move(bitmap));
    }
  } catch (const std::exception&) {
  }
  return decoded;
}

}  // namespace

Sprite Sprite::Named(std::string_view name) {
  if (const auto known = namedSprites->find(name); known != namedSprites->end()) return known->second;
  return Remember(name, ReadArt(name).value_or(""));
}

bool Sprite::Exists(std::string_view name) { return ReadArt(name).has_value(); }

void Sprite::Prepare(const std::vector<std::string>& names, std::function<void()> ready,
                     const std::vector<std::string>& atOwnSizeOnly) {
  DecodeAhead(names, atOwnSizeOnly, std::move(ready), false);
}

void Sprite::PrepareApart(const std::string& name) {
  if (const auto known = namedSprites->find(name); known != namedSprites->end()) {
    for (const auto& kept : *decodedApart) {
      const auto picture = kept.lock();
      if (picture && picture == known->second._source && picture->IsDecodedAhead()) return;
    }
  }
  const auto nothingMore = [] {};
  DecodeAhead({name}, {}, nothingMore, true);
}

void Sprite::DecodeAhead(const std::vector<std::string>& names, const std::vector<std::string>& atOwnSizeOnly,
                         std::function<void()> ready, bool isApart) {
  Rota& kept = isApart ? decodedApart : decodedAhead;
  // A view names the art that it shows next while it shows what it named before, which it may not have drawn yet.
  const size_t stays = isApart ? 1 : 0;
  for (; kept->size() > stays; kept->erase(kept->begin())) {
    if (const auto picture = kept->front().lock()) picture->DropDecoded();
  }
  std::vector<std::pair<std::shared_ptr<AtlasPicture>, bool>> pictures;
  std::vector<std::pair<std::string, bool>> unread;
  for (const auto& [list, isAtOwnSizeOnly] : {std::pair{&names, false}, std::pair{&atOwnSizeOnly, true}}) {
    for (const std::string& name : *list) {
      const auto known = namedSprites->find(name);
      if (known == namedSprites->end()) {
        unread.emplace_back(name, isAtOwnSizeOnly);
        continue;
      }
      // Named art is always an AtlasPicture.
      auto picture = std::static_pointer_cast<AtlasPicture>(known->second._source);
      if (picture && (isApart ? !picture->IsDecodedAhead() : picture->NeedsDecoding()))
        pictures.emplace_back(std::move(picture), isAtOwnSizeOnly);
    }
  }
  if (pictures.empty() && unread.empty()) return ready();

  // A job a picture, so that a worker that runs between frames can spread them over several. The worker halves them,
  // each from the one before, and reads the files of art not named before: the main thread neither halves them nor
  // waits for the disk.
  auto left = std::make_shared<size_t>(pictures.size() + unread.size());
  auto whenAllAre = std::make_shared<std::function<void()>>(std::move(ready));
  const auto give = [left, whenAllAre, &kept, isApart](const std::shared_ptr<AtlasPicture>& picture,
                                                       std::vector<std::pair<int, Bitmap>> decoded) {
    // Art that the other rota decoded meanwhile stays with it, so that only one of them drops it.
    if (picture && picture->Give(std::move(decoded), isApart)) {
      std::erase_if(*kept, [&picture](const std::weak_ptr<AtlasPicture>& held) { return held.lock() == picture; });
      kept->push_back(picture);
    }
    if (--*left == 0) (*whenAllAre)();
  };
  for (const auto& entry : pictures) {
    const std::shared_ptr<AtlasPicture>& picture = entry.first;
    auto decoded = std::make_shared<std::vector<std::pair<int, Bitmap>>>();
    Application::Platform().RunInBackground([decoded, levels = picture->ExpectedLevels(entry.second),
                                             load = picture->Loader()] { *decoded = Decode(load, levels); },
                                            [decoded, picture, give] { give(picture, std::move(*decoded)); });
  }
  for (const auto& entry : unread) {
    const std::string& name = entry.first;
    struct Read {
      std::string png;
      std::vector<std::pair<int, Bitmap>> decoded;
    };
    auto read = std::make_shared<Read>();
    Application::Platform().RunInBackground(
        [read, name, levels = AtlasPicture::FirstLevels(entry.second)] {
          read->png = ReadArt(name).value_or("");
          const auto load = [&png = read->png](int halvings) { return Bitmap::FromPng(png, halvings); };
          if (Bitmap::SizeOfPng(read->png) != PixelSize(0)) read->decoded = Decode(load, levels);
        },
        [read, name, give] {
          const auto picture = std::static_pointer_cast<AtlasPicture>(Remember(name, read->png)._source);
          give(picture && picture->NeedsDecoding() ? picture : nullptr, std::move(read->decoded));
        });
  }
}

bool Sprite::IsDecoded(std::string_view name) {
  const auto known = namedSprites->find(name);
  if (known == namedSprites->end() || !known->second) return false;
  return !std::static_pointer_cast<AtlasPicture>(known->second._source)->NeedsDecoding();
}

Sprite Sprite::FromCoverage(PixelSize size, std::vector<uint8_t> coverage) {
  return FromLoader(size, [size, coverage = std::move(coverage)](int halvings) {
    Bitmap bitmap{size, std::vector<uint8_t>(coverage.size() * 4)};
    // White at the coverage's strength, its colour multiplied by it: the value in all four bytes of its pixel.
    uint8_t* pixel = bitmap.bytes.data();
    for (const uint8_t value : coverage) {
      const uint32_t fourTimes = value * 0x01010101u;
      std::memcpy(pixel, &fourTimes, sizeof(fourTimes));
      pixel += sizeof(fourTimes);
    }
    return Halved(std::move(bitmap), halvings);
  });
}

Sprite Sprite::FromBitmap(Bitmap bitmap) {
  const PixelSize size = bitmap.size;
  return FromLoader(size, [bitmap = std::move(bitmap)](int halvings) { return Halved(bitmap, halvings); });
}

Vec2 Sprite::Size() const { return _source ? Vec2(_source->Size()) : Vec2(0); }

Vec2 Sprite::FitInside(Vec2 box) const {
  if (!_source) return box;
  const Vec2 scale = box / Size();
  return Size() * std::min(scale.x, scale.y);
}

}  // namespace zv
