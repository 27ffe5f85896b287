#pragma once

#include "engine/animation/Tween.h"
#include "engine/ui/Button.h"

namespace zv {

/// The joker key during play, with the pointer that introduces it once.
class JokerButton : public Component {
 public:
  Event<> OnClicked;

  JokerButton(Button& button, GameObject& tutorialPointer);

  /// Shows the key if the game takes jokers, and there are jokers at all.
  void Initialize(bool isUsingJokers);
  void Close();

 private:
  void Open();
  void OnClickedToButton();

  GameObject& _key;
  GameObject& _tutorialPointer;
  Tween _tutorialWait;
};

}  // namespace zv
