/*
 * Answers a press on the menu's joker key: a player without jokers is offered a rewarded video,
 * and the reward adds one joker to the saved count.
 */
#include "game/modes/menu/home/JokerButtonMainMenu.h"

#include "game/framework/data/GameDataManager.h"
#include "game/framework/feedback/SoundManager.h"
#include "game/framework/minigame/MiniGameManager.h"
#include "game/kit/JokerKey.h"
#include "game/kit/Motion.h"

namespace zv::menu {

void JokerButtonMainMenu::AddTo(GameObject& parent, const Place& place) {
  Key& key = kit::JokerKey::AddTo(parent, place).GetKey();
  // The listener sits on the key's own object, so it and its offer last as long as the key.
  key.Clicked.Add(&key.Object().Add<JokerButtonMainMenu>(), &JokerButtonMainMenu::OnClickedToButton);
  kit::PopIn(key.Object());
}

void JokerButtonMainMenu::OnClickedToButton() {
  SoundManager::PlayOneShot(SoundTypes::ButtonPress);
  if (GameDataManager::GameData().GetAvailableJokerCount() > 0) return;
  _video.Show("JokerButtonMainMenu", [](bool rewarded) {
    if (!rewarded) return;
    MiniGameManager::SendInMiniGameAnalyticEvent("GD_KeyClicked",
                                                 {{"LevelTag", "MainMenu"}, {"IsRewardedWatch", true}});
    // The count is read afresh when the reward arrives, not carried over from the press. The
    // callback captures nothing and so does not depend on the button.
    GameDataClass& data = GameDataManager::GameData();
    data.SetAvailableJokerCount(data.GetAvailableJokerCount() + 1);
  });
}

}  // namespace zv::menu
