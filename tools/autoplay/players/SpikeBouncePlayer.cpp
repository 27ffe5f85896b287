#include "engine/physics/Physics.h"
#include "game/minigames/spike_bounce/Cave.h"
#include "game/minigames/spike_bounce/Penguin.h"
#include "tools/autoplay/Player.h"

namespace zv::autoplay {
namespace {

using spike_bounce::Cave;
using spike_bounce::Penguin;

constexpr float kFrame = Harness::kFrameSeconds;
constexpr float kFastestTapping = 0.17f;
constexpr float kSafeHeight = Cave::kHalfSize.y - Cave::kSpikeLength - Penguin::kRadius;
constexpr Vec2 kThumb{540, 600};

/// The flight as the player feels it. The thumb's one habit is to tap whenever the penguin is below a chosen height.
struct Flight {
  Vec2 position;
  Vec2 velocity;
  float sinceTap;

  bool WantsTap(float height) const { return position.y < height && sinceTap >= kFastestTapping; }

  /// How far the rest of the way to the wall would stay from all spikes.
  float Clearance(float height, const std::vector<Vec2>& tips) const {
    float clearance = 1.2f;
    if (velocity.x == 0) return clearance;  // Held still, as behind an ad: no wall is coming.
    for (Flight f = *this; f.position.x * glm::sign(velocity.x) < Cave::kHalfSize.x - Penguin::kRadius;) {
      if (f.WantsTap(height)) f = {f.position, {velocity.x, Penguin::kFlapSpeed}, 0};
      f.velocity.y += Physics::kGravity.y * Penguin::kGravityScale * kFrame;
      f.position += f.velocity * kFrame;
      f.sinceTap += kFrame;
      clearance = std::min(clearance, Penguin::kRadius + kSafeHeight - std::abs(f.position.y));
      for (const Vec2 tip : tips) clearance = std::min(clearance, glm::distance(f.position, tip));
    }
    return clearance;
  }
};

float ChooseHeight(const Player& player, const Flight& flight, float misjudgement) {
  std::vector<Vec2> tips;
  for (const auto* wall : player.Game().Object().GetAllInChildren<spike_bounce::SpikeBounce_WallManager>()) {
    const float side = glm::sign(wall->Object().Position().x);
    if (side != glm::sign(flight.velocity.x)) continue;
    for (const auto* spike : wall->SpikesOut()) {
      tips.push_back({side * (Cave::kHalfSize.x - Cave::kSpikeLength), spike->Object().Position().y + misjudgement});
    }
  }
  const auto appeal = [&](float height) { return flight.Clearance(height, tips) - 0.02f * std::abs(height); };
  float best = 0;
  for (float height = -kSafeHeight; height < kSafeHeight; height += 0.1f) {
    if (appeal(height) > appeal(best)) best = height;
  }
  return best;
}

/// Thinks once every reaction time, misjudges each wall a little, and never taps quite at the height intended.
void Fly(Player& player) {
  player.React();
  const Ref<Body2D> body = player.Find<Body2D>();  // The run may be left while the player flies.
  player.Hands().Tap(kThumb);
  float height = 0, slip = 0, misjudgement = 0, sinceTap = 0, sinceThought = 0;
  bool wasGoingLeft = false;
  while (player.IsPlaying() && body && !body->IsKinematic()) {
    const Flight flight{body->Object().Position(), body->Velocity(), sinceTap};
    if (std::exchange(wasGoingLeft, flight.velocity.x < 0) != (flight.velocity.x < 0)) {
      misjudgement = player.Error(0.2f);
      sinceThought = 0;
    }
    if (sinceThought >= player.GetSkill().reactionTime) {
      height = ChooseHeight(player, flight, misjudgement);
      sinceThought = 0;
    }
    if (flight.WantsTap(height + slip)) {
      player.Hands().Down(kThumb);
      player.Hands().Up();
      slip = player.Error(0.22f);
      sinceTap = 0;
    }
    player.Hands().Step();
    sinceTap += kFrame;
    sinceThought += kFrame;
  }
}

const Strategy kStrategy(MiniGameTypes::SpikeBounce, Fly);

}  // namespace
}  // namespace zv::autoplay
