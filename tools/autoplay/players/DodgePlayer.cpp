#include "engine/animation/Tween.h"
#include "engine/physics/Collider.h"
#include "game/minigames/dodge/Arena.h"
#include "tools/autoplay/Player.h"

namespace zv::autoplay {
namespace {

using namespace dodge;
using Obstacle = Dodge_ObstacleController;

/// A screen unit of drag moves the aim this far, and the ball follows the aim closely.
constexpr float kFingerPerWorldUnit = 108 / 1.2f;
constexpr Vec2 kFingerHome{540, 950};
constexpr float kFingerReach = 380;
/// How far ahead the blocks' sweeps are judged, and in how many steps.
constexpr float kLookAhead = 1.3f;
constexpr int kAheadSteps = 8;
constexpr float kGridStep = 0.35f;
/// A person looks for room near the ball, and judges the way there at a few points.
constexpr float kFarthestMove = 3.5f;
constexpr int kWaySteps = 4;
constexpr float kMargin = 0.25f;
constexpr double kFrame = 1.0 / 60;
constexpr float kLongestGrab = 6;

/// What the eyes make of the board at a glance: where each danger stands and where it goes.
struct Danger {
  Vec2 centre;
  Vec2 half;
  Vec2 velocity{0};
};

struct Sight {
  std::vector<Danger> boxes;
  std::vector<Vec2> mines;
};

Vec2 Velocity(const Obstacle& block) {
  if (!Tween::IsTweening(block.Object())) return Vec2(0);
  const Obstacle::Settings& s = block.GetSettings();
  const Vec3 at = block.Object().Position();
  const bool alongX = s.direction == Direction::Horizontal;
  const float sign = s.moveStraightMoveLocation > (alongX ? at.x : at.y) ? 1.0f : -1.0f;
  return alongX ? Vec2(sign * s.moveStraightMoveSpeed, 0) : Vec2(0, sign * s.moveStraightMoveSpeed);
}

Danger BoxOf(const Collider& collider, float misjudgement) {
  const Bounds3D bounds = collider.Bounds();
  return {Vec2(bounds.Center()) + Vec2(misjudgement), Vec2(bounds.Size()) / 2.0f};
}

Sight Look(Player& player, float misjudgement) {
  Sight sight;
  for (Obstacle* obstacle : player.Game().Object().GetAllInChildren<Obstacle>()) {
    if (!obstacle->Object().IsActiveInScene()) continue;
    const Obstacle::Settings& s = obstacle->GetSettings();
    if (s.isStatic) {
      // A frame that is being drawn marks the whole area, and its fill is deadly.
      bool any = false;
      Bounds2D frame{Vec2(1e6f), Vec2(-1e6f)};
      const GameObject* dots = obstacle->Object().Find("Dots");
      if (!dots) continue;
      for (const GameObject* dot : dots->Children()) {
        if (!dot->IsActiveInScene()) continue;
        const Vec2 at = Vec2(dot->Position());
        frame.min = glm::min(frame.min, at);
        frame.max = glm::max(frame.max, at);
        any = true;
      }
      if (any) sight.boxes.push_back({frame.Center() + Vec2(misjudgement), frame.Size() / 2.0f});
      continue;
    }
    const Collider* collider = obstacle->Object().Get<Collider>();
    if (!collider || !collider->IsEnabled()) continue;
    if (s.isHoming) {
      sight.mines.push_back(Vec2(obstacle->Object().Position()) + Vec2(misjudgement));
    } else {
      Danger box = BoxOf(*collider, misjudgement);
      box.velocity = Velocity(*obstacle);
      sight.boxes.push_back(box);
    }
  }
  return sight;
}

bool Inside(Vec2 point, const Danger& box, Vec2 offset, float margin) {
  const Vec2 d = glm::abs(point - box.centre - offset);
  return d.x < box.half.x + margin && d.y < box.half.y + margin;
}

/// How bad it is to be at `point` in the next moments: a block that will pass over it soon weighs most.
float Risk(const Sight& sight, Vec2 point) {
  const float margin = Arena::kBallRadius + kMargin;
  float risk = 0;
  for (const Danger& box : sight.boxes) {
    for (int i = 0; i <= kAheadSteps; ++i) {
      const float t = kLookAhead * i / kAheadSteps;
      if (Inside(point, box, box.velocity * t, margin)) {
        risk += 10 * (1 - 0.8f * t / kLookAhead);
        break;
      }
    }
  }
  for (const Vec2 mine : sight.mines) risk += std::max(0.0f, 2.6f - glm::distance(mine, point)) * 4;
  // The middle leaves room to go either way.
  const Vec2 edge = Arena::kHalfSize - glm::abs(point);
  risk += std::max(0.0f, 0.8f - std::min(edge.x, edge.y));
  return risk;
}

Vec2 SafePlace(const Sight& sight, Vec2 ball) {
  const Vec2 reach = Arena::kHalfSize - Vec2(Arena::kBallRadius + 0.05f);
  Vec2 best = ball;
  float bestCost = 1e9f;
  for (float x = -reach.x; x <= reach.x; x += kGridStep) {
    for (float y = -reach.y; y <= reach.y; y += kGridStep) {
      const Vec2 point{x, y};
      const float distance = glm::distance(point, ball);
      if (distance > kFarthestMove) continue;
      // The way there counts too, as it stands now.
      float cost = Risk(sight, point) + 0.5f * distance;
      for (int i = 1; i < kWaySteps; ++i)
        cost += 0.6f * Risk(sight, glm::mix(ball, point, static_cast<float>(i) / kWaySteps));
      if (cost < bestCost) {
        bestCost = cost;
        best = point;
      }
    }
  }
  return best;
}

void Play(Player& player) {
  const auto& rules = player.Find<Dodge_GameplayManager>();
  if (!rules.GameStarted()) {
    player.React();
    player.Hands().Tap(kFingerHome);
    player.Hands().Step(20);
    return;
  }
  const Ref<const GameObject> ball = &player.Find<Dodge_CharacterController>().Object();
  const float sloppiness = player.GetSkill().sloppiness;
  const float topSpeed = 40 + 25 / sloppiness;
  Vec2 finger = kFingerHome;
  player.Hands().Down(finger);
  player.Hands().Step();
  double since = 0;
  double sinceLook = 1e9;
  Vec2 target = Vec2(ball->Position());
  while (player.IsPlaying() && ball && since < kLongestGrab) {
    if (sinceLook >= player.GetSkill().reactionTime) {
      sinceLook = 0;
      const Sight sight = Look(player, player.Error(0.12f));
      target = SafePlace(sight, Vec2(ball->Position())) + Vec2(player.Error(0.1f), player.Error(0.1f));
    }
    const Vec2 want = (target - Vec2(ball->Position())) * kFingerPerWorldUnit * 0.3f;
    const float length = glm::length(want);
    const Vec2 step = length > topSpeed ? want * (topSpeed / length) : want;
    if (glm::distance(finger + step, kFingerHome) > kFingerReach) break;
    finger += step;
    player.Hands().Move(finger);
    player.Hands().Step();
    since += kFrame;
    sinceLook += kFrame;
  }
  player.Hands().Up();
  player.Hands().Step();
}

const Strategy kStrategy(MiniGameTypes::Dodge, Play);

}  // namespace
}  // namespace zv::autoplay
