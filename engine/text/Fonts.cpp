#include "engine/text/Fonts.h"

#include <stdexcept>

#include "engine/assets/Assets.h"
#include "engine/core/AppLocal.h"
#include "engine/core/Time.h"

namespace zv {
namespace {

constexpr const char* kTextFile = "fonts/Quicksand-Bold.ttf";
constexpr const char* kIconFile = "fonts/MaterialIcons-Regular.ttf";
constexpr const char* kFallbackFile = "fonts/wqy-microhei.ttc";
constexpr double kRetrySeconds = 0.5;

struct Loaded {
  std::optional<Font> text;
  std::optional<Font> icons;
  std::optional<Font> fallback;
  double nextTry = 0;
};
AppLocal<Loaded> loaded;

bool Load(std::optional<Font>& font, const char* file) {
  if (auto bytes = Assets::ReadFile(file)) font.emplace(std::move(*bytes));
  return font.has_value();
}

}  // namespace

Font& Fonts::Get(Typeface typeface) {
  std::optional<Font>& font = typeface == Typeface::Icons ? loaded->icons : loaded->text;
  const char* file = typeface == Typeface::Icons ? kIconFile : kTextFile;
  if (!font && !Load(font, file)) throw std::runtime_error(std::string("The font is missing: ") + file);
  return *font;
}

Font* Fonts::Fallback() {
  if (!loaded->fallback && Time::UnscaledNow() >= loaded->nextTry) {
    loaded->nextTry = Time::UnscaledNow() + kRetrySeconds;
    Load(loaded->fallback, kFallbackFile);
  }
  return loaded->fallback ? &*loaded->fallback : nullptr;
}

}  // namespace zv
