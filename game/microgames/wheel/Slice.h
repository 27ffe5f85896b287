#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "game/framework/minigame/RewardedObjectSettings.h"

namespace zv {
class Animator;
}

namespace zv::wheel {

/// One sixth of a wheel. When it wins, it leaves the wheel, shows itself and returns.
class Slice : public Component {
 public:
  /// The prize of a slice that holds an item in place of money.
  static constexpr int kItem = -1;

  Event<int /*prize*/> SliceGot;

  /// Its object must be in its place on the wheel.
  explicit Slice(int money);

  /// Raises SliceGot on the way, and calls `done` when it is back.
  virtual void OnSelected(std::function<void()> done);

 protected:
  /// Poses it between its place on the wheel, 0, and its place before the player, 1.
  void Present(float progress);
  void Award();

  int _money;

 private:
  Vec3 _beforePos;
  Quat _beforeRot;
};

/// The mega wheel's best slice, which wins with a flourish of its own and may hold an item.
class MainSlice : public Slice {
 public:
  /// `moneyView` is what an item replaces; the item goes into `itemHolder`.
  MainSlice(int money, GameObject& moneyView, GameObject& itemHolder);

  void SetRewObject(const RewardedObjectSettings::Model& model);
  void OnSelected(std::function<void()> done) override;

 private:
  GameObject& _moneyView;
  GameObject& _itemHolder;
  Animator& _animator;
};

}  // namespace zv::wheel
