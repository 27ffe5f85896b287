#include <numbers>

#include "engine/render/mesh/MeshRenderer.h"
#include "game/minigames/rocket_twist/Rocket.h"
#include "game/minigames/rocket_twist/RocketTwist_Obstacle.h"
#include "game/minigames/rocket_twist/Shaft.h"
#include "tools/autoplay/Player.h"

namespace zv::autoplay {
namespace {

using rocket_twist::RocketTwist_Arrow;
using rocket_twist::Shaft;

constexpr float kFrame = Harness::kFrameSeconds;
constexpr Vec2 kThumb{540, 700};
/// How far from the moment aimed for a tap may come, as the player feels it.
constexpr float kLeewaySeconds = 0.06f;
/// A careful player's, in seconds.
constexpr float kTimingError = 0.035f;
/// After this long with no way worth taking, a person taps anyway.
constexpr float kLongestWait = 4;
/// How much worse than the best way of the turn a way may be, and still be taken.
constexpr float kGoodEnough = 0.3f;
constexpr float kReach = RocketTwist_Arrow::kDashLength;
/// The rocket as three balls along its length, each with a little room that the eye keeps from a bar.
constexpr float kBallRadius = rocket_twist::Rocket::kHitBox.x / 2 + 0.1f;
/// What the rocket sweeps as it turns where it rests, and a little more.
const float kSpinRadius = 0.5f * glm::length(Vec2(rocket_twist::Rocket::kHitBox)) + 0.1f;
/// How far a sliding bar may come, either way, as the eye judges it.
constexpr float kSlideReach = 2.4f;
constexpr float kBallSpacing = (rocket_twist::Rocket::kHitBox.y - rocket_twist::Rocket::kHitBox.x) / 2;

float Turn(Vec2 direction) { return std::atan2(-direction.x, direction.y) * kRadiansToDegrees; }
Vec2 Facing(float degrees) { return {-std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))}; }

/// A bar as the eye sees it, and how fast it slides along x.
struct Bar {
  Bounds3D now;
  float speed;
};

struct Sight {
  Vec2 rocket;
  float turnRate;
  std::vector<Bar> bars;
  float nextGapX = 0;
  float nextGateY = 0;
};

/// `seconds` from now.
bool Touches(const Bar& bar, Vec2 ball, float seconds) {
  const Vec2 min = Vec2(bar.now.min) + Vec2(bar.speed * seconds, 0);
  const Vec2 max = Vec2(bar.now.max) + Vec2(bar.speed * seconds, 0);
  return glm::distance(glm::clamp(ball, min, max), ball) < kBallRadius;
}

/// How good a dash that way, `lead` seconds from now, would be, with the rocket turning on as it goes: nothing for one
/// that meets a bar or a wall.
std::optional<float> Value(const Sight& sight, float degrees, float lead) {
  const Vec2 way = Facing(degrees);
  for (float share = 0; share <= 1.001f; share += 0.1f) {
    // The dash eases out: most of the way is covered early.
    const Vec2 middle = sight.rocket + std::sqrt(share) * kReach * way;
    const Vec2 along = Facing(degrees + sight.turnRate * share * RocketTwist_Arrow::kDashTime);
    for (const float ball : {-1.0f, 0.0f, 1.0f}) {
      const Vec2 at = middle + ball * kBallSpacing * along;
      if (std::abs(at.x) > Shaft::kHalfWidth - kBallRadius) return std::nullopt;
      for (const Bar& bar : sight.bars) {
        if (Touches(bar, at, lead + share * RocketTwist_Arrow::kDashTime)) return std::nullopt;
      }
    }
  }
  // It goes on turning where it stops: there it needs room all round, from sliding bars wherever they may come.
  const Vec2 end = sight.rocket + kReach * way;
  for (const Bar& bar : sight.bars) {
    const float slide = bar.speed == 0 ? 0 : kSlideReach;
    const Vec2 min = Vec2(bar.now.min) - Vec2(slide, 0);
    const Vec2 max = Vec2(bar.now.max) + Vec2(slide, 0);
    if (glm::distance(glm::clamp(end, min, max), end) < kSpinRadius) return std::nullopt;
  }
  return std::min(end.y, sight.nextGateY + 1.5f) - 0.5f * std::abs(end.x - sight.nextGapX);
}

