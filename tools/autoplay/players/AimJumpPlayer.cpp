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

bool Overlaps(Vec2 character, Vec2 platform) {
  const Vec2 gap = glm::abs(character - platform);
  return gap.x < kCharacterHalf.x + kPlatformHalf.x + kClearance &&
         gap.y < kCharacterHalf.y + kPlatformHalf.y + kClearance;
}

/// Where the arc from `from` at `velocity` first meets a platform: across the target's top, as a share of its half
/// width from its middle; nothing if it meets another platform first, or the target from below or the side.
std::optional<float> Landing(Vec2 from, Vec2 velocity, Vec2 target, const std::vector<Vec2>& platforms) {
  Vec2 at = from;
  for (float t = 0; t < 3; t += kStep) {
    velocity.y -= kGravity * kStep;
    at += velocity * kStep;
    if (std::abs(at.x) > kWrapX && at.x * velocity.x > 0) at.x = -at.x;
    for (const Vec2 platform : platforms) {
      if (!Overlaps(at, platform)) continue;
      const bool isOnTop = velocity.y < 0 && at.y - kCharacterHalf.y > platform.y + kPlatformHalf.y;
      const float offset = std::abs(at.x - platform.x) / kPlatformHalf.x;
      if (platform != target || !isOnTop || offset > 0.8f) return std::nullopt;
      return offset;
    }
    if (at.y < from.y - 3) return std::nullopt;
  }
  return std::nullopt;
}

Vec2 Turned(Vec2 v, float radians) {
  return {std::cos(radians) * v.x - std::sin(radians) * v.y, std::sin(radians) * v.x + std::cos(radians) * v.y};
}

/// The launch that lands on the target most surely, however the hand slips a little, or nothing.
std::optional<Vec2> PlanJump(Vec2 from, Vec2 target, const std::vector<Vec2>& all) {
  constexpr float kSlips[][2] = {{1.06f, 0},     {0.94f, 0},      {1, 0.04f},      {1, -0.04f},
                                 {1.04f, 0.03f}, {0.96f, -0.03f}, {1.04f, -0.03f}, {0.96f, 0.03f}};
  std::vector<Vec2> near;
  for (const Vec2 platform : all) {
    if (platform.y > from.y - 3 && platform.y < from.y + 9) near.push_back(platform);
  }
  const float fastest = Rules::kLaunchStrength * Rules::kMaxLineLength;
  std::optional<Vec2> best;
  float bestCost = 1e9f;
  for (float vy = 3; vy <= fastest; vy += 0.4f) {
    for (float vx = -fastest; vx <= fastest; vx += 0.4f) {
      const Vec2 velocity{vx, vy};
      const float speed = glm::length(velocity);
      if (speed > fastest) continue;
      const std::optional<float> offset = Landing(from, velocity, target, near);
      if (!offset) continue;
      float cost = *offset + 0.05f * speed;
      for (const auto& slip : kSlips) cost += Landing(from, Turned(velocity * slip[0], slip[1]), target, near) ? 0 : 1;
      if (cost < bestCost) best = velocity, bestCost = cost;
    }
  }
  return best;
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
  std::optional<Vec2> launch;
  for (int ahead = 0; !launch && ahead < 2; ++ahead) {
    const size_t next = static_cast<size_t>(character.Score() + ahead);
    if (next < platforms.size()) launch = PlanJump(from, platforms[next], platforms);
  }
  if (!launch) launch = Vec2{0, 9};
  const Vec2 aimed = (1 + player.Error(0.04f)) * Turned(*launch, player.Error(glm::radians(1.6f)));
  PullTo(player, *line, aimed / Rules::kLaunchStrength);
  // Until the launch has shown.
  player.Hands().StepSeconds(0.3);
}

const Strategy kStrategy(MiniGameTypes::AimJump, Jump);

}  // namespace
}  // namespace zv::autoplay
