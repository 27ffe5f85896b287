#include "engine/render/flat/Polygon.h"
#include "engine/slicing/PolygonCut.h"
#include "game/minigames/slice/Cake.h"
#include "game/minigames/slice/SlicerGameplayManager.h"
#include "tools/autoplay/Player.h"

namespace zv::autoplay {
namespace {

constexpr float kSwipeReach = 4.5f;
/// In screen units: how far the eye misjudges the middle, and how far each end of a swipe slips.
constexpr float kEyeError = 12;
constexpr float kHandError = 12;

/// A point of the line along `direction` that halves the pieces' area.
Vec2 FindMiddle(const std::vector<Sliceable*>& pieces, Vec2 centre, Vec2 direction) {
  const Vec2 left{-direction.y, direction.x};
  for (float step = 1; step > 0.001f; step /= 2) {
    float surplusOnTheLeft = 0;
    for (const Sliceable* piece : pieces) {
      for (const auto& part :
           CutPolygon(piece->WorldOutline(), centre - 10.0f * direction, centre + 10.0f * direction)) {
        surplusOnTheLeft += std::copysign(SignedArea(part), glm::dot(BoundsOf(part).Center() - centre, left));
      }
    }
    centre += left * std::copysign(step, surplusOnTheLeft);
  }
  return centre;
}

/// One cut down the heart's axis, then one across both halves.
void Cut(Player& player) {
  player.React();
  player.Hands().StepSeconds(0.5);
  const std::vector<Sliceable*> pieces = Sliceable::All();
  if (pieces.size() >= slice::SlicerGameplayManager::kFinalTargetPieceCount) return;

  const Vec2 axis = slice::CakeAxis();
  const Vec2 direction = pieces.size() == 1 ? -axis : Vec2(axis.y, -axis.x);
  const Vec2 middle = FindMiddle(pieces, player.Find<slice::SlicerGameplayManager>().Object().Position(), direction);
  const Vec2 misjudged{player.Error(kEyeError), player.Error(kEyeError)};
  const auto aimAt = [&](float reach) {
    const Vec2 slip = Vec2(-direction.y, direction.x) * player.Error(kHandError);
    return player.OnScreen({middle + reach * direction, 0}) + misjudged + slip;
  };
  const Vec2 from = aimAt(-kSwipeReach);
  const Vec2 to = aimAt(kSwipeReach);
  player.Hands().Drag({from, Lerp(from, to, 0.3f), Lerp(from, to, 0.7f), to});
}

const Strategy kStrategy(MiniGameTypes::Slice, Cut);

}  // namespace
}  // namespace zv::autoplay
