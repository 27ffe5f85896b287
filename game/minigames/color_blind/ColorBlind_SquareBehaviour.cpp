/*
 * Builds the squares of the grid as keys and plays the effects of a right and a wrong answer on
 * them. A press goes from the key's Clicked event to ColorSelected with the square's index; the
 * square judges nothing itself.
 */
#include "game/minigames/color_blind/ColorBlind_SquareBehaviour.h"

#include "engine/core/TextFormat.h"
#include "game/kit/Effects.h"
#include "game/kit/Motion.h"

namespace zv::color_blind {
namespace {

constexpr Vec3 kEdgeOn{0, -90, 0};
/// The radius of a corner, as a share of the side.
constexpr float kRoundness = 0.16f;

}  // namespace

ColorBlind_SquareBehaviour& ColorBlind_SquareBehaviour::AddTo(GameObject& grid, float side, int index) {
  Key& key = ui::AddKey(grid, FormatText("Square{0}", index), Place::Center(Vec2(side)));
  key.Object().SetLocalEuler(kEdgeOn);
  auto& square = key.Object().Add<ColorBlind_SquareBehaviour>(key, index);
  square.Resize(side);
  key.Clicked.Add(&square, [&square] { square.ColorSelected.Raise(square._buttonIndex); });
  return square;
}

void ColorBlind_SquareBehaviour::UpdateColor(Color color) {
  _color = color;
  _key.SetColor(color);
}

void ColorBlind_SquareBehaviour::Resize(float side) {
  ui::RectOf(Object()).SetSize(Vec2(side));
  _key.SetRadius(side * kRoundness);
}

// Places both effects under the grid, not under the square, so the square's world position is
// first turned into the grid's own coordinates.
void ColorBlind_SquareBehaviour::Pop() {
  GameObject& grid = *Object().Parent();
  const Vec3 at = grid.InverseTransformPoint(Object().Position());
  kit::Burst(grid, at, _color.Lighter(0.2f), 150, 12);
  kit::Ripple(grid, at, kWhite.WithAlpha(0.8f), 160);
}

void ColorBlind_SquareBehaviour::ShowMistake() const { kit::Shake(Object(), 18, 0.3f); }

}  // namespace zv::color_blind
