#pragma once

#include "engine/core/Math.h"
#include "game/framework/data/GameDataManager.h"
#include "tests/game/GameTest.h"

namespace zv {

/// A test that draws round the circle game's dot.
class CircleTest : public GameTest {
 protected:
  using Stroke = std::vector<Vec2>;
  static constexpr float kRadius = 320;

  void BootToCircle() {
    BootToMenu();
    autoplay::OpenGame(*this, MiniGameTypes::DrawCircle);
    Step(2);
  }

  Vec2 At(float degrees, float radius = kRadius) const {
    return ScreenPosition(Get("CenterPoint")) + radius * UnitVector(degrees);
  }

  /// A point every five degrees, in either sense.
  Stroke Arc(float from, float to, float radius = kRadius) const {
    Stroke stroke;
    for (float turned = 0; turned <= std::abs(to - from); turned += 5) {
      stroke.push_back(At(from + std::copysign(turned, to - from), radius));
    }
    return stroke;
  }

  static Stroke Join(Stroke first, const Stroke& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
  }

  /// A closed stroke that scores about `percent`.
  Stroke Circle(float percent) const { return Join({At(10)}, Arc(15, 385, kRadius * (2 - percent / 100))); }

  static bool HasEnded() { return GameDataManager::GameData().GetHighScoreSavedEver(MiniGameTypes::DrawCircle); }
};

}  // namespace zv
