/*
 * Swaps the running game for another game or micro game and brings it back when that one ends.
 * Both entry points look up the template, hide the host, and build a new root object that holds
 * the instance and its manipulator. A callback on the instance's end event then destroys that root
 * and shows the host again. The host is hidden and not destroyed, so it is the same object that
 * returns.
 */
#include "tools/drive/Alone.h"

#include <stdexcept>

#include "engine/animation/Tween.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/framework/catalogue/Catalogue.h"
#include "game/framework/microgame/MicroGameCatalogue.h"
#include "game/framework/microgame/MicroGameManager.h"
#include "game/framework/microgame/MicroGameManipulator.h"
#include "game/framework/minigame/Manipulator.h"
#include "game/framework/minigame/MiniGameManager.h"
#include "game/kit/Theme.h"

namespace zv::drive {
namespace {

template <class Prefab, class List, class Kind>
const Prefab& TemplateOf(Kind kind, const char* missing) {
  // A missing list and a missing prefab end in the same error, as the list is only asked for the
  // kind once it has been found.
  const auto* list = Assets::Find<List>(List::kAddress);
  const auto* prefab = list ? Assets::Find<Prefab>(list->Of(kind)) : nullptr;
  if (!prefab) throw std::runtime_error(missing);
  return *prefab;
}

/// The running game, hidden until `Restore` shows it again.
MiniGameManager& SetAsideRunningGame() {
  auto* host = Scene::Root().GetInChildren<MiniGameManager>();
  if (!host || !host->IsRunning()) throw std::runtime_error("no game is running");
  host->Object().SetActive(false);
  return *host;
}

void Restore(MiniGameManager& host, GameObject& alone) {
  alone.Destroy();
  host.Object().SetActive(true);
}

}  // namespace

void RunGameAlone(MiniGameTypes type) {
  const MiniGameTemplate& prefab = TemplateOf<MiniGameTemplate, MiniGamesPrefabList>(type, "this game has no template");
  // Comes after the template lookup, so that a type with no template throws while the running game
  // is still shown.
  MiniGameManager& host = SetAsideRunningGame();
  Scene::Root().Build("Manipulator", [&](GameObject& root) {
    MiniGameManager& game = prefab.Instantiate(root);
    // The game starts out inactive, before the manipulator is given it.
    game.Object().SetActive(false);
    // Once the manipulator has removed the game, in the same frame.
    game.AfterDeactivateFinished.Add(
        &host, [&host, &root] { Tween::DelayedCall(host.Object(), 0, [&host, &root] { Restore(host, root); }); });
    root.Add<Manipulator>(game, 0);
  });
}

void RunMicroGameAlone(MicroGameTypes kind) {
  const MicroGameTemplate& prefab =
      TemplateOf<MicroGameTemplate, MicroGamesPrefabList>(kind, "this micro game has no template");
  MiniGameManager& host = SetAsideRunningGame();
  Scene::Root().Build("MicroGameManipulator", [&](GameObject& root) {
    MicroGameManager& microGame = prefab.Instantiate(root);
    microGame.MicroGameType = kind;
    // Restores at once when the micro game finishes, with no delayed call as for a whole game.
    microGame.Finished.Add(&host, [&host, &root] { Restore(host, root); });
    root.Add<MicroGameManipulator>(root, host, ui::CanvasNode(root, "Canvas", theme::kOverlayOrder));
  });
}

}  // namespace zv::drive
