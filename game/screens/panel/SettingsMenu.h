#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "game/screens/panel/SettingSwitch.h"

namespace zv {

/// The settings key and the tray of switches that it unfolds. The tray folds by itself, or at a touch elsewhere.
class SettingsMenu : public Component {
 public:
  static SettingsMenu& AddTo(GameObject& content);

  SettingsMenu(Button& settingButton, SettingSwitch& sound, SettingSwitch& vibration, Animator& animator);

  /// Leaves out the sound switch where the configuration has no sound.
  void ApplyConfiguration();
  void CloseSettingsMenu();

 private:
  void OnUpdate() override;
  void OnSettingsButtonPressed();
  void OnSoundButtonPressed();
  void OnVibrateButtonPressed();
  void ShowStates(float seconds);
  void StartSettingCloseTimer(float seconds);

  SettingSwitch& _sound;
  SettingSwitch& _vibration;
  Animator& _settingsAnimator;
  Tween _closeTimer;
  bool _settingsMenuOpen = false;
};

}  // namespace zv