/// A way is only worth taking if a tap a little early or late is safe too.
std::optional<float> SafeValue(const Sight& sight, float degrees, float lead, float leewaySeconds) {
  for (const float off : {-1.0f, -0.5f, 0.5f, 1.0f}) {
    const float early = off * leewaySeconds;
    if (!Value(sight, degrees + early * sight.turnRate, lead + early)) return std::nullopt;
  }
  return Value(sight, degrees, lead);
}

Sight Look(const Player& player, const RocketTwist_Arrow& rocket, std::map<const GameObject*, float>& lastX) {
  Sight sight{Vec2(rocket.Object().Position()), 360 * rocket.Speed(), {}};
  float lowestGate = std::numeric_limits<float>::max();
  for (auto* obstacle : player.Game().Object().GetAllInChildren<rocket_twist::RocketTwist_Obstacle>()) {
    const std::vector<MeshRenderer*> bars = obstacle->Object().GetAllInChildren<MeshRenderer>();
    std::vector<Bounds3D> seen;
    for (const MeshRenderer* bar : bars) {
      if (bar->Object().Name() != "Bar") continue;
      const Bounds3D bounds = bar->WorldBounds();
      const auto [last, isNew] = lastX.try_emplace(&bar->Object(), bounds.Center().x);
      const float speed = isNew ? 0 : (bounds.Center().x - last->second) / kFrame;
      last->second = bounds.Center().x;
      sight.bars.push_back({bounds, speed});
      seen.push_back(bounds);
    }
    if (seen.size() != 2) continue;
    const float y = seen[0].Center().y;
    if (y > sight.rocket.y && y < lowestGate) {
      lowestGate = y;
      const auto [left, right] = std::minmax(seen[0], seen[1], [](auto& a, auto& b) { return a.min.x < b.min.x; });
      sight.nextGapX = (left.max.x + right.min.x) / 2;
      sight.nextGateY = y;
    }
  }
  return sight;
}

/// Watches the rocket come round. Once in a while it weighs every way of the turn; when the way that the rocket will
/// face a reaction time from now is about as good as the best, it taps, a little early or late.
void Climb(Player& player) {
  const Ref<RocketTwist_Arrow> rocket = player.Find<RocketTwist_Arrow>();  // The run may be left while it climbs.
  const float lead = player.GetSkill().reactionTime;
  std::map<const GameObject*, float> lastX;
  std::optional<float> tapIn;
  float best = 0, chosenLeeway = kLeewaySeconds, sinceThought = lead, sinceTap = 1;
  while (player.IsPlaying() && rocket && rocket->IsActive()) {
    const float facing = Turn(Vec2(rocket->Facing()));
    const Sight sight = Look(player, *rocket, lastX);
    if (tapIn && (*tapIn -= kFrame) <= 0) {
      player.Hands().Down(kThumb);
      player.Hands().Up();
      tapIn.reset();
      sinceTap = 0;
    } else if (!tapIn && sinceTap > RocketTwist_Arrow::kDashTime) {
      // A plan is made from where the rocket rests, once a dash is over.
      // With no way safe by the leeway, a narrow one will do; with none at all, a tap at last.
      if (sinceThought >= lead) {
        sinceThought = 0;
        for (const float leeway : {kLeewaySeconds, 0.0f}) {
          best = -1e9f;
          for (float ahead = 0; ahead < 360; ahead += 4) {
            const float later = ahead / sight.turnRate;
            if (const auto value = SafeValue(sight, facing + ahead, later, leeway)) best = std::max(best, *value);
          }
          chosenLeeway = leeway;
          if (best > -1e9f) break;
        }
      }
      const auto soon = SafeValue(sight, facing + sight.turnRate * lead, lead, chosenLeeway);
      const bool isStuck = sinceTap > kLongestWait;
      if ((soon && *soon >= best - kGoodEnough) || isStuck) {
        tapIn = std::max(lead + player.Error(kTimingError), 0.0f);
      }
    }
    player.Hands().Step();
    sinceThought += kFrame;
    sinceTap += kFrame;
  }
  player.Hands().Step();
}

const Strategy kStrategy(MiniGameTypes::RocketTwist, Climb);

}  // namespace
}  // namespace zv::autoplay
