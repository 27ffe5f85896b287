/*
 * Creates orbs at intervals, moves each down the lane with a tween and judges it when the tween
 * completes. A match tightens the pace, scores and notifies the wheel; a mismatch raises Failed,
 * through which the controller stops the spawning, and then finishes the score.
 */
#include "game/minigames/rotate_collect/RotateCollect_Spawner.h"

#include "engine/animation/Tween.h"
#include "engine/core/Random.h"
#include "engine/ui/Rect.h"
#include "game/framework/feedback/SoundManager.h"
#include "game/framework/feedback/VibrationManager.h"
#include "game/kit/Widgets.h"

namespace zv::rotate_collect {
namespace {

constexpr float kOrbSize = 130;

/// An orb of one colour, which swells and bursts as it closes.
RotateCollect_Object& AddOrb(GameObject& lane, bool isFirstColor) {
  // The lane has no size, so its centre is the origin from which orbs start.
  GameObject& orb = ui::Node(lane, "Orb", Place::Center(Vec2(kOrbSize)));
  GameObject& look =
      kit::Picture(orb, "Look", Place::Fill(), isFirstColor ? "rotate_collect/orb_mint" : "rotate_collect/orb_coral")
          .Object();
  auto& animator = orb.Add<Animator>();
  // Without tracks: the descent comes from the tweens in NewObject, and this clip only gives the
  // animator a state to rest in until Close.
  animator.AddClip("Falling", 1);
  animator.AddClip("Close", 0.22f)
      .Scale(look, {{0, 1}, {0.08f, 1.3f, Ease::OutQuad}, {0.22f, 0, Ease::InBack}})
      .On("Close");
  animator.SetDefaultClip("Falling");
  return orb.Add<RotateCollect_Object>(isFirstColor, animator);
}

}  // namespace

void RotateCollect_Spawner::OnCreate() {
  _spawner = &Object().Add<kit::Spawner>(_timeBetweenObjects, [this] { NewObject(); });
}

void RotateCollect_Spawner::StartGame() {
  _gameEnd = false;
  _spawner->SpawnAfterAWait();
}

void RotateCollect_Spawner::NewObject() {
  RotateCollect_Object& object = AddOrb(_objectsParent, Random::Int(0, 2) == 0);
  GameObject& orb = object.Object();
  const float moveTime = _moveTime.seconds;
  const auto arrive = [this, &object] { CheckRotation(object); };
  if (!_jokerClicked) {
    Tween::MoveLocal(orb, {_objectsLastPos, 0}, moveTime).OnComplete(arrive);
    return;
  }
  // The help: a stop a quarter of the way down, to see the colour coming.
  const float pause = 0.5f * _timeBetweenObjects.seconds;
  // The first quarter takes a quarter of the time, but the rest takes the full time after the
  // pause. At the opening pace that is 0.75 + 1.5 + 3 = 5.25 s instead of 3 s, with the stop at
  // -275 if the end is at -1100.
  Tween::MoveLocalY(orb, 0.25f * _objectsLastPos.y, 0.25f * moveTime)
      .SetEase(Ease::OutQuad)
      .OnComplete([this, &orb, moveTime, pause, arrive] {
        Tween::MoveLocal(orb, {_objectsLastPos, 0}, moveTime).SetDelay(pause).OnComplete(arrive);
      });
}

void RotateCollect_Spawner::CheckRotation(RotateCollect_Object& object) {
  // Comes before the end check, so that orbs still under way when the run ends burst and go as
  // well, without scoring.
  object.Close();
  if (_gameEnd) return;
  // Compares with the colour at this very moment, so a turn that is past half its time already
  // counts.
  if (object.isFirstColor != _circleParent.isColorFirst) {
    VibrationManager::Vibrate(HapticKind::Failure);
    // Set before Failed is raised, so that no orb arriving later can fail or score.
    _gameEnd = true;
    Failed.Raise(object.Object().LocalPosition());
    _score.Finish();
    return;
  }
  VibrationManager::Vibrate(HapticKind::Success);
  // Orbs already moving keep the time that they were created with; only later ones are faster.
  _moveTime.Tighten();
  _timeBetweenObjects.Tighten();
  _score.Add();
  SoundManager::PlayOneShot(SoundTypes::RotateCollect_Collect);
  _circleParent.Collect();
}

}  // namespace zv::rotate_collect
