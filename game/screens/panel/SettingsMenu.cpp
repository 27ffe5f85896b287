/*
 * Folds a tray with the sound and vibration switches out from a corner key, and folds it in after
 * a touch elsewhere or some idle seconds. Each change of _settingsMenuOpen goes through
 * std::exchange, so a clip is triggered only when the state really changes, whichever path asks
 * for it. Clicks on the switches go out as GamePanelUI events and the states are then read back
 * from GameDataManager, so a listener has to store the new setting before Raise returns.
 */
#include "game/screens/panel/SettingsMenu.h"

#include "engine/input/Touches.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Layouts.h"
#include "game/framework/config/GameConfig.h"
#include "game/framework/data/GameDataManager.h"
#include "game/framework/feedback/SoundManager.h"
#include "game/framework/feedback/VibrationManager.h"
#include "game/kit/Widgets.h"
#include "game/screens/panel/GamePanelUI.h"

namespace zv {
namespace {

constexpr float kUnfoldTime = 0.25f;
constexpr float kFoldTime = 0.15f;
constexpr float kIdleTime = 3;
constexpr float kTrayPadding = 28;

GameObject& AddTray(GameObject& menu) {
  // The width is 620 + 2 * 28 = 676. The height is left at zero for the column to fit to its
  // switches.
  const Vec2 size{SettingSwitch::kSize.x + 2 * kTrayPadding, 0};
  // The pivot is the top right corner, so the tray unfolds from the side of the settings key.
  const Place place{.anchorMin{1, 1}, .anchorMax{1, 1}, .position{-50, -210}, .size = size, .pivot{1, 1}};
  GameObject& tray = kit::Card(menu, "Tray", place, kBoard).SetRadius(60).SetBlocksTouches().Object();
  tray.Add<Column>(20).SetPadding(kTrayPadding).SetFitContent();
  // The rim sets the tray off from cards of its own colours.
  kit::Card(tray, "Rim", Place::Fill(), kMuted.WithAlpha(0.5f))
      .SetRadius(60)
      .SetOutline(4)
      .Object()
      .Add<IgnoreLayout>();
  tray.SetLocalScale(0);
  return tray;
}

void Click() {
  SoundManager::PlayOneShot(SoundTypes::ButtonPress);
  VibrationManager::Vibrate(HapticKind::SoftImpact);
}

}  // namespace

SettingsMenu& SettingsMenu::AddTo(GameObject& content) {
  GameObject& menu = ui::Node(content, "Settings");
  Key& key = kit::IconKey(menu, "SettingsButton", kit::CornerPlace(kit::Corner::TopRight), "settings");
  GameObject& tray = AddTray(menu);
  auto& sound = SettingSwitch::AddTo(tray, {"Sound", "volume_up", "volume_off"});
  auto& vibration = SettingSwitch::AddTo(tray, {"Vibration", "vibration", "mobile_off"});

  GameObject& gear = key.GetIcon()->Object();
  auto& animator = menu.Add<Animator>().Unscaled();
  animator.AddClip("SettingsPanelOpen", kUnfoldTime)
      .Scale(tray, {{0, 0}, {kUnfoldTime, 1, Ease::OutBack}})
      .Turn(gear, {{0, 0}, {kUnfoldTime, -60}});
  animator.AddClip("SettingsPanelClose", kFoldTime)
      .Scale(tray, {{0, 1}, {kFoldTime, 0, Ease::InQuad}})
      .Turn(gear, {{0, -60}, {kFoldTime, 0}});
  return menu.Add<SettingsMenu>(key, sound, vibration, animator);
}

SettingsMenu::SettingsMenu(Button& settingButton, SettingSwitch& sound, SettingSwitch& vibration, Animator& animator)
    : _sound(sound), _vibration(vibration), _settingsAnimator(animator) {
  settingButton.Clicked.Add(this, &SettingsMenu::OnSettingsButtonPressed);
  sound.Clicked().Add(this, &SettingsMenu::OnSoundButtonPressed);
  vibration.Clicked().Add(this, &SettingsMenu::OnVibrateButtonPressed);
}

void SettingsMenu::ApplyConfiguration() { _sound.Object().SetActive(GameConfig::UseSound()); }

void SettingsMenu::OnUpdate() {
  // Only the frame in which the first touch begins counts, so a finger that is held or dragged
  // does not close the tray.
  if (!_settingsMenuOpen || Touches::Count() == 0 || !Touches::All().front().began) return;
  const GameObject* touched = Interface::HitTest(Touches::All().front().pressPosition).object;
  // The settings key and the tray both lie inside this object, so pressing either keeps the tray
  // open. A touch that hits nothing closes it.
  if (!touched || !touched->IsInside(Object())) CloseSettingsMenu();
}

void SettingsMenu::OnSettingsButtonPressed() {
  // While the tray is open, a click on the key neither closes it nor restarts the timer.
  if (std::exchange(_settingsMenuOpen, true)) return;
  Click();
  _settingsAnimator.SetTrigger("SettingsPanelOpen");
  // No slide here: the knobs should stand in place while the tray unfolds. The timer adds the
  // unfolding, 0.25 + 3 seconds, so the idle time starts with the tray fully open.
  ShowStates(0);
  StartSettingCloseTimer(kUnfoldTime + kIdleTime);
}

void SettingsMenu::CloseSettingsMenu() {
  if (std::exchange(_settingsMenuOpen, false)) _settingsAnimator.SetTrigger("SettingsPanelClose");
}

// The click comes after the change, so it is heard only when sound is now on.
void SettingsMenu::OnSoundButtonPressed() {
  GamePanelUI::SoundButtonClicked->Raise();
  Click();
  ShowStates(theme::kEaseTime);
  StartSettingCloseTimer(kIdleTime);
}

void SettingsMenu::OnVibrateButtonPressed() {
  // The reverse of the sound switch: the click comes before the change and so goes by the old
  // setting.
  Click();
  GamePanelUI::VibrationButtonClicked->Raise();
  ShowStates(theme::kEaseTime);
  StartSettingCloseTimer(kIdleTime);
}

void SettingsMenu::ShowStates(float seconds) {
  _sound.Show(GameDataManager::IsSoundEnabled(), seconds);
  _vibration.Show(GameDataManager::IsVibrateEnabled(), seconds);
}

void SettingsMenu::StartSettingCloseTimer(float seconds) {
  // Without this an earlier timer would close the tray too soon. A switch clicked 2 seconds after
  // opening moves the closing from 3.25 to 5 seconds.
  _closeTimer.Cancel();
  _closeTimer = Tween::DelayedCall(Object(), seconds, [this] { CloseSettingsMenu(); });
}

}  // namespace zv
