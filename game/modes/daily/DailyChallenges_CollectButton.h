#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/style/Key.h"

namespace zv::daily {

/// The prize of a day whose stages are all passed: one joker, granted once a day however often it is pressed.
class DailyChallenges_CollectButton final : public Component {
 public:
  Event<> Clicked;

  /// Adds the key, as "CollectButton", hidden.
  static DailyChallenges_CollectButton& AddTo(GameObject& parent, const Place& place);

  DailyChallenges_CollectButton(Key& key, Animator& animator);

 private:
  void OnClick();
  void GivePrize();

  Key& _key;
  Animator& _animator;  ///< "Collect".
};

}  // namespace zv::daily
