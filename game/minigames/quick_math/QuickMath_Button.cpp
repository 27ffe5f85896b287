/*
 * Makes a card's expression, keeps its value and turns the card by scaling its face in height. A
 * click on the key is passed on as Selected with the card itself, and the controller judges it.
 * UpdateValue changes the content only; Open and Close change the face and whether presses are
 * taken.
 */
#include "game/minigames/quick_math/QuickMath_Button.h"

#include "engine/core/Random.h"
#include "game/kit/Motion.h"
#include "game/kit/Widgets.h"

namespace zv::quick_math {
namespace {

constexpr Color kCard = kChalk;
constexpr Color kHelpInk = Color::Hex(0x6A4FD8);
constexpr float kTextSize = 118;
constexpr float kFlipTime = 0.16f;

}  // namespace

QuickMath_Button& QuickMath_Button::AddTo(GameObject& parent, std::string name, const Place& place) {
  Key& key = ui::AddKey(parent, std::move(name), place, kCard).SetRadius(56);
  zv::Text& text =
      kit::Label(key.Face(), "Expression", Place::Fill(34), "", kTextSize, kInk).SetWrap(false).SetShrinkToFit(true);
  auto& button = key.Object().Add<QuickMath_Button>(key, text);
  key.SetInteractable(false);
  // A face of zero height is the state that Close ends in, so the first Open unfolds it like any
  // later one.
  key.Face().SetLocalScale({1, 0, 1});
  return button;
}

QuickMath_Button::QuickMath_Button(Key& key, zv::Text& text) : _key(key), _text(text) {
  _key.Clicked.Add(this, [this] { Selected.Raise(*this); });
}

void QuickMath_Button::UpdateValue(const QuickMath_Range& range) {
  // The upper bound is exclusive: the draw is 0 or 1, and 0 makes a product.
  _isMultiply = Random::Int(0, 2) == 0;
  int a = 0;
  int b = 0;
  if (_isMultiply) {
    a = Random::Int(range.min, range.max);
    b = Random::Int(range.min, range.max);
    _value = a * b;
    _currentMath = std::to_string(a) + " x " + std::to_string(b);
  } else {
    // At the start, 3 × 1 and 3 × 10 give operands from 3 to 29, hence sums from 6 to 58, while
    // products run from 1 to 81.
    const int lo = static_cast<int>(range.multiplier * static_cast<float>(range.min));
    const int hi = static_cast<int>(range.multiplier * static_cast<float>(range.max));
    a = Random::Int(lo, hi);
    b = Random::Int(lo, hi);
    _value = a + b;
    _currentMath = std::to_string(a) + " + " + std::to_string(b);
  }
  _text.SetText(_currentMath).SetColor(kInk);
}

void QuickMath_Button::Open() {
  _key.SetInteractable(true);
  _key.SetColor(kCard);
  // Stops a closing turn that may still be waiting or running, which would fold the face again.
  Tween::Cancel(_key.Face());
  Tween::Scale(_key.Face(), 1, kFlipTime).SetEase(Ease::OutBack);
}

void QuickMath_Button::Close() {
  _key.SetInteractable(false);
  Tween::Cancel(_key.Face());
  // The delay leaves the verdict in view. With the turn it takes 0.61 s, within the controller's
  // pause of 1 s, so the text changes unseen.
  Tween::Scale(_key.Face(), {1, 0, 1}, kFlipTime).SetEase(Ease::InQuad).SetDelay(0.45f);
}

void QuickMath_Button::ActivateJokerText() {
  // Built from the stored expression and not from the label, so a second call does not append the
  // value twice.
  _text.SetText(_currentMath + " = " + std::to_string(_value)).SetColor(kHelpInk);
}

void QuickMath_Button::ShowVerdict(bool isRight) {
  _key.SetColor(isRight ? kMint : kCoral);
  isRight ? kit::Pulse(Object(), 1.08f, 0.15f) : kit::Shake(Object(), 26);
}

}  // namespace zv::quick_math
