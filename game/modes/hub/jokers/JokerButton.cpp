/*
 * Shows the joker key during play and, as long as the saved flag is unset, brings in the tutorial
 * pointer a second later. A press puts the pointer away before listeners hear of it.
 */
#include "game/modes/hub/jokers/JokerButton.h"

#include "game/framework/config/GameConfig.h"
#include "game/framework/data/Saved.h"
#include "game/kit/Motion.h"

namespace zv {
namespace {

constexpr SavedFlag kIsTutorialShown{"IsHintTutorialShown"};
constexpr float kTutorialDelay = 1;

}  // namespace

JokerButton::JokerButton(Button& button, GameObject& tutorialPointer)
    : _key(button.Object()), _tutorialPointer(tutorialPointer) {
  button.Clicked.Add(this, &JokerButton::OnClickedToButton);
}

void JokerButton::Initialize(bool isUsingJokers) { isUsingJokers&& GameConfig::HintButtonOn() ? Open() : Close(); }

void JokerButton::Open() {
  Object().SetActive(true);
  kit::PopIn(_key);
  if (kIsTutorialShown.Get()) return;
  _tutorialWait = Tween::DelayedCall(Object(), kTutorialDelay, [this] {
    kIsTutorialShown.Set(true);
    kit::PopIn(_tutorialPointer);
  });
}

void JokerButton::Close() {
  // The flag is saved only when the pointer appears, so a key closed within the first second
  // leaves the tutorial due for the next time.
  _tutorialWait.Cancel();
  Object().SetActive(false);
}

void JokerButton::OnClickedToButton() {
  kit::PopOut(_tutorialPointer);
  OnClicked.Raise();
}

}  // namespace zv
