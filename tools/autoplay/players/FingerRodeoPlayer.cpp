#include <deque>

#include "game/minigames/finger_rodeo/FingerRodeo_Circle.h"
#include "tools/autoplay/Player.h"

namespace zv::autoplay {
namespace {

using finger_rodeo::FingerRodeo_Circle;

/// The eye follows a moving thing faster than it reacts to a surprise: the hand lags by this share of the reaction.
constexpr float kPursuitShare = 0.5f;
/// How far ahead the hand leads by the motion that it has seen, as a share of its lag.
constexpr float kLead = 0.8f;
/// The share of the way to where the eye wants it that the finger goes in a frame.
constexpr float kHandGain = 0.45f;
/// Frames over which the circle's motion is judged.
constexpr int kMotionFrames = 6;
/// Screen units: how far a careful hand strays from where it aims.
constexpr float kSlip = 12;

/// Puts the finger on the circle, then rides it: the finger chases where the circle was seen a moment ago, led on by
/// how it was moving, until the hold is lost.
void Ride(Player& player) {
  const FingerRodeo_Circle& circle = player.Find<FingerRodeo_Circle>();
  const Ref<const GameObject> object = &circle.Object();
  player.React();
  if (!player.IsPlaying() || !object) return;
  Vec2 finger = player.OnScreen(object->Position()) + Vec2(player.Error(kSlip), player.Error(kSlip));
  player.Hands().Down(finger);
  player.Hands().Step();

  const int lag =
      std::max(1, static_cast<int>(player.GetSkill().reactionTime * kPursuitShare / Harness::kFrameSeconds));
  std::deque<Vec2> seen;
  Vec2 slip{0};
  for (int frame = 0; player.IsPlaying() && object && circle.IsInitialized(); ++frame) {
    seen.push_back(player.OnScreen(object->Position()));
    if (seen.size() > static_cast<size_t>(lag + kMotionFrames + 1)) seen.pop_front();
    if (frame % lag == 0) slip = {player.Error(kSlip), player.Error(kSlip)};
    const size_t now = seen.size() > static_cast<size_t>(lag) ? seen.size() - 1 - lag : 0;
    const size_t before = now > static_cast<size_t>(kMotionFrames) ? now - kMotionFrames : 0;
    Vec2 aim = seen[now];
    if (now > before) aim += (seen[now] - seen[before]) / static_cast<float>(now - before) * (lag * kLead);
    finger += (aim + slip - finger) * kHandGain;
    player.Hands().Move(finger);
    player.Hands().Step();
  }
  player.Hands().Up();
  player.Hands().Step();
}

const Strategy kStrategy(MiniGameTypes::FingerRodeo, Ride);

}  // namespace
}  // namespace zv::autoplay
