#pragma once

#include <array>

#include "engine/core/AppLocal.h"
#include "game/screens/IPlixScripts.h"
#include "game/screens/PanelUI.h"

namespace zv {

class Button;
class GamePanelFeedbackHandler;
class SettingsMenu;
class Text;

/// What stays on the screen over every game: the settings, the money and, for a level that allows a restart, its
/// number and the restart key.
class GamePanelUI : public PanelUI, public IPlixScripts {
 public:
  static inline AppLocal<Event<>> VibrationButtonClicked;
  static inline AppLocal<Event<>> SoundButtonClicked;
  static inline AppLocal<Event<>> RestartLevelClicked;

  struct Parts {
    GameObject& hideableObjects;
    Text& levelText;
    GameObject& levelControls;  ///< Holds the restart key, which games hide.
    Button& refreshLevelButton;
    std::array<GamePanelFeedbackHandler*, 2> feedbackHandlers;  ///< Primary, then secondary.
    SettingsMenu& settings;
  };

  static void AddTo(GameObject& panels);
  /// The one that UIManager has filed.
  static GamePanelUI& Get();

  explicit GamePanelUI(const Parts& parts);

  void OpenHideableObjects();
  /// Clears the way for a micro game or the end of a level. The settings stay.
  void CloseHideableObjects(bool showMoney);
  float GetPositiveImageParticleFeedbackAnimationLength() const;

 private:
  void OnInitialize() override { Enable(); }
  void OnBeforeOpen(const ScreenParameters&) override;
  void OnBeforeClose() override { CloseHideableObjects(false); }
  void OnLevelSessionStarted();
  void OnRefreshButtonClicked();
  void ShowMoney(bool isShown);

  Parts _parts;
};

}  // namespace zv
