/*
 * Builds a bomb and carries it through its life. The fall is a tween that ends in a miss, and a
 * press ends it earlier in a defuse; both report to the controller and then close the bomb.
 * Closing turns the button off, which also marks the bomb as closing, so that a late press or
 * bullet does nothing. The blast of a counted miss hangs from the parent, and so outlasts the
 * bomb.
 */
#include "game/minigames/air_catch/AirCatch_Target.h"

#include "engine/animation/Tween.h"
#include "engine/core/Random.h"
#include "engine/ui/Rect.h"
#include "game/framework/feedback/SoundManager.h"
#include "game/framework/feedback/VibrationManager.h"
#include "game/kit/Effects.h"
#include "game/kit/Widgets.h"
#include "game/minigames/air_catch/AirCatch_Controller.h"

namespace zv::air_catch {
namespace {

constexpr float kExplosionDelay = 0.25f;
constexpr float kExplosionTime = 1;

/// The fuse sputters while the bomb falls, goes out when it is defused, and the bomb swells before it blows.
Animator& Animate(GameObject& bomb, GameObject& body, GameObject& spark) {
  auto& animator = bomb.Add<Animator>();
  animator.AddClip("Fuse", 0.24f)
      .Scale(spark, {{0, 0.8f}, {0.08f, 1.25f}, {0.16f, 0.9f}, {0.24f, 0.8f}})
      .Turn(body, {{0, -6}, {0.12f, 6}, {0.24f, -6}})
      .Loop();
  // Holds the body at 0 degrees, which ends the fuse clip's rocking of 6 degrees to either side.
  animator.AddClip("Bomb_Deactivate", 0.2f)
      .Scale(spark, {{0, 1}, {0.2f, 0, Ease::InBack}})
      .Turn(body, {{0, 0}, {0.2f, 0}})
      .On("Bomb_Deactivate");
  // Swells the body rather than the whole bomb, whose own scale is shrunk by Close at the same
  // time.
  animator.AddClip("Bomb_Explode", kExplosionDelay)
      .Scale(body, {{0, 1}, {kExplosionDelay, 1.4f, Ease::InQuad}})
      .On("Bomb_Explode");
  animator.SetDefaultClip("Fuse");
  return animator;
}

}  // namespace

AirCatch_Target& AirCatch_Target::AddTo(GameObject& parent, Vec2 at, AirCatch_TargetController& targetController,
                                        AirCatch_Controller& controller) {
  GameObject& bomb = ui::Node(parent, "Bomb", Place::Center(at, Vec2(kSize)));
  GameObject& body = kit::Picture(bomb, "Body", Place::Fill(), "air_catch/bomb").Object();
  GameObject& spark = kit::Picture(body, "Spark", Place::Center({52, 66}, {96, 96}), "air_catch/spark").Object();
  Button& button = bomb.Add<Button>().TakePressesAtOnce();
  auto& target = bomb.Add<AirCatch_Target>(targetController, controller, button, Animate(bomb, body, spark));
  button.Clicked.Add(&target, &AirCatch_Target::OnClick);
  return target;
}

void AirCatch_Target::Init(float bottom, float moveTime) {
  Tween::MoveLocalY(Object(), bottom, moveTime).OnComplete([this] { Miss(); });
}

void AirCatch_Target::OnClick() {
  // A bomb that is closing has been defused or has landed, and after a counted landing nothing scores.
  if (IsClosing() || _controller.IsOver()) return;
  VibrationManager::Vibrate(HapticKind::Success);
  const SoundTypes sound = Random::Value() < 0.5f ? SoundTypes::AirCatch_Score : SoundTypes::AirCatch_Score2;
  SoundManager::PlayOneShotWithRandomPitch(sound, 0.8f, 1.2f);
  GameObject& parent = _targetController.TargetParent();
  const Vec3 at = Object().LocalPosition();
  kit::Burst(parent, at, kSky, 150, 10);
  kit::Ripple(parent, at, kWhite, 140);
  _animator.SetTrigger("Bomb_Deactivate");
  _controller.CorrectTap(*this);
  Close();
}

// During the warm-up the controller ignores the miss, and the bomb just shrinks away.
void AirCatch_Target::Miss() {
  _controller.TargetMiss(*this);
  Close();
}

void AirCatch_Target::Close() {
  // Leaves the list before the shrinking starts, so that the turret takes the next bomb as its
  // front.
  std::erase(_targetController.Targets, this);
  GameObject& bomb = Object();
  // Stops the fall, which could otherwise still end in a miss during the shrinking. It has to come
  // before the scale tween, which runs on the same object.
  Tween::Cancel(bomb);
  _button.SetInteractable(false);
  Tween::Scale(bomb, 0, kCloseTime).SetEase(Ease::InBack).OnComplete([&bomb] { bomb.Destroy(); });
}

void AirCatch_Target::Explode() {
  _animator.SetTrigger("Bomb_Explode");
  SoundManager::PlayOneShot(SoundTypes::AirCatch_Ending);
  GameObject& parent = _targetController.TargetParent();
  const Vec3 at = Object().LocalPosition();
  GameObject& blast = kit::Picture(parent, "Explosion", Place::Center(at, {420, 420}), "air_catch/explosion").Object();
  blast.SetActive(false);
  // The timer sits on the blast because Close, which follows at once, cancels the bomb's tweens.
  // The delay matches the length of the swelling clip.
  Tween::DelayedCall(blast, kExplosionDelay, [&blast, &parent, at] {
    blast.SetLocalScale(0.3f);
    blast.SetActive(true);
    Tween::Scale(blast, 1, 0.3f).SetEase(Ease::OutBack);
    // The fade waits 1 - 0.4 = 0.6 s, so the blast is gone 1 s after it shows.
    Tween::Fade(blast, 0, 0.4f).SetDelay(kExplosionTime - 0.4f).OnComplete([&blast] { blast.Destroy(); });
    kit::Burst(parent, at, kAmber, 320, 18);
    kit::Burst(parent, at, kCoral, 240, 12);
  });
}

}  // namespace zv::air_catch
