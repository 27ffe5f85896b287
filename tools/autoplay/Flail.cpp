#include "tools/autoplay/Flail.h"

#include "engine/core/Screen.h"
#include "game/kit/Theme.h"
#include "tools/autoplay/Player.h"

namespace zv::autoplay {
namespace {

/// The square around a corner key that a finger keeps out of.
constexpr float kKeyReach = theme::kCornerInset + theme::kCornerKeySize / 2 + 20;
constexpr float kLongestHold = 2.5f;
constexpr float kLongestRest = 1.5f;

/// Anywhere between the banner and the top of the screen, but on a corner key.
Vec2 AnyPoint(RandomStream& dice) {
  const Bounds2D safe = Screen::SafeArea();
  const Bounds2D area{{safe.min.x, safe.min.y + theme::kBannerHeight}, safe.max};
  while (true) {
    const Vec2 point{dice.Real(area.min.x, area.max.x), dice.Real(area.min.y, area.max.y)};
    const bool isNearSide = point.x < area.min.x + kKeyReach || point.x > area.max.x - kKeyReach;
    const bool isOnTopKey = isNearSide && point.y > area.max.y - kKeyReach;
    const bool isOnJoker = point.x > area.max.x - kKeyReach && point.y < area.min.y + kKeyReach;
    if (!isOnTopKey && !isOnJoker) return point;
  }
}

void Hold(Harness& hands, RandomStream& dice) {
  Vec2 at = AnyPoint(dice);
  hands.Down(at);
  for (int frames = static_cast<int>(dice.Real(0.2f, kLongestHold) * 60); frames > 0; --frames) {
    if (dice.Value() < 0.2f) hands.Move(at += Vec2(dice.Real(-6, 6), dice.Real(-6, 6)));
    hands.Step();
  }
  hands.Up();
}

void Swipe(Harness& hands, RandomStream& dice) {
  std::vector<Vec2> points{AnyPoint(dice)};
  const Vec2 heading(dice.Real(-70, 70), dice.Real(-70, 70));
  for (int frames = dice.Int(2, 40); frames > 0; --frames) {
    points.push_back(points.back() + heading + Vec2(dice.Real(-25, 25), dice.Real(-25, 25)));
  }
  hands.Drag(points);
}

/// A second finger comes down while the first is held, and both lift in either order.
void TwoFingers(Harness& hands, RandomStream& dice) {
  hands.Down(AnyPoint(dice));
  hands.Step(dice.Int(1, 10));
  hands.Down(AnyPoint(dice), 1);
  hands.Step(dice.Int(1, 20));
  const int first = dice.Int(0, 2);
  hands.Up(first);
  hands.Step(dice.Int(0, 5));
  hands.Up(1 - first);
}

}  // namespace

void Flail(Player& player) {
  Harness& hands = player.Hands();
  RandomStream& dice = player.Dice();
  const float pick = dice.Value();
  if (pick < 0.4f) {
    hands.Tap(AnyPoint(dice));
  } else if (pick < 0.65f) {
    Swipe(hands, dice);
  } else if (pick < 0.85f) {
    Hold(hands, dice);
  } else if (pick < 0.9f) {
    TwoFingers(hands, dice);
  } else {
    hands.StepSeconds(dice.Real(0.1f, kLongestRest));
  }
}

}  // namespace zv::autoplay
