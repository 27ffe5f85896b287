/*
 * Creates bombs at the spawner's beat and lists them in order of creation. A bomb takes its fall
 * time when it is made, so a change of pace leaves those already falling as they are.
 */
#include "game/minigames/air_catch/AirCatch_TargetController.h"

#include "engine/core/Random.h"
#include "engine/ui/Rect.h"
#include "game/minigames/air_catch/AirCatch_Controller.h"

namespace zv::air_catch {

void AirCatch_TargetController::OnCreate() {
  _spawner = &Object().Add<kit::Spawner>(_timeBetweenTargets, [this] { NewTarget(); });
  _spawner->Beat.Add(this, [this] {
    if (!_controller->GameStarted()) return;
    _timeBetweenTargets.Tighten();
    _moveTime.Tighten();
  });
}

void AirCatch_TargetController::Init(AirCatch_Controller& controller) {
  // Set before the spawner starts, as both of its callbacks use the pointer unchecked.
  _controller = &controller;
  _spawner->SpawnNowAndRepeat();
}

// Adds to the pace reached rather than resetting it: a wait of 0.5 s becomes 1 s.
void AirCatch_TargetController::GameContinue() {
  _moveTime.seconds += 1;
  _timeBetweenTargets.seconds += 0.5f;
}

void AirCatch_TargetController::NewTarget() {
  AirCatch_Target& bomb = AirCatch_Target::AddTo(_targetParent, RandomPosition(), *this, *_controller);
  Targets.push_back(&bomb);
  bomb.Init(Area().min.y, _moveTime.seconds);
}

Vec2 AirCatch_TargetController::RandomPosition() const {
  const Bounds2D area = Area();
  // An area from -400 to 400 gives x from -300 to 300. The start, 100 above the top, hides a bomb
  // of half size 95.
  return {Random::Real(area.min.x + kRadius, area.max.x - kRadius), area.max.y + kRadius};
}

// The corners of the drop area, in its own units, as the screen's shape has made it.
Bounds2D AirCatch_TargetController::Area() const { return ui::RectOf(_targetParent).Bounds(); }

}  // namespace zv::air_catch
