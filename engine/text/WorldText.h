#pragma once

#include <string>

#include "engine/render/Renderer.h"
#include "engine/text/TextBlock.h"

namespace zv {

/// Words in the world, flat in their object's xy plane. `size` is the height of the em in world units.
class WorldText final : public ChainedRenderer<WorldText> {
 public:
  explicit WorldText(std::string text = {}, float size = 1, Color color = kWhite);

  const std::string& GetText() const { return _block.GetText(); }
  WorldText& SetText(std::string text);
  Color GetColor() const { return _color; }
  WorldText& SetColor(Color color);
  WorldText& SetSize(float size);
  /// Without a box, the point of the text that lies on the object.
  WorldText& SetAlign(Align align);
  /// Wraps and shrinks the text to fit a box around the object.
  WorldText& SetBox(Vec2 size);
  WorldText& SetFixedDigits(bool fixed = true);
  /// Makes the text the name of an icon.
  WorldText& SetTypeface(Typeface typeface);

  void Draw(Batch& batch) override;

 private:
  TextBlock _block;
  Color _color;
  Vec2 _box{0};
};

}  // namespace zv
