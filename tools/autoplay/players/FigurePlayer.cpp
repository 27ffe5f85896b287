#include "tools/autoplay/Player.h"
#include "tools/autoplay/Tracing.h"

namespace zv::autoplay {
namespace {

/// A hand sets out from any dot, wobbles a little and rounds the corners.
void TraceTheFigure(Player& player) {
  player.React();
  const std::vector<Vec2> dots = FigureOnScreen(player.Hands());
  if (dots.empty()) return;  // Not shown yet, or covered.
  RandomStream& dice = player.Dice();
  const float sloppiness = player.GetSkill().sloppiness;
  const Tracing tracing{.start = static_cast<float>(dice.Int(0, static_cast<int>(dots.size()))),
                        .isReversed = dice.Int(0, 2) == 0,
                        .wobble = dice.Real(8, 14) * sloppiness,
                        .cornerCut = dice.Real(5, 12) * sloppiness,
                        .speed = dice.Real(10, 16) * sloppiness};
  player.Hands().Drag(TraceFigure(dots, tracing, dice));
}

const Strategy kSquare(MiniGameTypes::DrawSquare, TraceTheFigure);
const Strategy kStar(MiniGameTypes::DrawStar, TraceTheFigure);
const Strategy kTriangle(MiniGameTypes::DrawTriangle, TraceTheFigure);

}  // namespace
}  // namespace zv::autoplay
