#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/assets/Template.h"
#include "game/screens/BaseUI.h"
#include "game/screens/IPlixScripts.h"

namespace zv {

/// The content of the level-complete popup, made afresh at each opening. As it is, a banner that says how the level
/// went and closes by itself once it has come in. Its animator has the clips "WithDelay" and "WithoutDelay", which
/// end in the event "OnEnableFinished", and "Close", which ends in "OnDisableFinished".
class LevelEndPopupVariantUI : public Component, public IPlixScripts {
 public:
  /// Its own object lies in `wrapper`, which holds nothing else.
  LevelEndPopupVariantUI(GameObject& mainObject, Animator& animator);

  /// Starts the opening animation, with the pause that the configuration asks for after a lost level.
  virtual void Initialize(const ScreenParameters& parameters);

 protected:
  virtual void OnAnimEventOccured(const std::string& key);
  /// Lets the registry close the popup that holds this.
  static void CloseThePopup();
  void StartOpening();

  Animator& _animator;
};

using LevelEndContent = Template<LevelEndPopupVariantUI>;

/// The result that came with the popup, or a lost level's when there was none.
const LevelResultParameters& ResultOf(const ScreenParameters& parameters);

}  // namespace zv
