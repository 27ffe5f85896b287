#include "engine/physics/Physics.h"
#include "game/minigames/aim_jump/AimJump_Controller.h"
#include "game/minigames/aim_jump/Jelly.h"
#include "game/minigames/aim_jump/Tower.h"
#include "tools/autoplay/Player.h"

namespace zv::autoplay {
namespace {

using namespace aim_jump;
using Rules = AimJump_Controller;

constexpr float kGravity = -Physics::kGravity.y * Jelly::kGravityScale;
constexpr float kStep = 0.02f;
/// Where the character's middle is when its side enters a side edge, and so where it comes round.
constexpr float kWrapX = Tower::kSideX - Tower::kEdgeHalfWidth - Jelly::kHalfWidth + 0.02f;
constexpr Vec2 kCharacterHalf{Jelly::kHalfWidth - 0.02f, Jelly::kHalfHeight};
constexpr Vec2 kPlatformHalf{Tower::kPlatformSize.x / 2, Tower::kPlatformSize.y / 2};
constexpr Vec2 kThumb{540, 1150};
constexpr float kFingerStep = 9;

/// The room that a planned arc leaves round every platform, for the slips of the hand.
constexpr float kClearance = 0.12f;
/// How far from its middle a planned landing may be, as a share of the platform's half width.
constexpr float kLandingReach = 0.8f;
/// From a platform's middle to the middle of a character at rest on it.
constexpr float kStandGap = kPlatformHalf.y + kCharacterHalf.y;
/// A hop shorter than this along a ledge changes nothing.
constexpr float kMinStepAside = 0.3f;
/// Higher than this above the character, no launch reaches.
constexpr float kSightAbove = 9;

bool Overlaps(Vec2 character, Vec2 platform) {
  const Vec2 gap = glm::abs(character - platform);
  return gap.x < kCharacterHalf.x + kPlatformHalf.x + kClearance &&
         gap.y < kCharacterHalf.y + kPlatformHalf.y + kClearance;
}

/// Where the arc from `from` at `velocity` first comes down on a platform: the x of its landing on the target's top;
/// nothing if it meets another platform first, the target from below or the side, or the target near its end. The
/// platform that it takes off from is in the way only on the way down.
std::optional<float> Landing(Vec2 from, Vec2 velocity, Vec2 target, const std::vector<Vec2>& platforms) {
  Vec2 at = from;
  for (float t = 0; t < 3; t += kStep) {
    velocity.y -= kGravity * kStep;
    at += velocity * kStep;
    if (std::abs(at.x) > kWrapX && at.x * velocity.x > 0) at.x = -at.x;
    for (const Vec2 platform : platforms) {
      const bool isTakingOffFrom = velocity.y > 0 && platform.y < from.y && Overlaps(from, platform);
      if (!Overlaps(at, platform) || isTakingOffFrom) continue;
      const bool isOnTop = velocity.y < 0 && at.y - kCharacterHalf.y > platform.y + kPlatformHalf.y;
      if (platform != target || !isOnTop || std::abs(at.x - platform.x) > kLandingReach * kPlatformHalf.x) {
        return std::nullopt;
      }
      return at.x;
    }
    if (at.y < from.y - 3) return std::nullopt;
  }
  return std::nullopt;
}

Vec2 Turned(Vec2 v, float radians) {
  return {std::cos(radians) * v.x - std::sin(radians) * v.y, std::sin(radians) * v.x + std::cos(radians) * v.y};
}

/// The launch that lands on the target nearest `spot` most surely, however the hand slips a little, or nothing.
std::optional<Vec2> PlanJump(Vec2 from, Vec2 target, float spot, const std::vector<Vec2>& near) {
  constexpr float kSlips[][2] = {{1.06f, 0},     {0.94f, 0},      {1, 0.04f},      {1, -0.04f},
                                 {1.04f, 0.03f}, {0.96f, -0.03f}, {1.04f, -0.03f}, {0.96f, 0.03f}};
  const float fastest = Rules::kLaunchStrength * Rules::kMaxLineLength;
  std::optional<Vec2> best;
  float bestCost = 1e9f;
  for (float vy = 1; vy <= fastest; vy += 0.4f) {
    for (float vx = -fastest; vx <= fastest; vx += 0.4f) {
      const Vec2 velocity{vx, vy};
      const float speed = glm::length(velocity);
      if (speed > fastest) continue;
      const std::optional<float> landing = Landing(from, velocity, target, near);
      if (!landing) continue;
      float cost = std::abs(*landing - spot) / kPlatformHalf.x + 0.05f * speed;
      for (const auto& slip : kSlips) cost += Landing(from, Turned(velocity * slip[0], slip[1]), target, near) ? 0 : 1;
      if (cost < bestCost) best = velocity, bestCost = cost;
    }
  }
  return best;
}

/// The platform under a character that stands at `at`, if it stands on one rather than on the ground.
std::optional<Vec2> Underfoot(Vec2 at, const std::vector<Vec2>& platforms) {
  for (const Vec2 platform : platforms) {
    const Vec2 gap = at - platform;
    if (std::abs(gap.x) < kCharacterHalf.x + kPlatformHalf.x && std::abs(gap.y - kStandGap) < kClearance) {
      return platform;
    }
  }
  return std::nullopt;
}

/// With the next ledge out of reach from here (most often right overhead), a short hop along this one to a place
/// from which it can be reached, or nothing.
std::optional<Vec2> PlanStepAside(Vec2 from, Vec2 next, const std::vector<Vec2>& near) {
  const std::optional<Vec2> floor = Underfoot(from, near);
  if (!floor) return std::nullopt;
  for (const float share : {-0.7f, 0.7f, -0.35f, 0.35f, 0.0f}) {
    const Vec2 spot{floor->x + share * kPlatformHalf.x, from.y};
    if (std::abs(spot.x - from.x) < kMinStepAside || !PlanJump(spot, next, next.x, near)) continue;
    if (const std::optional<Vec2> hop = PlanJump(from, *floor, spot.x, near)) return hop;
  }
  return std::nullopt;
}

/// Pulls the finger so that the line's end travels towards `pull`, one drag event a frame, and lets go when it is
/// as near as a drag can bring it.
void PullTo(Player& player, const LineRenderer& line, Vec2 pull) {
  Vec2 finger = kThumb;
  player.Hands().Down(finger);
  player.Hands().Step();
  for (int frame = 0; frame < 200 && player.IsPlaying(); ++frame) {
    const Vec2 missing = pull - (line.Points()[1] - line.Points()[0]);
    const Vec2 direction = glm::normalize(Vec2{-missing.x / Rules::kPullPerDrag.x, -missing.y / Rules::kPullPerDrag.y});
    const float reach = glm::length(direction * Rules::kPullPerDrag);
    if (glm::length(missing) < reach / 2) break;
    finger += direction * kFingerStep;
    player.Hands().Move(finger);
    player.Hands().Step();
  }
  player.Hands().Up();
}

/// Waits for the jelly to settle, sizes up the next ledge, and flicks it there with a hand that is never exact.
void Jump(Player& player) {
  const auto& body = player.Find<Body3D>();
  const auto& character = player.Find<AimJump_Character>();
  const auto& line =
      player.Game().Object().GetInChildren<AimJump_Controller>()->Object().Find("AimLine")->Get<LineRenderer>();
  const bool isSettled = player.Hands().StepUntil(
      [&] { return !player.IsPlaying() || (!body.IsKinematic() && glm::length(body.Velocity()) < 0.05f); }, 5);
  if (!player.IsPlaying() || !isSettled) return;
  player.React();

  std::vector<Vec2> platforms;
  for (const GameObject* platform : player.Find<AimJump_PlatformSpawner>().Object().Children()) {
    platforms.emplace_back(platform->Position());
  }
  const Vec2 from = body.Object().Position();
  std::vector<Vec2> near;
  for (const Vec2 platform : platforms) {
    if (platform.y > from.y - 3 && platform.y < from.y + kSightAbove) near.push_back(platform);
  }
  const auto next = static_cast<size_t>(character.Score());
  std::optional<Vec2> launch;
  for (size_t ahead = 0; !launch && ahead < 2 && next + ahead < platforms.size(); ++ahead) {
    const Vec2 target = platforms[next + ahead];
    launch = PlanJump(from, target, target.x, near);
  }
  if (!launch && next < platforms.size()) launch = PlanStepAside(from, platforms[next], near);
  // Fallen back below the best, it climbs the ledges that it has scored already.
  for (size_t below = 0; !launch && below < next; ++below) {
    const Vec2 target = platforms[below];
    if (target.y > from.y && target.y < from.y + kSightAbove) launch = PlanJump(from, target, target.x, near);
  }
  // Cornered all the same: a blind hop, which may well end the run.
  if (!launch) launch = Vec2{player.Dice().Real(-6, 6), player.Dice().Real(4, 9)};
  const Vec2 aimed = (1 + player.Error(0.04f)) * Turned(*launch, player.Error(glm::radians(1.6f)));
  PullTo(player, *line, aimed / Rules::kLaunchStrength);
  // Until the launch has shown.
  player.Hands().StepSeconds(0.3);
}

const Strategy kStrategy(MiniGameTypes::AimJump, Jump);

}  // namespace
}  // namespace zv::autoplay
