#pragma once

#include "engine/animation/Routine.h"
#include "engine/physics/Body.h"

namespace zv {
class Collider;
class ParticleSystem;
}  // namespace zv

namespace zv::dodge {

/// How a straight mover goes: along x or along y.
enum class Direction { Horizontal = 0, Vertical = 1 };

/// Makes a dot of a warning frame at a place under a parent: one unit across at scale 1, as the fill made of one is.
using DotMaker = std::function<GameObject&(GameObject& parent, Vec3 at)>;

/// One obstacle of a level: a block that sweeps straight across, a mine that chases the ball, or an area that a
/// growing dotted frame outlines before it fills and turns deadly for a while.
class Dodge_ObstacleController : public Component {
 public:
  /// What the level's author sets. The first type flag that is set decides what it does.
  struct Settings {
    bool isMovingStraight = false;
    bool isHoming = false;
    bool isStatic = false;
    float startDelayInSeconds = 0;
    // A straight mover: the world coordinate that it goes to, at this speed.
    Direction direction = Direction::Horizontal;
    float moveStraightMoveLocation = 0;
    float moveStraightMoveSpeed = 1;
    // A chaser: the force with which it pulls towards its target.
    float homingSpeed = 1;
    // A static area: dots across and down, its centre, and the seconds for the frame and for the fill.
    struct {
      int x = 0;
      int y = 0;
    } size;
    Vec2 startingLocation{0};
    float fillTime = 1;
    float stayOnDuration = 1;
  };

  /// What the scene gives it, by type: the body of a mover or a chaser (whose collider is on the same object), the
  /// chaser's sparks and quarry, and the area's parent and dots.
  struct Parts {
    Body2D* body = nullptr;
    Collider* collider = nullptr;
    GameObject* look = nullptr;
    ParticleSystem* particles = nullptr;
    const GameObject* targetTransform = nullptr;
    GameObject* staticParent = nullptr;
    DotMaker dotPrefab;
    DotMaker dotWithoutShadowPrefab;
  };

  /// A static area's frame is complete and its deadly fill has come.
  Event<GameObject& /*fill*/> Filled;
  /// A dot of the frame came.
  Event<GameObject& /*dot*/> DotPlaced;
  /// A chaser met something and bursts.
  Event<> Burst;

  /// Space between the dots of a frame, along x and y.
  static constexpr Vec2 kFixedDistanceBetweenDots{0.5f, 0.6f};
  /// The fill's scale for each step of dots beyond the frame's own.
  static constexpr Vec2 kFinalFillerSizePerDistance{0.565f, 0.347f};

  Dodge_ObstacleController(Settings settings, Parts parts);

  /// Puts it back as the level's author placed it and, after its delay, sets it going.
  void Initialize();
  /// Met the ball or another obstacle: a chaser bursts and goes, anything else is unaffected.
  void Crashed();
  /// Stops it and takes it out of play, as the end of its level does.
  void DestoryThis();

  const Settings& GetSettings() const { return _settings; }

 private:
  /// The frame of a static area comes in equal steps after its four corners.
  float StepTime() const;
  void OnPhysicsStep() override;
  void OnContact(Collider& other);
  void Begin();
  void StartMovingStraight();
  Routine StartStatic();
  void PlaceDot(Vec2 at, bool withShadow);

  Settings _settings;
  Parts _parts;
  Vec3 _startingPosition;
  bool _startMovementHoming = false;
  RoutineHandle _frame;
};

}  // namespace zv::dodge
