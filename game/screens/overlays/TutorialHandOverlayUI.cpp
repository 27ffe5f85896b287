/*
 * Moves a hand between two world positions projected onto the screen, once or in an endless loop,
 * while animator clips press and release it. DoHandMovement stops the running routine, places the
 * hand and starts either Glide alone or Repeat, which awaits a Glide for each pass. The handle in
 * _movement lets a new movement, HideHand or the closing of the overlay end the old one. A micro
 * game changes only the opacity, so the movement runs on unseen.
 */
#include "game/screens/overlays/TutorialHandOverlayUI.h"

#include <stdexcept>

#include "engine/core/Time.h"
#include "game/framework/microgame/MicroGameSystemManager.h"
#include "game/kit/Widgets.h"
#include "game/screens/ScreenParts.h"

namespace zv {
namespace {

constexpr float kHandSize = 240;
// A pivot in fractions of the picture: at a size of 240 the fingertip lies 98.4 from the left and
// 223.2 from the bottom. The press scales the picture about this point, so the tip stays on its
// target.
constexpr Vec2 kFingertip{0.41f, 0.93f};
constexpr float kPressedScale = 0.86f;
constexpr float kPoseTime = 0.2f;
constexpr float kDragPause = 1;

// The clip names serve as triggers. DoHandMovement passes the name of the action type and Repeat
// uses "Drag" and "DragEnd", so a renamed clip must be renamed there too.
void AddPoses(Animator& animator, GameObject& picture, GameObject& ring) {
  animator.AddClip("Free", kPoseTime).Scale(picture, {{0, 1}}).Scale(ring, {{0, 0}});
  animator.AddClip("Drag", kPoseTime)
      .Scale(picture, {{0, 1}, {kPoseTime, kPressedScale}})
      .Scale(ring, {{0, 0}, {kPoseTime, 1, Ease::OutBack}});
  animator.AddClip("DragEnd", kPoseTime)
      .Scale(picture, {{0, kPressedScale}, {kPoseTime, 1}})
      .Scale(ring, {{0, 1}, {kPoseTime, 0}});
  // The ring spreads while the finger is down and is gone at 0.55, which leaves a quarter of a
  // second of rest before the next tap.
  animator.AddClip("Click", 0.8f)
      .Scale(picture, {{0, 1}, {0.2f, kPressedScale}, {0.45f, 1}})
      .Scale(ring, {{0.1f, 0}, {0.3f, 1, Ease::OutBack}, {0.55f, 0}})
      .Loop();
}

}  // namespace

void TutorialHandOverlayUI::AddTo(GameObject& overlays) {
  GameObject& screen = AddScreen(overlays, "TutorialHandOverlay", theme::kOverlayOrder);
  GameObject& hand = ui::Node(screen, "Hand", Place::BottomLeft({0, 0}, {0, 0}));
  GameObject& ring = kit::Card(hand, "Ring", Place::Center(Vec2(130)), kSky).SetCircle().SetOutline(12).Object();
  const Place place{.size = Vec2(kHandSize), .pivot = kFingertip};
  auto& animator = hand.Add<Animator>();
  AddPoses(animator, kit::Picture(hand, "Picture", place, "ui/hand").Object(), ring);
  screen.Add<TutorialHandOverlayUI>(animator);
}

TutorialHandOverlayUI::TutorialHandOverlayUI(Animator& handAnimator)
    : OverlayUI(OverlayTypes::TutorialHandOverlayUI),
      IPlixScripts(Object(), Object()),
      _handAnimator(handAnimator),
      _hand(handAnimator.Object()) {}

void TutorialHandOverlayUI::OnInitialize() {
  Disable();
  // A micro game lies over what the hand points at.
  MicroGameSystemManager::MicroGameStarted->Add(this, [this] { _hand.SetOpacity(0); });
  MicroGameSystemManager::MicroGameFinished->Add(this, [this] { _hand.SetOpacity(1); });
}

void TutorialHandOverlayUI::DoHandMovement(const HandMovementData& data) {
  _movement.Stop();
  _hand.SetActive(true);
  _handAnimator.SetTrigger(ToString(data.HandActionType));
  const Vec2 from = data.RenderingCam->WorldToScreen(data.StartWorldPos);
  const Vec2 to = data.RenderingCam->WorldToScreen(data.EndWorldPos);
  _hand.SetLocalPosition({from, 0});

  if (data.LoopType == LoopTypes::None) {
    _movement = Routine::Start(*this, Glide(from, to, data.Time));
  } else if (data.LoopType == LoopTypes::Normal || data.LoopType == LoopTypes::PingPong) {
    _movement = Routine::Start(*this, Repeat(data, from, to));
  } else {
    throw std::out_of_range("The tutorial hand has no such loop type");
  }
}

void TutorialHandOverlayUI::HideHand() {
  _movement.Stop();
  _hand.SetActive(false);
}

// Takes the data by value, because the coroutine runs on after the caller's reference may have
// ended. It never returns by itself. A drag with a Time of 2 takes 1 + 2 + 1 = 4 seconds a pass.
Routine TutorialHandOverlayUI::Repeat(HandMovementData data, Vec2 from, Vec2 to) {
  const bool isDrag = data.HandActionType == HandActionTypes::Drag;
  while (true) {
    if (isDrag) {
      _hand.SetLocalPosition({from, 0});
      _handAnimator.SetTrigger("Drag");
      co_await Wait::Seconds(kDragPause);
    }
    co_await Glide(from, to, data.Time);
    if (isDrag) {
      _handAnimator.SetTrigger("DragEnd");
      co_await Wait::Seconds(kDragPause);
    }
    if (data.LoopType == LoopTypes::PingPong) std::swap(from, to);
  }
}

// Takes at least a frame, so that a loop of movements without a duration cannot hang.
Routine TutorialHandOverlayUI::Glide(Vec2 from, Vec2 to, float seconds) {
  // With 0.5 seconds and frames of 0.2, the hand stands at 40%, at 80% and then exactly on the
  // target. The comparison before the division also keeps a duration of zero from dividing.
  float elapsed = 0;
  do {
    co_await Wait::NextFrame();
    elapsed += Time::Delta();
    _hand.SetLocalPosition({elapsed < seconds ? glm::mix(from, to, elapsed / seconds) : to, 0});
  } while (elapsed < seconds);
}

}  // namespace zv
