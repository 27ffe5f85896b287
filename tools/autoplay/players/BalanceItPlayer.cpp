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
/// How far ahead a ball's roll is judged, in seconds.
constexpr float kLead = 0.45f;
constexpr float kLongestGrab = 4;
/// The share of the way that a steady hand drags in a frame.
constexpr float kEagerness = 0.12f;
constexpr double kFrame = 1.0 / 60;

/// Where the tray should go: under a ball in the air, else under the middle of the rolling ones, a little ahead of
/// them. Sloppiness misjudges it.
std::optional<float> Target(Player& player, const GameObject& tray, float misjudgement) {
  std::optional<float> falling;
  float sum = 0;
  int count = 0;
  for (const BalanceIt_Sphere* ball : player.Game().Object().GetAllInChildren<BalanceIt_Sphere>()) {
    const Body3D& body = *ball->Object().Get<Body3D>();
    const Vec3 at = ball->Object().Position();
    if (at.y < tray.Position().y - 0.3f) continue;
    if (body.IsKinematic()) {
      if (!falling) falling = at.x;
    } else if (at.y > tray.Position().y + 1.2f && body.Velocity().y < 0) {
      falling = at.x;
    } else {
      sum += at.x + body.Velocity().x * kLead;
      ++count;
    }
  }
  if (falling && count == 0) return *falling + misjudgement;
  if (count == 0) return std::nullopt;
  const float rolling = sum / count;
  return (falling ? (rolling * 2 + *falling) / 3 : rolling) + misjudgement;
}

/// One grab of the tray: the finger comes down where there is room to drag, and chases the target until it runs out of
/// screen.
void Steer(Player& player) {
  const Ref<const GameObject> tray = &player.Find<BalanceIt_BalanceObject>().Object();
  const float topSpeed = 24;
  float misjudgement = player.Error(0.25f);
  const auto first = Target(player, *tray, misjudgement);
  float finger = first && *first < tray->Position().x ? kFingerMax : kFingerMin;
  if (!first) finger = 540;
  player.Hands().Down({finger, kFingerY});
  player.Hands().Step();
  double since = 0;
  double sinceLook = 0;
  std::optional<float> target = first;
  while (player.IsPlaying() && tray && since < kLongestGrab) {
    if (sinceLook >= player.GetSkill().reactionTime) {
      sinceLook = 0;
      misjudgement = player.Error(0.12f);
      target = Target(player, *tray, misjudgement);
    }
    if (target) {
      const float want = (*target - tray->Position().x) / kTrayPerScreenUnit;
      // Eases into the move, as a steady hand does; a sloppy one misjudges each step's length.
      finger += std::clamp(want * kEagerness, -topSpeed, topSpeed) * (1 + player.Error(0.3f));
      if (finger < kFingerMin || finger > kFingerMax) break;
      player.Hands().Move({finger, kFingerY});
    }
    player.Hands().Step();
    since += kFrame;
    sinceLook += kFrame;
  }
  player.Hands().Up();
  player.Hands().Step();
}

const Strategy kStrategy(MiniGameTypes::BalanceIt, Steer);

}  // namespace
}  // namespace zv::autoplay
