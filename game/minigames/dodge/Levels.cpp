#include "game/minigames/dodge/Levels.h"

#include "engine/scene/GameObject.h"

namespace zv::dodge {
namespace {

using Settings = Dodge_ObstacleController::Settings;

constexpr Vec2 kBar{2.6f, 0.55f};
constexpr Vec2 kColumn{0.55f, 2.6f};
constexpr float kGateThickness = 0.6f;
/// How far beyond the board's edge a block waits and ends, out of sight under the surround.
constexpr float kOffBoard = 0.15f;

/// Writes the levels one after another: each call adds an obstacle to the level begun last.
class LevelWriter {
 public:
  LevelWriter(GameObject& parent, const ObstacleMakers& make, Vec2 half) : _parent(parent), _make(make), _half(half) {}

  void Begin(int seconds) {
    Close();
    _level = &_parent.AddChild("Level" + std::to_string(_levels.size() + 1));
    _seconds = seconds;
  }

  void FromLeft(float y, float speed, float delay, Vec2 size = kBar) { Across(y, -1, speed, delay, size); }
  void FromRight(float y, float speed, float delay, Vec2 size = kBar) { Across(y, 1, speed, delay, size); }
  void FromTop(float x, float speed, float delay, Vec2 size = kColumn) { Along(x, 1, speed, delay, size); }
  void FromBottom(float x, float speed, float delay, Vec2 size = kColumn) { Along(x, -1, speed, delay, size); }

  /// A wall across the board, with a gap of `gap` about `gapX`, that comes down from the top or up from the bottom.
  void Gate(float gapX, float gap, bool fromTop, float speed, float delay) {
    const float left = gapX - gap / 2;
    const float right = gapX + gap / 2;
    const float side = fromTop ? 1 : -1;
    if (left > -_half.x) Along((left - _half.x) / 2, side, speed, delay, {left + _half.x, kGateThickness});
    if (right < _half.x) Along((right + _half.x) / 2, side, speed, delay, {_half.x - right, kGateThickness});
  }

  void Chaser(Vec2 at, float force, float delay) {
    _obstacles.push_back(
        &_make.chaser(*_level, at, {.isHoming = true, .startDelayInSeconds = delay, .homingSpeed = force}));
  }

  void Area(Vec2 centre, int across, int down, float fillTime, float stay, float delay) {
    Settings area{.isStatic = true, .startDelayInSeconds = delay, .startingLocation = centre};
    area.size = {across, down};
    area.fillTime = fillTime;
    area.stayOnDuration = stay;
    _obstacles.push_back(&_make.area(*_level, area));
  }

  std::vector<Dodge_LevelBase*> Finish() {
    Close();
    return std::move(_levels);
  }

 private:
  /// Along x, from the side `from` (-1 left, 1 right) to the other.
  void Across(float y, float from, float speed, float delay, Vec2 size) {
    const float edge = _half.x + size.x / 2 + kOffBoard;
    _obstacles.push_back(&_make.block(*_level, {from * edge, y}, size,
                                      {.isMovingStraight = true,
                                       .startDelayInSeconds = delay,
                                       .direction = Direction::Horizontal,
                                       .moveStraightMoveLocation = -from * edge,
                                       .moveStraightMoveSpeed = speed}));
  }

  /// Along y, from the side `from` (1 top, -1 bottom) to the other.
  void Along(float x, float from, float speed, float delay, Vec2 size) {
    const float edge = _half.y + size.y / 2 + kOffBoard;
    _obstacles.push_back(&_make.block(*_level, {x, from * edge}, size,
                                      {.isMovingStraight = true,
                                       .startDelayInSeconds = delay,
                                       .direction = Direction::Vertical,
                                       .moveStraightMoveLocation = -from * edge,
                                       .moveStraightMoveSpeed = speed}));
  }

  void Close() {
    if (!_level) return;
    _levels.push_back(&_level->Add<Dodge_LevelBase>(_seconds, std::move(_obstacles)));
    _obstacles.clear();
    _level->SetActive(false);
    _level = nullptr;
  }

