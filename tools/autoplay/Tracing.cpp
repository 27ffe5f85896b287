/*
 * Turns the dots of a figure into a finger stroke, one point a frame. IntendedWay lays out a
 * closed path with cut corners, and TraceFigure walks it at even steps, adding a smooth wobble.
 */
#include "tools/autoplay/Tracing.h"

namespace zv::autoplay {
namespace {

constexpr float kShortestSwing = 220;
constexpr float kLongestSwing = 520;

/// The corners of the way that the hand means to go. Each dot is cut off square to the line that halves its angle.
std::vector<Vec2> IntendedWay(const std::vector<Vec2>& dots, const Tracing& tracing) {
  const int count = static_cast<int>(dots.size());
  // Wraps round both ways: with 5 dots, index -1 is dot 4.
  const auto dot = [&](int index) { return dots[(index % count + count) % count]; };
  const int sense = tracing.isReversed ? -1 : 1;
  // The dot just behind the hand: a start of 1.5 leaves dot 1 going forward, dot 2 in reverse.
  const int before = static_cast<int>(tracing.isReversed ? std::ceil(tracing.start) : std::floor(tracing.start));
  const float along = std::abs(tracing.start - static_cast<float>(before));

  std::vector<Vec2> way{Lerp(dot(before), dot(before + sense), along)};
  // A start on a dot leaves that dot's own corner uncut, hence one corner fewer.
  for (int i = 1; i <= (along > 0 ? count : count - 1); ++i) {
    const int corner = before + i * sense;
    const Vec2 back = Normalized(dot(corner - sense) - dot(corner));
    const Vec2 onward = Normalized(dot(corner + sense) - dot(corner));
    // The cut is measured along the halving line, so the way along the edge is longer: 10 at a
    // right angle gives about 14.1.
    const float early = tracing.cornerCut / glm::dot(back, Normalized(back + onward));
    way.insert(way.end(), {dot(corner) + back * early, dot(corner) + onward * early});
  }
  way.push_back(way.front());
  return way;
}

}  // namespace

std::vector<Vec2> FigureOnScreen(const Harness& harness) {
  std::vector<Vec2> dots;
  while (const GameObject* dot = harness.Find("Dot" + std::to_string(dots.size()))) {
    dots.push_back(harness.ScreenPosition(*dot));
  }
  return dots;
}

std::vector<Vec2> TraceFigure(const std::vector<Vec2>& dots, const Tracing& tracing, RandomStream& dice) {
  const std::vector<Vec2> way = IntendedWay(dots, tracing);
  const Vec2 phase{dice.Real(0, 2 * kPi), dice.Real(0, 2 * kPi)};
  const Vec2 swing{dice.Real(kShortestSwing, kLongestSwing), dice.Real(kShortestSwing, kLongestSwing)};
  const auto wobbleAt = [&](float length) { return tracing.wobble * glm::sin(phase + 2 * kPi * length / swing); };

  std::vector<Vec2> stroke;
  float travelled = 0;
  float legStart = 0;
  for (size_t i = 1; i < way.size(); ++i) {
    const float legLength = glm::distance(way[i - 1], way[i]);
    // The remainder carries over to the next leg: at speed 20, a leg of 50 gets points at 0, 20
    // and 40, and the next starts 10 in. A leg of no length, as with no corner cut, is skipped
    // before the division. Speed must be above zero.
    for (; travelled < legStart + legLength; travelled += tracing.speed) {
      stroke.push_back(Lerp(way[i - 1], way[i], (travelled - legStart) / legLength) + wobbleAt(travelled));
    }
    legStart += legLength;
  }
  stroke.push_back(way.back() + wobbleAt(legStart));
  return stroke;
}

}  // namespace zv::autoplay
