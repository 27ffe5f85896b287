/*
 * Builds the panel that lies over the games and ties level, mini game and popup events to what it
 * shows. Opening the panel or starting a level session turns on the hideable group and both money
 * counters; a level end or rewarded option popup, or the closing of the panel, turns them off.
 * Money events go straight to the handler of their currency. The restart key only reports its
 * click and raises RestartLevelClicked.
 */
#include "game/screens/panel/GamePanelUI.h"

#include "game/framework/UIManager.h"
#include "game/framework/levels/LevelManager.h"
#include "game/framework/minigame/MiniGameSystemManager.h"
#include "game/kit/Widgets.h"
#include "game/screens/ScreenParts.h"
#include "game/screens/panel/GamePanelFeedbackHandler.h"
#include "game/screens/panel/SettingsMenu.h"
#include "game/screens/popups/levelend/LevelEndPopupUI.h"
#include "game/screens/popups/secondchance/RewardedOptionPopupUI.h"
#include "sdk/core/TembrixSDK.h"

namespace zv {
namespace {

/// Below the best score of a game and above the menu's logo.
constexpr float kLevelLine = 220;

}  // namespace

void GamePanelUI::AddTo(GameObject& panels) {
  GameObject& screen = AddScreen(panels, "GamePanel", theme::kPanelOrder);
  GameObject& content = kit::ContentArea(screen);
  GameObject& hideable = ui::Node(content, "Hideable");
  // The restart key has a switch of its own inside the hideable group, so showing the group again
  // does not bring back a key that a game has hidden. Counters and settings hang on the content
  // instead and are untouched by either switch.
  GameObject& controls = ui::Node(hideable, "LevelControls");
  screen.Add<GamePanelUI>(Parts{
      .hideableObjects = hideable,
      .levelText =
          kit::Pill(hideable, "Level", Place::Top({0, -kLevelLine}, {0, 56}), "Level").SetSize(theme::kSmallText),
      .levelControls = controls,
      .refreshLevelButton =
          kit::IconKey(controls, "RestartButton", kit::CornerPlace(kit::Corner::TopRight, 1), "refresh"),
      .feedbackHandlers = {&GamePanelFeedbackHandler::AddTo(content, FeedbackHandlerType::Primary),
                           &GamePanelFeedbackHandler::AddTo(content, FeedbackHandlerType::Secondary)},
      .settings = SettingsMenu::AddTo(content),
  });
}

GamePanelUI& GamePanelUI::Get() { return *UIManager::Instance->GetPanelUI<GamePanelUI>(PanelTypes::GamePanel); }

// The panel stays open for the whole run, so it listens for as long as it lives.
GamePanelUI::GamePanelUI(const Parts& parts)
    : PanelUI(PanelTypes::GamePanel), IPlixScripts(Object(), Object()), _parts(parts) {
  parts.refreshLevelButton.Clicked.Add(this, &GamePanelUI::OnRefreshButtonClicked);
  LevelManager::LevelSessionStarted->Add(this, &GamePanelUI::OnLevelSessionStarted);
  // The lambdas capture the game object behind this reference, not the constructor's argument, so
  // they hold after the constructor has returned.
  GameObject& controls = parts.levelControls;
  MiniGameSystemManager::MiniGameStartedWithHideRestartOption->Add(this, [&controls] { controls.SetActive(false); });
  MiniGameSystemManager::MiniGameFinishedWithHideRestartOption->Add(this, [&controls] { controls.SetActive(true); });
  // The next level's start brings them back.
  LevelEndPopupUI::OnLevelEndPopUpOpening->Add(this, [this] { CloseHideableObjects(false); });
  RewardedOptionPopupUI::OnRewardedOptionPopUpOpening->Add(this, [this] { CloseHideableObjects(false); });

  // The handler itself is the listener. Each change counts the total first and then plays the
  // listed flourishes; an empty list still counts.
  const auto showOn = [](GamePanelFeedbackHandler* handler, Event<int, const FeedbackTypes&>& moneyChanged) {
    moneyChanged.Add(handler, [handler](int amount, const FeedbackTypes& feedback) {
      handler->PlayUIScoreAnimation(amount);
      for (const FeedbackType type : feedback) handler->PlayFeedbackAnimation(amount, type);
    });
  };
  // The order is that of Parts::feedbackHandlers. Swapped entries would show each currency's
  // changes on the other's counter.
  const auto [primary, secondary] = parts.feedbackHandlers;
  showOn(primary, *LevelManager::Scored);
  showOn(primary, *LevelManager::NonMiniGameRelatedScoreUpdated);
  showOn(secondary, *LevelManager::SecondaryScored);
  showOn(secondary, *LevelManager::NonMiniGameRelatedSecondaryScoreUpdated);
}

void GamePanelUI::OnBeforeOpen(const ScreenParameters&) {
  OpenHideableObjects();
  _parts.settings.ApplyConfiguration();
}

void GamePanelUI::OnLevelSessionStarted() {
  // The index starts at zero, so index 0 reads "Level 1".
  _parts.levelText.SetText(fmt::format("Level {}", LevelManager::Session().CurrentLevelIndex + 1));
  OpenHideableObjects();
}

void GamePanelUI::OnRefreshButtonClicked() {
  // The play time is read before the restart is raised, since a listener may start it afresh.
  const float duration = MiniGameSystemManager::GetGameplayTime(true, true);
  sdk::TembrixSDK::SendAnalyticEvent("UI_Button_Refresh", {{"m_LevelDuration", duration}}, sdk::kWithGameProgress);
  RestartLevelClicked->Raise();
}

void GamePanelUI::OpenHideableObjects() {
  _parts.hideableObjects.SetActive(true);
  ShowMoney(true);
}

void GamePanelUI::CloseHideableObjects(bool showMoney) {
  _parts.hideableObjects.SetActive(false);
  ShowMoney(showMoney);
}

void GamePanelUI::ShowMoney(bool isShown) {
  // Enabling also rewrites the counter's text, so money that comes back into view shows the
  // current total.
  for (GamePanelFeedbackHandler* handler : _parts.feedbackHandlers) isShown ? handler->Enable() : handler->Disable();
}

float GamePanelUI::GetPositiveImageParticleFeedbackAnimationLength() const {
  // Only the primary counter is asked. When it is hidden the length is 0, so a caller that waits
  // for the flying pieces does not wait at all.
  const GamePanelFeedbackHandler& primary = *_parts.feedbackHandlers.front();
  return primary.IsEnabled() ? primary.GetPositiveImageParticleFeedbackAnimationLength() : 0;
}

}  // namespace zv
