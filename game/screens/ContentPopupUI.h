#pragma once

#include "engine/assets/Template.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "game/framework/UIManager.h"
#include "game/screens/PopupUI.h"

namespace zv {

/// A popup that makes its content afresh from `Prefab` at each opening and destroys it once closed, so that every
/// opening starts from a clean board and a test or a level can swap the content in between.
template <class Content>
class ContentPopupUI : public PopupUI {
 public:
  /// The content of the next opening.
  Template<Content> Prefab;

 protected:
  ContentPopupUI(PopupTypes type, Template<Content> prefab) : PopupUI(type), Prefab(std::move(prefab)) {}

  void OnInitialize() override { Object().SetActive(false); }

  /// Makes this opening's content, shown and stretched over the popup.
  Content& MakeContent() {
    Content& content = Prefab.Instantiate(Object());
    _currentPopupObject = content;
    content.Enable();
    UIManager::StretchtRectTransform(content.ParentGameObject());
    UIManager::StretchtRectTransform(content.MainGameObject());
    return content;
  }

  void DestroyContent() {
    if (_currentPopupObject) _currentPopupObject->ParentGameObject().Destroy();
    _currentPopupObject = nullptr;
  }

  Ref<Content> _currentPopupObject;
};

}  // namespace zv
