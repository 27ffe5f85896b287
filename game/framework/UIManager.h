#pragma once

#include <map>
#include <optional>
#include <vector>

#include "game/screens/OverlayUI.h"
#include "game/screens/PanelUI.h"
#include "game/screens/PopupUI.h"
#include "game/screens/TransitionUI.h"

namespace zv {

/// The registry of the screens on and below its object, which opens and closes them by key. Asking for a key that has
/// no screen throws, and changes nothing.
///
///     UIManager::Instance->OpenOverlay(OverlayTypes::FeedBackOverlay);
class UIManager : public Component {
 public:
  using Action = std::function<void()>;

  static inline Ref<UIManager> Instance;

  /// 2D micro games go under `overlaysParent`. A request for kRandomTransition picks among `defaultTransitions`.
  explicit UIManager(GameObject& overlaysParent, PanelTypes startPanel = PanelTypes::GamePanel,
                     std::vector<TransitionParticleTypes> defaultTransitions = {
                         TransitionParticleTypes::PrimarySetParticles, TransitionParticleTypes::SecondarySetParticles});

  /// Becomes the instance, files and initialises all screens, and opens the start panel. Throws if two share a key.
  void Initialize();

  std::optional<PanelTypes> ActivePanelType() const { return _activePanelType; }
  /// Closes the active panel, even if it is the same, and opens this one.
  void ChangePanel(PanelTypes type, const Action& onComplete = {});
  // These two leave the active panel as it is, and pass over a key that has no screen.
  void OpenPanel(PanelTypes type, const Action& onComplete = {});
  void ClosePanel(PanelTypes type, const Action& onComplete = {});
  /// The panel as a T, or null when it is of another class.
  template <class T>
  T* GetPanelUI(PanelTypes type) const {
    return dynamic_cast<T*>(&Panel(type));
  }

  std::optional<PopupTypes> ActivePopupType() const { return _activePopupType; }
  /// Closes the active popup and opens this one.
  void ChangeToPopup(PopupTypes type, const ScreenParameters& parameters = {}, const Action& onComplete = {});
  /// With no active popup, `onComplete` runs at once.
  void CloseCurrentPopup(const Action& onComplete = {});
  /// Closes the active popup only if it is this one; another is logged as an error.
  void ClosePopup(PopupTypes type, const Action& onComplete = {});

  /// The overlays opened here and not yet closed here, the oldest first.
  std::vector<OverlayTypes> ActiveOverlayTypes() const { return _activeOverlayTypes; }
  bool IsOverlayOpen(OverlayTypes type) const;
  // These two run `onComplete` also when there was nothing to do.
  void OpenOverlay(OverlayTypes type, const Action& onComplete = {});
  void CloseOverlay(OverlayTypes type, const Action& onComplete = {});
  /// The overlay as a T, or null when it is of another class.
  template <class T>
  T* GetOverlayUI(OverlayTypes type) const {
    return dynamic_cast<T*>(&Overlay(type));
  }

  void ShowTransition(TransitionParticleTypes type);

  GameObject& OverlaysParent() const { return *_overlaysParent; }
  /// Moves a 2D micro game into the overlay layer and makes it fill the screen.
  void Set2DMicroGameUnderOverlay(GameObject& microGame) const;
  /// Makes an interface object fill its parent.
  static void StretchtRectTransform(GameObject& object);

 private:
  PanelUI& Panel(PanelTypes type) const;
  OverlayUI& Overlay(OverlayTypes type) const;

  Ref<GameObject> _overlaysParent;
  PanelTypes _startPanel;
  std::vector<TransitionParticleTypes> _defaultTransitions;

  std::map<PanelTypes, Ref<PanelUI>> _panels;
  std::map<PopupTypes, Ref<PopupUI>> _popups;
  std::map<OverlayTypes, Ref<OverlayUI>> _overlays;
  std::map<TransitionParticleTypes, Ref<TransitionUI>> _transitions;

  std::optional<PanelTypes> _activePanelType;
  std::optional<PopupTypes> _activePopupType;
  std::vector<OverlayTypes> _activeOverlayTypes;
};

}  // namespace zv
