/*
 * Hides the running game and plays another under a manipulator, then destroys that one's root and
 * shows the first again.
 */
#include "tools/drive/GameAlone.h"

#include <stdexcept>

#include "engine/animation/Tween.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "game/framework/catalogue/Catalogue.h"
#include "game/framework/minigame/Manipulator.h"
#include "game/framework/minigame/MiniGameManager.h"

namespace zv::drive {

void RunGameAlone(MiniGameTypes type) {
  const auto* list = Assets::Find<MiniGamesPrefabList>(MiniGamesPrefabList::kAddress);
  const auto* prefab = list ? Assets::Find<MiniGameTemplate>(list->Of(type)) : nullptr;
  if (!prefab) throw std::runtime_error("this game has no template");
  auto* host = Scene::Root().GetInChildren<MiniGameManager>();
  if (!host || !host->IsRunning()) throw std::runtime_error("no game is running");

  // Both lookups have succeeded by now, so a throw from them leaves the running game shown.
  host->Object().SetActive(false);
  Scene::Root().Build("Manipulator", [&](GameObject& root) {
    MiniGameManager& game = prefab->Instantiate(root);
    game.Object().SetActive(false);
    // Once the manipulator has removed the game, in the same frame.
    game.AfterDeactivateFinished.Add(host, [host, &root] {
      // The delayed call puts off destroying the root, which holds the game whose event is being
      // raised. It is tied to the host, which outlives that root.
      Tween::DelayedCall(host->Object(), 0, [host, &root] {
        root.Destroy();
        host->Object().SetActive(true);
      });
    });
    root.Add<Manipulator>(game, 0);
  });
}

}  // namespace zv::drive