  GameObject& _parent;
  const ObstacleMakers& _make;
  Vec2 _half;
  GameObject* _level = nullptr;
  int _seconds = 0;
  std::vector<Dodge_ObstacleController*> _obstacles;
  std::vector<Dodge_LevelBase*> _levels;
};

}  // namespace

std::vector<Dodge_LevelBase*> BuildLevels(GameObject& parent, const ObstacleMakers& make, Vec2 half) {
  LevelWriter level(parent, make, half);

  // Bars that cross slowly, one lane at a time: the drag is learnt.
  level.Begin(4);
  level.FromLeft(2.5f, 3, 0.6f);
  level.FromRight(-2.5f, 3, 1.4f);
  level.FromLeft(0, 3, 2.4f);

  // Columns from above, then from below.
  level.Begin(4);
  level.FromTop(-2.4f, 3.5f, 0);
  level.FromTop(2.4f, 3.5f, 0.6f);
  level.FromBottom(0, 3.5f, 1.5f);

  // The first area: its frame says where not to be.
  level.Begin(5);
  level.Area({-1.5f, 2}, 6, 5, 2.2f, 2, 0);
  level.FromRight(-3.2f, 3.5f, 1.5f);

  // A gate to slip through, and a second whose gap is elsewhere.
  level.Begin(5);
  level.Gate(1.5f, 2.2f, true, 3, 0);
  level.Gate(-2, 2.2f, false, 3, 1.6f);

  // The first mine, which follows the ball until it meets a block or an area.
  level.Begin(6);
  level.Chaser({-4, 3.6f}, 3, 0.8f);
  level.Area({2, -2.5f}, 5, 5, 2, 2.5f, 0.5f);
  level.FromLeft(1, 4, 2.5f);
  level.FromRight(-1, 4, 3);

  // Crossfire from both sides.
  level.Begin(5);
  level.FromLeft(3.5f, 4.5f, 0);
  level.FromLeft(0.5f, 4.5f, 0.3f);
  level.FromLeft(-2.5f, 4.5f, 0.6f);
  level.FromRight(2, 4.5f, 1.4f);
  level.FromRight(-1, 4.5f, 1.7f);
  level.FromRight(-4, 4.5f, 2);

  // Two areas one after the other, with the safe corner changing.
  level.Begin(6);
  level.Area({-2, 2.5f}, 6, 6, 1.8f, 2.2f, 0);
  level.Area({2, -2.5f}, 6, 6, 1.8f, 2.2f, 1.4f);
  level.FromTop(0, 4, 2.6f, {0.55f, 3.2f});

  // Fast columns in a ripple across the board.
  level.Begin(4);
  level.FromTop(-3.4f, 5.5f, 0);
  level.FromTop(-1.2f, 5.5f, 0.35f);
  level.FromTop(1, 5.5f, 0.7f);
  level.FromTop(3.2f, 5.5f, 1.05f);
  level.FromBottom(-2.3f, 5, 1.8f);
  level.FromBottom(2.1f, 5, 2.2f);

  // Two mines from the top corners: lead them into each other, or into the bars.
  level.Begin(6);
  level.Chaser({-4, 4.6f}, 4.5f, 0.6f);
  level.Chaser({4, 4.6f}, 4.5f, 0.9f);
  level.FromLeft(-2, 4, 2.2f, {3.2f, 0.6f});
  level.FromRight(1.5f, 4, 3, {3.2f, 0.6f});

  // The big area: only its rim stays safe, and bars sweep along the rim.
  level.Begin(6);
  level.Area({0, 0}, 12, 12, 2.4f, 2, 0);
  level.FromLeft(4.8f, 3.5f, 1.6f, {2, 0.5f});
  level.FromRight(-4.8f, 3.5f, 1.9f, {2, 0.5f});

  // Quick gates, the gap jumping from side to side.
  level.Begin(5);
  level.Gate(-2.2f, 2, true, 4.5f, 0);
  level.Gate(2.2f, 2, true, 4.5f, 0.9f);
  level.Gate(0, 2, false, 4.5f, 1.8f);

  // Everything at once.
  level.Begin(6);
  level.Chaser({0, -4.6f}, 5, 0);
  level.Area({-2, 1}, 5, 8, 2, 2, 0.4f);
  level.FromRight(3.6f, 5, 1);
  level.FromTop(2.6f, 5, 1.5f);
  level.FromLeft(-4, 5, 2.2f);
  level.Area({2.2f, -2}, 4, 5, 1.6f, 1.8f, 2.6f);

  return level.Finish();
}

}  // namespace zv::dodge
