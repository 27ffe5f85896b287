/*
 * Draws one closed loop round the game's dot per attempt, with a random start, direction, centre
 * slip and separate radii for width and height, all fixed before the stroke begins.
 */
#include "game/drawing/circle/DrawCircle_GameConditionChecker.h"
#include "tools/autoplay/Player.h"

namespace zv::autoplay {
namespace {

constexpr float kRadius = 340;
constexpr float kDegreesPerFrame = 4;

/// A hand draws an egg that is a little off centre.
void DrawCircle(Player& player) {
  player.React();
  const Vec2 dot = player.OnScreen(player.Find<draw_circle::DrawCircle_GameConditionChecker>().Object().Position());
  const Vec2 offCentre{player.Error(10), player.Error(10)};
  const Vec2 radii{kRadius + player.Error(10), kRadius + player.Error(10)};
  const float start = player.Dice().Real(0, 360);
  const float sense = player.Dice().Int(0, 2) == 0 ? 1 : -1;

  std::vector<Vec2> stroke;
  // Goes past a full turn so that the ends overlap: 93 points, the last at 368 degrees.
  for (float turned = 0; turned < 372; turned += kDegreesPerFrame) {
    stroke.push_back(dot + offCentre + radii * UnitVector(start + sense * turned));
  }
  player.Hands().Drag(stroke);
}

const Strategy kStrategy(MiniGameTypes::DrawCircle, DrawCircle);

}  // namespace
}  // namespace zv::autoplay
