#pragma once

#include <limits>
#include <string>

#include "engine/text/TextBlock.h"
#include "engine/ui/Widget.h"

namespace zv {

/// Words in a rectangle: centred, wrapped at spaces and shrunk where they would not fit, unless told otherwise.
/// "<color=#FFC145>gold</color>" colours a part.
class Text final : public Graphic {
 public:
  explicit Text(std::string text = {}, float size = 48, Color color = kWhite);

  const std::string& GetText() const { return _block.GetText(); }
  const TextStyle& Style() const { return _block.style; }
  Text& SetText(std::string text);
  Text& SetColor(Color color);
  float Size() const { return _block.style.size; }
  Text& SetSize(float size);
  Text& SetStyle(const TextStyle& style);
  Text& SetAlign(Align align);
  Text& SetLineSpacing(float multiple);
  Text& SetWrap(bool wraps);
  Text& SetShrinkToFit(bool shrinks);
  /// Gives all digits one width, so that a running score does not jitter.
  Text& SetFixedDigits(bool fixed = true);
  /// Bold is the game's own weight; off sets it in the plain one.
  Text& SetBold(bool bold);
  /// Off shows tags as they stand, for text from outside.
  Text& SetRichText(bool readsTags);
  /// Makes the rectangle as wide as the unwrapped text, as high as the text, or both, from now on.
  Text& SetFitContent(bool width, bool height);

  /// The room that it takes at its full size when its lines may be `width` long.
  Vec2 PreferredSize(float width = std::numeric_limits<float>::infinity()) const { return _block.PreferredSize(width); }
  /// The size at which it is drawn: Size, or less when it has shrunk to fit.
  float FittedSize() const { return _block.FittedSize(GetRect().Size()); }
  /// The part of its rectangle, in the rectangle's own units, that the drawn lines cover.
  Bounds2D InkBounds() const { return _block.InkBounds(GetRect().Bounds()); }

  void OnLayout() override { FitRect(); }
  void OnResized() override { FitRect(); }
  void Draw(Batch& batch) override;

 private:
  Text& FitRect();

  TextBlock _block;
  bool _fitsWidth = false;
  bool _fitsHeight = false;
};

/// A Material icon by name, such as "home", "settings", "emoji_events" or "lightbulb", in the middle of its rectangle.
class Icon final : public Graphic {
 public:
  /// A size of 0 is the rectangle's shorter side.
  explicit Icon(std::string name, Color color = kWhite, float size = 0);

  const std::string& Name() const { return _block.GetText(); }
  Icon& SetName(std::string name);
  Icon& SetColor(Color color);
  Icon& SetSize(float size);

  void Draw(Batch& batch) override;

 private:
  TextBlock _block;
  float _size;
};

}  // namespace zv
