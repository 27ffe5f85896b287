/*
 * Hides the running game and plays a micro game on a canvas of its own under a manipulator, until
 * its Finished event destroys the root and shows the game again.
 */
#include "tools/drive/MicroGameAlone.h"

#include <stdexcept>

#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/framework/microgame/MicroGameCatalogue.h"
#include "game/framework/microgame/MicroGameManager.h"
#include "game/framework/microgame/MicroGameManipulator.h"
#include "game/framework/minigame/MiniGameManager.h"
#include "game/kit/Theme.h"

namespace zv::drive {

void RunMicroGameAlone(MicroGameTypes kind) {
  const auto* list = Assets::Find<MicroGamesPrefabList>(MicroGamesPrefabList::kAddress);
  const auto* prefab = list ? Assets::Find<MicroGameTemplate>(list->Of(kind)) : nullptr;
  if (!prefab) throw std::runtime_error("this micro game has no template");
  auto* host = Scene::Root().GetInChildren<MiniGameManager>();
  if (!host || !host->IsRunning()) throw std::runtime_error("no game is running");

  // Nothing is hidden until the template and a running host are found, so the errors above leave
  // the scene as it was.
  host->Object().SetActive(false);
  Scene::Root().Build("MicroGameManipulator", [&](GameObject& root) {
    MicroGameManager& microGame = prefab->Instantiate(root);
    // The instance is told its kind before the manipulator is added.
    microGame.MicroGameType = kind;
    microGame.Finished.Add(host, [host, &root] {
      root.Destroy();
      host->Object().SetActive(true);
    });
    root.Add<MicroGameManipulator>(root, *host, ui::CanvasNode(root, "Canvas", theme::kOverlayOrder));
  });
}

}  // namespace zv::drive
