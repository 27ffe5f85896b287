#include <cmath>

#include "game/minigames/balance_it/BalanceIt_BalanceObject.h"
#include "game/minigames/balance_it/BalanceIt_Markers.h"
#include "tools/autoplay/Player.h"

namespace zv::autoplay {
namespace {

using namespace balance_it;

/// The tray goes 0.35 of each step of the drag at 0.015 world units a screen unit.
constexpr float kTrayPerScreenUnit = 0.35f * 0.015f;
constexpr float kFingerY = 1000;
constexpr float kFingerMin = 80;
constexpr float kFingerMax = 1000;
/// How far off the tray's middle a falling ball should land: off the middle, clear of the balls already there.
constexpr float kCatchReach = 1;
/// How far off the tray's middle its balls may rest and still be clear of the lip.
constexpr float kHoldReach = 1.6f;
/// A ball rolls on a tray that speeds up at 2/7 of its change of speed, so a tray that speeds up by 7/5 of a roll
/// along it brings the ball to rest on it.
constexpr float kRollStop = 1.4f;
constexpr float kLongestGrab = 4;
/// The share of the way that a steady hand drags in a frame.
constexpr float kEagerness = 0.08f;
/// The fastest drag, in screen units a frame: with nothing on the tray, and with balls that it must not fling off.
constexpr float kTopSpeed = 24;
constexpr float kCarryingSpeed = 8;
constexpr double kFrame = 1.0 / 60;

/// What the eyes take in.
struct Aim {
  float x;        ///< Where the tray should go.
  bool carrying;  ///< Balls ride on it.
  float roll;     ///< How fast they roll across it, on the whole.
};

/// As near to the middle of the room as the balls on the tray leave room for, from where the next ball is never far;
/// with a ball in the air, as near to that as still catches it. Sloppiness misjudges it.
std::optional<Aim> Target(Player& player, const GameObject& tray, float trayVelocity, float misjudgement) {
  std::optional<float> falling;
  float least = 1e9f;
  float most = -1e9f;
  float roll = 0;
  int count = 0;
  for (const BalanceIt_Sphere* ball : player.Game().Object().GetAllInChildren<BalanceIt_Sphere>()) {
    const Body3D& body = *ball->Object().Get<Body3D>();
    const Vec3 at = ball->Object().Position();
    if (at.y < tray.Position().y - 0.3f) continue;
    if (body.IsKinematic() || (at.y > tray.Position().y + 1.8f && body.Velocity().y < 0)) {
      if (!falling || body.IsKinematic()) falling = at.x;
      continue;
    }
    roll += body.Velocity().x - trayVelocity;
    ++count;
    least = std::min(least, at.x);
    most = std::max(most, at.x);
  }
  if (count == 0 && !falling) return std::nullopt;
  float x = falling.value_or(0);
  if (count > 0) {
    const float middle = (least + most) / 2;
    const float slack = std::max(0.0f, kHoldReach - (most - least) / 2);
    x = std::clamp(0.0f, middle - slack, middle + slack);
  }
  if (falling) x = std::clamp(x, *falling - kCatchReach, *falling + kCatchReach);
  return Aim{x + misjudgement, count > 0, count > 0 ? roll / count : 0};
}

/// One grab of the tray: the finger comes down where there is room to drag, and chases the target until it runs out of
/// screen, going with the balls' roll to stop it.
void Steer(Player& player) {
  const Ref<const GameObject> tray = &player.Find<BalanceIt_BalanceObject>().Object();
  float misjudgement = player.Error(0.25f);
  std::optional<Aim> target = Target(player, *tray, 0, misjudgement);
  float finger = target && target->x < tray->Position().x ? kFingerMax : kFingerMin;
  if (!target) finger = 540;
  player.Hands().Down({finger, kFingerY});
  player.Hands().Step();
  double since = 0;
  double sinceLook = 0;
  float trayWas = tray->Position().x;
  float trayVelocity = 0;
  // A sloppy hand is a hasty one, and flings more balls off.
  const float carryingSpeed = kCarryingSpeed * std::sqrt(player.GetSkill().sloppiness);
  while (player.IsPlaying() && tray && since < kLongestGrab) {
    if (sinceLook >= player.GetSkill().reactionTime) {
      sinceLook = 0;
      misjudgement = player.Error(0.12f);
      target = Target(player, *tray, trayVelocity, misjudgement);
    }
    if (target) {
      const float ahead = target->roll * kRollStop * static_cast<float>(kFrame) / kEagerness;
      const float want = (target->x - tray->Position().x + ahead) / kTrayPerScreenUnit;
      const float topSpeed = target->carrying ? carryingSpeed : kTopSpeed;
      // Eases into the move, as a steady hand does; a sloppy one misjudges each step's length.
      finger += std::clamp(want * kEagerness, -topSpeed, topSpeed) * (1 + player.Error(0.3f));
      if (finger < kFingerMin || finger > kFingerMax) break;
      player.Hands().Move({finger, kFingerY});
    }
    player.Hands().Step();
    if (!tray) break;
    trayVelocity = static_cast<float>((tray->Position().x - trayWas) / kFrame);
    trayWas = tray->Position().x;
    since += kFrame;
    sinceLook += kFrame;
  }
  player.Hands().Up();
  player.Hands().Step();
}

const Strategy kStrategy(MiniGameTypes::BalanceIt, Steer);

}  // namespace
}  // namespace zv::autoplay
