/*
 * Builds and animates one target with its star marker. Init starts a growth tween whose completion
 * counts as a miss, while a press on the target or its marker goes through OnClick to the
 * controller and then closes the target. The main button's interactable state doubles as the
 * record of whether the target is still in play. The marker begins inside the target, may move out
 * to the target's parent, and returns on closing.
 */
#include "game/minigames/target_hitter/TargetHitter_Target.h"

#include "engine/animation/Tween.h"
#include "engine/core/Random.h"
#include "engine/ui/Rect.h"
#include "game/kit/Widgets.h"
#include "game/minigames/target_hitter/TargetHitter_Controller.h"

namespace zv::target_hitter {
namespace {

constexpr float kJokerShowTime = 1;
constexpr int kJokerOneIn = 5;

/// A golden star that turns and glints while it waits to be pressed.
Button& AddJoker(GameObject& target, Animator*& animator) {
  GameObject& joker = ui::Node(target, "Joker", Place::Center(Vec2(TargetHitter_Target::kSize)));
  GameObject& glow = kit::Picture(joker, "Glow", Place::Fill(-30), "target_hitter/glow").Object();
  GameObject& star = kit::Picture(joker, "Star", Place::Fill(20), "target_hitter/star").Object();
  animator = &joker.Add<Animator>();
  // The glow ends at the scale it began with and the star makes one full turn, so the loop repeats
  // without a jump.
  animator->AddClip("Twinkle", 1.6f)
      .Turn(star, {{0, 0}, {1.6f, -360, Ease::Linear}})
      .Scale(glow, {{0, 0.85f}, {0.8f, 1.15f}, {1.6f, 0.85f}})
      .Loop();
  animator->SetDefaultClip("Twinkle");
  animator->SetEnabled(false);
  joker.SetActive(false);
  return joker.Add<Button>().TakePressesAtOnce();
}

}  // namespace

TargetHitter_Target& TargetHitter_Target::AddTo(GameObject& parent, Vec2 at, TargetHitter_Controller& controller) {
  GameObject& object = ui::Node(parent, "Target", Place::Center(at, Vec2(kSize)));
  kit::Picture(object, "Face", Place::Fill(), "target_hitter/target");
  Button& button = object.Add<Button>().TakePressesAtOnce();
  Animator* jokerAnimator = nullptr;
  Button& joker = AddJoker(object, jokerAnimator);
  auto& target = object.Add<TargetHitter_Target>(controller, button, joker, *jokerAnimator);
  button.Clicked.Add(&target, &TargetHitter_Target::OnClick);
  joker.Clicked.Add(&target, &TargetHitter_Target::OnClick);
  return target;
}

void TargetHitter_Target::Init() {
  GameObject& object = Object();
  object.SetLocalScale(0);
  if (_controller.JokerActivated() && Random::Int(0, kJokerOneIn) == 0) ShowJoker();
  Tween::Scale(object, 1, kGrowTime).SetEase(Ease::OutSine).OnComplete([this] { Miss(); });
}

void TargetHitter_Target::ShowJoker() {
  GameObject& joker = _joker->Object();
  joker.SetActive(true);
  joker.SetLocalScale(0);
  // After 1 s of the 3 s growth the sine ease has the target at about sin(30°) = 0.5, so the
  // marker leaves it at about 0.75 * 0.5 = 0.375 of its full size.
  Tween::Scale(joker, kJokerScale, kJokerShowTime).SetEase(Ease::OutBack).OnComplete([this] { Acivate(); });
}

// Out of the target, the marker keeps its place and size while the target grows.
void TargetHitter_Target::Acivate() {
  _joker->Object().SetParent(*Object().Parent());
  _jokerAnimator.SetEnabled(true);
}

void TargetHitter_Target::OnClick() {
  // A target that is closing, and its marker with it, has been hit already.
  if (!_button.IsInteractable()) return;
  _controller.CorrectTap(*this);
  Close();
}

void TargetHitter_Target::Miss() {
  // The controller reads the target's position, so it is told before the object is destroyed.
  _controller.TargetMiss(*this);
  Object().Destroy();
}

void TargetHitter_Target::Close() {
  GameObject& object = Object();
  // Without this the growth could still complete and report a miss for a target already hit.
  Tween::Cancel(object);
  _button.SetInteractable(false);
  _joker->SetInteractable(false);
  _jokerAnimator.SetEnabled(false);
  // Stops a marker that is still appearing, whose completion would move it out of the target
  // again.
  Tween::Cancel(_joker->Object());
  // Back inside, the marker shrinks and goes with the target.
  _joker->Object().SetParent(object);
  Tween::Scale(object, 0, kCloseTime).SetEase(Ease::InBack).OnComplete([&object] { object.Destroy(); });
}

void TargetHitter_Target::OnDestroy() {
  // The marker may have left the target, but never outlives it.
  if (_joker && _joker->Object().Parent() != &Object()) _joker->Object().Destroy();
}

}  // namespace zv::target_hitter
