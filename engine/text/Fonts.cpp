/*
 * Keeps each font in a slot that is filled on first use and then stays filled. Get treats a file
 * that cannot be read as an error, while Fallback answers null and tries again later, so its
 * callers must cope without the font for a while.
 */
#include "engine/text/Fonts.h"

#include <stdexcept>

#include "engine/assets/Assets.h"
#include "engine/core/AppLocal.h"
#include "engine/core/Time.h"

namespace zv {
namespace {

constexpr const char* kTextFile = "fonts/Quicksand-Bold.ttf";
constexpr const char* kPlainFile = "fonts/Quicksand-Medium.ttf";
constexpr const char* kIconFile = "fonts/MaterialIcons-Regular.ttf";
constexpr const char* kFallbackFile = "fonts/wqy-microhei.ttc";
constexpr double kRetrySeconds = 0.5;

struct Loaded {
  std::optional<Font> text;
  std::optional<Font> plain;
  std::optional<Font> icons;
  std::optional<Font> fallback;
  double nextTry = 0;
};
AppLocal<Loaded> loaded;

// Leaves the slot as it was when there are no bytes; a Font that cannot be built from them throws
// through here.
bool Load(std::optional<Font>& font, const char* file) {
  if (auto bytes = Assets::ReadFile(file)) font.emplace(std::move(*bytes));
  return font.has_value();
}

}  // namespace

Font& Fonts::Get(Typeface typeface) {
  // The spelled-out return type keeps the slot a reference, so that Load fills the shared one.
  const auto [font, file] = [typeface]() -> std::pair<std::optional<Font>&, const char*> {
    switch (typeface) {
      case Typeface::Plain:
        return {loaded->plain, kPlainFile};
      case Typeface::Icons:
        return {loaded->icons, kIconFile};
      default:
        return {loaded->text, kTextFile};
    }
  }();
  if (!font && !Load(font, file)) throw std::runtime_error(std::string("The font is missing: ") + file);
  return *font;
}

Font* Fonts::Fallback() {
  if (!loaded->fallback && Time::UnscaledNow() >= loaded->nextTry) {
    // Set before the attempt, so one that throws is also spaced out. After a try at 10.0 seconds,
    // calls before 10.5 do not read the file.
    loaded->nextTry = Time::UnscaledNow() + kRetrySeconds;
    Load(loaded->fallback, kFallbackFile);
  }
  return loaded->fallback ? &*loaded->fallback : nullptr;
}

}  // namespace zv
