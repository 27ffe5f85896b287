#pragma once

#include "engine/scene/GameObject.h"

namespace zv {

/// For a component that is shown and hidden through two other objects instead of its own: the main object, which holds
/// what is seen, and its own object's parent, which must therefore be a wrapper that it shares with nothing else.
///
///     Toast::Toast(GameObject& card) : OverlayUI(OverlayTypes::FeedBackOverlay), IPlixScripts(Object(), card) {}
class IPlixScripts {
 public:
  GameObject& ParentGameObject() const { return *_ownObject.Parent(); }
  GameObject& MainGameObject() const { return *_mainObject; }

  virtual void Enable() { SetShown(true); }
  virtual void Disable() { SetShown(false); }

 protected:
  IPlixScripts(GameObject& ownObject, GameObject& mainObject) : _ownObject(ownObject), _mainObject(mainObject) {}
  ~IPlixScripts() = default;

 private:
  void SetShown(bool isShown) const {
    MainGameObject().SetActive(isShown);
    ParentGameObject().SetActive(isShown);
  }

  GameObject& _ownObject;
  Ref<GameObject> _mainObject;
};

}  // namespace zv
