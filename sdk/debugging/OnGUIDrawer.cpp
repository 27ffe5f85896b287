/*
 * Keeps the overlays in one map by identifier, and calls an overlay's action on each
 * immediate-mode pass while its object is active.
 */
#include "sdk/debugging/OnGUIDrawer.h"

#include <map>

#include "engine/core/AppLocal.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Immediate.h"
#include "sdk/core/TembrixSDK.h"

namespace zv::sdk {
namespace {

AppLocal<std::map<std::string, Ref<OnGUIDrawer>, std::less<>>> drawers;

}  // namespace

OnGUIDrawer* OnGUIDrawer::Open(const std::string& identifier) {
  if (Find(identifier)) {
    TembrixSDK::LogError("Debugging", "OnGuiDrawer already Instantiated! " + identifier);
    return nullptr;
  }
  OnGUIDrawer& drawer = Scene::Root().AddChild("~OnGUIDrawer#" + identifier).Add<OnGUIDrawer>();
  drawer._identifier = identifier;
  (*drawers)[identifier] = drawer;
  return &drawer;
}

OnGUIDrawer* OnGUIDrawer::Find(const std::string& identifier) {
  const auto found = drawers->find(identifier);
  return found == drawers->end() ? nullptr : found->second.Get();
}

void OnGUIDrawer::Destroy() {
  // Stops the drawing at once, since the pass callback checks that the object is active.
  Object().SetActive(false);
  Object().Destroy();
}

void OnGUIDrawer::OnCreate() {
  Immediate::Pass().Add(this, [this](Immediate& gui) {
    if (_onGUIAction && Object().IsActiveInScene()) _onGUIAction(gui);
  });
}

void OnGUIDrawer::OnDestroy() {
  const auto found = drawers->find(_identifier);
  // Erases only an entry that still points at this drawer, so one that ends late cannot take away
  // a newer holder of the same identifier.
  if (found != drawers->end() && found->second.Get() == this) drawers->erase(found);
}

}  // namespace zv::sdk
