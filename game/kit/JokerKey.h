#pragma once

#include <optional>

#include "engine/ui/style/Key.h"

namespace zv::kit {

/// The round key with the bulb. Its badge shows how many jokers the player has, or a video icon when there are none,
/// and follows the saved count by itself.
///
///     JokerKey::AddTo(content, CornerPlace(Corner::TopLeft)).GetKey().Clicked.Add(...);
class JokerKey : public Component {
 public:
  /// Adds the key to `parent`, as "JokerButton".
  static JokerKey& AddTo(GameObject& parent, const Place& place);

  explicit JokerKey(Key& key);

  Key& GetKey() const { return _key; }
  /// Shows the saved count now; it would in the next frame anyway.
  void UpdateJokerAmount();

 private:
  void OnEnable() override { UpdateJokerAmount(); }
  void OnLateUpdate() override { UpdateJokerAmount(); }

  Key& _key;
  GameObject& _badge;
  Text& _jokerAmountText;
  GameObject& _rewardedIcon;
  std::optional<int> _shownCount;
};

}  // namespace zv::kit
