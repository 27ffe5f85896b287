#include <stdexcept>

#include "game/framework/minigame/GameSwap.h"
#include "game/modes/menu/MainMenuManager.h"
#include "game/modes/versus/Rivals.h"
#include "tools/autoplay/Journey.h"

namespace zv::autoplay {

// The versus screen picks the game itself, so this goes round it.
void OpenVersus(Harness& hands, MiniGameTypes type) {
  const GameEntry* entry = Catalogue::Find(type);
  if (!entry || !entry->versus) throw std::runtime_error("this game has no versus copy");
  if (!menu::MainMenuManager::Instance) throw std::runtime_error("the main menu is not showing");
  versus::PickOpponentName();
  SwapGame(*menu::MainMenuManager::Instance, {.address = Catalogue::VersusAddressOf(type)});
  hands.Step();
}

}  // namespace zv::autoplay
