/*
 * On creation, finds the micro game below the given object, fits a 2D one into the canvas and
 * activates it on the host.
 */
#include "game/framework/microgame/MicroGameManipulator.h"

#include "game/framework/UIManager.h"
#include "game/framework/microgame/MicroGameManager.h"
#include "game/framework/minigame/SceneLighting.h"

namespace zv {

void MicroGameManipulator::OnCreate() {
  MicroGameManager& manager = *Ref(_microManagerObject.GetInChildren<MicroGameManager>());
  // Has to come before the activation, which applies the micro game's own lighting if it is a
  // scene.
  SceneLighting::CaptureDefaults();
  if (manager.Is2DGame()) {
    manager.Root().SetParent(_2dCanvas, false);
    UIManager::StretchtRectTransform(manager.Root());
  }
  manager.ActivateMicroGame(_host);
}

}  // namespace zv
