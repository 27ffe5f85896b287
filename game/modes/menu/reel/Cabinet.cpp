/*
 * Draws the slot machine's frame and animates its bulbs. AddTo sizes a card round the window, and
 * the constructor fills it with rim, glass, masked window, shades, bulbs and pointers. OnUpdate
 * recolours the bulbs from the clock and the flag that Celebrate sets, which nothing here clears.
 */
#include "game/modes/menu/reel/Cabinet.h"

#include "engine/core/Time.h"
#include "engine/ui/Areas.h"
#include "game/modes/menu/reel/Reel.h"

namespace zv::menu {
namespace {

constexpr float kRim = 80;
constexpr float kShadeWidth = 110;
constexpr float kPointerSize = 150;
constexpr int kBulbsPerEdge = 11;
constexpr float kBulbSize = 28;
constexpr float kBulbDistance = 78;
constexpr float kChaseRate = 9;  ///< Bulbs a second.
constexpr float kBlinkRate = 5;
constexpr Color kUnlitColor = Color::Hex(0x4A5488);

/// `side` is -1 on the left and 1 on the right. Gradients run downwards, so the shade lies on its side.
void AddShade(GameObject& window, float side) {
  const Vec2 size = ui::RectOf(window).Size();
  // Width and height are swapped because the quarter turn swaps them back. In a window 800 wide
  // the centre lies 347 from the middle, so the shade ends at 402, 2 past the edge, and leaves no
  // bright seam.
  const Place place = Place::Center({side * (size.x - kShadeWidth + 4) / 2, 0}, {size.y, kShadeWidth});
  GameObject& shade = ui::Node(window, "Shade", place).Add<Image>(kBoard).SetGradient(kBoard.WithAlpha(0)).Object();
  shade.SetLocalEuler({0, 0, -90 * side});
}

}  // namespace

Cabinet& Cabinet::AddTo(GameObject& parent, Vec2 at, float windowHeight) {
  const Vec2 size = Vec2(Reel::kWindowWidth, windowHeight) + 2 * kRim;
  return kit::Card(parent, "Cabinet", Place::Center(at, size)).SetRadius(72).Object().Add<Cabinet>();
}

Cabinet::Cabinet() {
  kit::Card(Object(), "Rim", Place::Fill(), kAmber).SetRadius(72).SetOutline(10);
  kit::Card(Object(), "Glass", Place::Fill({kRim - 36, kRim}), kBoard).SetRadius(32);
  GameObject& mask = ui::Node(Object(), "Window", Place::Fill(kRim)).Add<Mask>().Object();
  _window = &ui::Node(mask, "View");
  for (const float side : {-1.0f, 1.0f}) {
    AddShade(mask, side);
    AddBulbs(side);
    // For pointers and bulbs, `side` means the bottom edge at -1 and the top edge at 1.
    const Place tip = Place::At({0.5f, (side + 1) / 2}, {0, -side * kRim}, Vec2(kPointerSize));
    kit::Symbol(Object(), "Pointer", tip, side > 0 ? "arrow_drop_down" : "arrow_drop_up", kAmber);
  }
}

// The rows run in opposite directions, so that the light goes round.
void Cabinet::AddBulbs(float edge) {
  for (int index = 0; index < kBulbsPerEdge; ++index) {
    const Vec2 at = edge * Vec2((index - kBulbsPerEdge / 2) * kBulbDistance, -kRim / 2 - 2);
    const Place place = Place::At({0.5f, (edge + 1) / 2}, at, Vec2(kBulbSize));
    _bulbs.push_back(&kit::Card(Object(), "Bulb", place, kUnlitColor).SetCircle());
  }
}

void Cabinet::OnUpdate() {
  const auto beat = static_cast<size_t>(Time::Now() * (_isCelebrating ? kBlinkRate : kChaseRate));
  for (size_t index = 0; index < _bulbs.size(); ++index) {
    if (_isCelebrating) {
      _bulbs[index]->SetColor(beat % 2 ? kMint : kChalk);
    } else {
      // Every third bulb is lit, and each beat moves the light one index down: 0, 3, 6 at beat 0,
      // then 2, 5, 8 at beat 1.
      _bulbs[index]->SetColor((index + beat) % 3 == 0 ? kAmber : kUnlitColor);
    }
  }
}

}  // namespace zv::menu
