/*
 * Collects its screens into one map per family, then opens and closes them by key. Panels and
 * popups have at most one active key each, overlays gather in a list, and transitions leave no
 * state here. Initialize has to run first, since it sets the instance and fills the maps. Opening
 * looks the screen up before it touches that state, so an unknown key throws with everything as it
 * was.
 */
#include "game/framework/UIManager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "engine/ui/Rect.h"
#include "game/input/Extensions.h"
#include "game/screens/IPlixScripts.h"

namespace zv {
namespace {

/// Files the screens of one family under their keys, and appends them to `all` in the order of the tree.
template <class Key, class Family>
void File(const GameObject& root, Key (Family::*keyOf)() const, std::map<Key, Ref<Family>>& screens,
          std::vector<BaseUI*>& all) {
  for (Family* screen : root.GetAllInChildren<Family>()) {
    const Key key = (screen->*keyOf)();
    // emplace leaves an existing entry alone and reports false, which is how a second screen with
    // the same key is caught.
    if (!screens.emplace(key, screen).second) {
      throw std::logic_error(fmt::format("Two screens have the key {}", ToString(key)));
    }
    all.push_back(screen);
  }
}

template <class Key, class Family>
Family& Filed(const std::map<Key, Ref<Family>>& screens, Key key) {
  const auto found = screens.find(key);
  if (found == screens.end()) throw std::out_of_range(fmt::format("No screen has the key {}", ToString(key)));
  return *found->second;
}

void Run(const UIManager::Action& action) {
  if (action) action();
}

}  // namespace

UIManager::UIManager(GameObject& overlaysParent, PanelTypes startPanel,
                     std::vector<TransitionParticleTypes> defaultTransitions)
    : _overlaysParent(overlaysParent), _startPanel(startPanel), _defaultTransitions(std::move(defaultTransitions)) {}

void UIManager::Initialize() {
  Instance = this;
  // A screen may use the registry as it initialises, so all are filed first.
  std::vector<BaseUI*> screens;
  // The filing order is also the order of initialising: panels, popups, overlays, then
  // transitions.
  File(Object(), &PanelUI::PanelType, _panels, screens);
  File(Object(), &PopupUI::PopupType, _popups, screens);
  File(Object(), &OverlayUI::OverlayType, _overlays, screens);
  File(Object(), &TransitionUI::TransitionType, _transitions, screens);
  for (BaseUI* screen : screens) screen->Initialize();
  ChangePanel(_startPanel);
}

PanelUI& UIManager::Panel(PanelTypes type) const { return Filed(_panels, type); }
OverlayUI& UIManager::Overlay(OverlayTypes type) const { return Filed(_overlays, type); }

void UIManager::ChangePanel(PanelTypes type, const Action& onComplete) {
  // Looked up before the old panel closes, so that an unknown key leaves the old one open.
  PanelUI& panel = Panel(type);
  if (_activePanelType) Panel(*_activePanelType).Close();
  _activePanelType = type;
  panel.Open();
  Run(onComplete);
}

void UIManager::OpenPanel(PanelTypes type, const Action& onComplete) {
  // The map is asked first because Panel throws for a key that was never filed.
  if (_panels.contains(type) && !Panel(type).Object().IsActiveInScene()) Panel(type).Open();
  Run(onComplete);
}

void UIManager::ClosePanel(PanelTypes type, const Action& onComplete) {
  if (_panels.contains(type) && Panel(type).Object().IsActiveInScene()) Panel(type).Close();
  Run(onComplete);
}

void UIManager::ChangeToPopup(PopupTypes type, const ScreenParameters& parameters, const Action& onComplete) {
  PopupUI& popup = Filed(_popups, type);
  CloseCurrentPopup();
  _activePopupType = type;
  popup.Open(parameters);
  Run(onComplete);
}

void UIManager::CloseCurrentPopup(const Action& onComplete) {
  if (!_activePopupType) return Run(onComplete);
  // Forgotten before it closes, since its closing may open the next popup.
  const PopupTypes type = *std::exchange(_activePopupType, std::nullopt);
  Filed(_popups, type).Close(onComplete);
}

void UIManager::ClosePopup(PopupTypes type, const Action& onComplete) {
  // Only this branch takes `onComplete`; with no popup open, or with another one, it does not run.
  if (_activePopupType == type) {
    CloseCurrentPopup(onComplete);
  } else if (_activePopupType) {
    Log::Error("There is a popup problem, please tell the developer: {} was to close, but {} is open", ToString(type),
               ToString(*_activePopupType));
  }
}

bool UIManager::IsOverlayOpen(OverlayTypes type) const {
  return std::find(_activeOverlayTypes.begin(), _activeOverlayTypes.end(), type) != _activeOverlayTypes.end();
}

void UIManager::OpenOverlay(OverlayTypes type, const Action& onComplete) {
  if (!IsOverlayOpen(type)) {
    OverlayUI& overlay = Overlay(type);
    // Listed before it opens, so IsOverlayOpen is already true while Open runs, and a nested
    // request for the same overlay does not open it twice.
    _activeOverlayTypes.push_back(type);
    overlay.Open();
  }
  Run(onComplete);
}

void UIManager::CloseOverlay(OverlayTypes type, const Action& onComplete) {
  // erase returns the number of entries removed, so an overlay that is not listed is left alone.
  if (std::erase(_activeOverlayTypes, type) > 0) Overlay(type).Close();
  Run(onComplete);
}

void UIManager::ShowTransition(TransitionParticleTypes type) {
  // A negative value asks for the random choice, and must become a real key before Filed looks it
  // up.
  if (static_cast<int>(type) < 0) type = Extensions::PickRandom(_defaultTransitions);
  Filed(_transitions, type).Open();
}

void UIManager::Set2DMicroGameUnderOverlay(GameObject& microGame) const {
  microGame.SetParent(OverlaysParent(), false);
  StretchtRectTransform(microGame);
  // A wrapped game has a main object of its own, which has to be stretched as well as the outer
  // one.
  if (const auto* wrapped = microGame.GetInChildren<IPlixScripts>()) StretchtRectTransform(wrapped->MainGameObject());
}

void UIManager::StretchtRectTransform(GameObject& object) {
  ui::RectOf(object).SetPlace(Place::Fill());
  // Any other scale would make the filled rectangle larger or smaller than its parent.
  object.SetLocalScale(1);
}

}  // namespace zv
