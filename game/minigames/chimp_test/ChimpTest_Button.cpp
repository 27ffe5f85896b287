/*
 * Runs one place of the grid from growing in, through showing and hiding its number, to shrinking
 * away. Tweens on the place's own object scale the whole button, while those on its label time the
 * number, so either can be cancelled without the other. Taps go from the key to the controller,
 * which decides what the button does next.
 */
#include "game/minigames/chimp_test/ChimpTest_Button.h"

#include "engine/core/TextFormat.h"
#include "game/kit/Motion.h"
#include "game/minigames/chimp_test/ChimpTest_Controller.h"

namespace zv::chimp_test {
namespace {

constexpr float kGrowTime = 0.2f;
constexpr float kNumberSize = 110;
constexpr float kShrunkNumber = 0.5f;
constexpr Color kFace = Color::Hex(0xF6F3EA);
constexpr Color kWarned = Color::Hex(0xFF7A70);

}  // namespace

ChimpTest_Button& ChimpTest_Button::AddTo(GameObject& grid, const Place& place, float waitTime) {
  Key& key = ui::AddKey(grid, "Place", place, kFace).SetRadius(34).SetLabel("", kNumberSize);
  key.Object().SetActive(false);
  auto& button = key.Object().Add<ChimpTest_Button>(key, waitTime);
  key.Clicked.Add(&button, &ChimpTest_Button::Clicked);
  return button;
}

// Orders count from 0 and numbers from 1, so order 0 shows as 1.
void ChimpTest_Button::Activate(int order) { Show(order + 1, true); }

void ChimpTest_Button::FirstActivation(int order) { Show(order + 1, false); }

void ChimpTest_Button::Show(int number, bool hidesNumber) {
  order = number;
  // Stops a Hide still running from the last wave, whose OnComplete would switch the place off
  // again after it grew in.
  Tween::Cancel(Object());
  Object().SetLocalScale(0);
  Object().SetActive(true);
  Tween::Scale(Object(), 1, kGrowTime).SetEase(Ease::OutBack);
  ShowNumber(hidesNumber);
}

void ChimpTest_Button::ActivateAgain() { ShowNumber(true); }

void ChimpTest_Button::ShowNumber(bool hidesNumber) {
  GameObject& number = _button.Label()->Object();
  // Drops an earlier countdown, so a joker used while the number is on show starts the wait over.
  Tween::Cancel(number);
  _button.SetInteractable(!hidesNumber);
  _button.SetLabel(FormatText("{0}", order), kNumberSize);
  number.SetLocalScale(1);
  if (!hidesNumber) return;
  Tween::Scale(number, kShrunkNumber, _waitTime).SetEase(Ease::InQuad);
  Tween::DelayedCall(number, _waitTime, [this] {
    _button.SetLabel("", kNumberSize);
    _button.SetInteractable(true);
    kit::Pulse(Object(), 1.06f, 0.08f);
  });
}

void ChimpTest_Button::ShowTruth() {
  // A countdown still running would blank the number and let the button take taps again.
  Tween::Cancel(_button.Label()->Object());
  _button.Label()->Object().SetLocalScale(1);
  _button.SetLabel(FormatText("{0}", order), kNumberSize);
  _button.SetInteractable(false);
}

void ChimpTest_Button::Hide() {
  Tween::Cancel(Object());
  Tween::Scale(Object(), 0, kGrowTime).SetEase(Ease::InBack).OnComplete([this] { Object().SetActive(false); });
}

void ChimpTest_Button::Warn() {
  _button.SetColor(kWarned);
  kit::Shake(Object(), 22);
}

void ChimpTest_Button::ResetAnimation() { _button.SetColor(kFace); }

void ChimpTest_Button::Clicked() {
  _controller->Clicked(*this);
  _button.SetInteractable(false);
}

}  // namespace zv::chimp_test
