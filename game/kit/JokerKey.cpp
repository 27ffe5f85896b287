/*
 * Compares the saved count with the one on the badge in every late update, and touches the widgets
 * only when they differ.
 */
#include "game/kit/JokerKey.h"

#include "game/framework/data/GameDataManager.h"
#include "game/kit/Motion.h"
#include "game/kit/Widgets.h"

namespace zv::kit {
namespace {

constexpr float kBadgeSize = 68;
constexpr float kBadgePop = 1.4f;

}  // namespace

JokerKey& JokerKey::AddTo(GameObject& parent, const Place& place) {
  Key& key = IconKey(parent, "JokerButton", place, "lightbulb", kAmber);
  return key.Object().Add<JokerKey>(key);
}

JokerKey::JokerKey(Key& key)
    : _key(key),
      _badge(Badge(key.Face(), kCoral, kBadgeSize)),
      _jokerAmountText(Label(_badge, "JokerAmount", Place::Fill({6, 0}), "", theme::kSmallText, kInk).SetWrap(false)),
      _rewardedIcon(Symbol(_badge, "RewardedIcon", Place::Fill(11), "videocam", kInk).Object()) {}

void JokerKey::UpdateJokerAmount() {
  const int count = GameDataManager::GameData().GetAvailableJokerCount();
  if (count == _shownCount) return;
  // Tests whether a count was shown before, not whether it was above 0: the first fill stays
  // still, while going from 0 to 1 pulses.
  if (_shownCount) Pulse(_badge, kBadgePop);
  _shownCount = count;
  _jokerAmountText.SetText(count > 0 ? std::to_string(count) : "");
  _rewardedIcon.SetActive(count <= 0);
  _badge.Get<Image>()->SetColor(count > 0 ? kCoral : kMint);
}

}  // namespace zv::kit
