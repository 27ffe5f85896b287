/*
 * Starts the game in steps that wait for one another. OnCreate sets up what needs no configuration
 * and waits for the SDK's fetching to complete. SetLevelOrderAndInitialize then prepares the saved
 * data, the screens and the floating items, and requests the two prefab lists. These may arrive in
 * either order; StartLevelsIfLoaded runs after each and goes on once both are there, ending with
 * the level flow. An invalid address or a null list goes to Stop instead.
 */
#include "game/framework/startup/GameManager.h"

#include <stdexcept>
#include <typeinfo>

#include "engine/app/Application.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/input/Touches.h"
#include "game/framework/ErrorTexts.h"
#include "game/framework/UIManager.h"
#include "game/framework/bridge/MGSBridge.h"
#include "game/framework/catalogue/RewardedItemGames.h"
#include "game/framework/config/GameConfig.h"
#include "game/framework/data/GameDataManager.h"
#include "game/framework/feedback/SoundManager.h"
#include "game/framework/feedback/VibrationManager.h"
#include "game/framework/levels/LevelManager.h"
#include "game/framework/microgame/MicroGameSystemManager.h"
#include "game/framework/minigame/MiniGameSystemManager.h"
#include "game/framework/prompts/ConnectionCheckerManager.h"
#include "game/framework/prompts/RateUsManager.h"
#include "game/framework/prompts/TutorialManager.h"
#include "game/framework/reporting/InGameAnalyticsProvider.h"
#include "game/screens/floating/Floating3DItemOverlayUIsHandler.h"
#include "game/screens/panel/GamePanelUI.h"
#include "sdk/core/TembrixSDK.h"

namespace zv {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr size_t kTweenCapacity = 800;

// An empty GameType means that no session has begun, and CurrentLevelID must not be reported as a
// level then.
std::optional<LevelIDs> CurrentLevel() {
  const SessionData& session = LevelManager::Session();
  return session.GameType.empty() ? std::nullopt : std::optional(session.CurrentLevelID);
}

}  // namespace

// Throws instead of returning null, so a scene built without one of its managers fails while
// starting, with the missing type in the message.
template <class Manager>
Manager& GameManager::Find() const {
  Manager* manager = Object().GetInChildren<Manager>();
  if (!manager) throw std::logic_error(std::string("The scene lacks its ") + typeid(Manager).name());
  return *manager;
}

void GameManager::OnCreate() {
  Log::Info("GameManager Awake called");
  // Makes the root reachable, though Initialized() stays false until StartLevelsIfLoaded sets its
  // flag.
  Instance = this;
  VibrationManager::Initialize();
  Tween::Reserve(kTweenCapacity);
  Application::Platform().GetWindow().SetTargetFrameRate(kFramesPerSecond);
  Touches::SetMultiTouch(true);
  InGameAnalyticsProvider::Register(RateUsManager::SessionCount, CurrentLevel);
  sdk::TembrixSDK::DoIfOrWhenOccured(sdk::events::kFetchingCompleted, this, &GameManager::SetLevelOrderAndInitialize);
}

void GameManager::SetLevelOrderAndInitialize() {
  // Sets the flag and tests its old value in one step. A second run would add all the listeners
  // below again, and levels and scores would be counted twice.
  if (std::exchange(_hasConfiguration, true)) return;
  GameConfig::LevelOrderParser(sdk::TembrixSDK::RC_GetString("LevelOrder"));
  InitializeGameData();
  GameConfig::LevelOrderParse();
  Find<UIManager>().Initialize();
  Find<Floating3DItemOverlayUIsHandler>().Initialize();
  LoadTemplateLists();
}

// The saved game knows nothing of the level flow and the screens, so it is told from here.
void GameManager::InitializeGameData() {
  // A pointer, because the lambdas below outlive this call and capture by copy: with a reference,
  // [=] would copy the manager itself.
  auto* data = &Find<GameDataManager>();
  RegisterRewardedItemGames();
  data->Initialize();
  // Read when an event comes, not now, so that a handler gets the index of the session that is
  // current at that time.
  const auto levelIndex = [] { return LevelManager::Session().CurrentLevelIndex; };
  LevelManager::LevelSessionStarted->Add(data, [=] { data->OnLevelSessionStarted(levelIndex()); });
  LevelManager::LevelSessionCompleted->Add(data, [=] { data->OnLevelSessionCompleted(levelIndex()); });
  // After the data has taken the level's earnings, which the popup may add to.
  LevelManager::LevelSessionCompleted->Add(this, [](const LevelResultParameters& result) {
    UIManager::Instance->ChangeToPopup(PopupTypes::LevelCompletePopup, result);
  });
  LevelManager::LevelRestarted->Add(data, &GameDataManager::OnLevelRestarted);
  LevelManager::Scored->Add(data, [=](int amount, const FeedbackTypes&) { data->OnLevelSessionScored(amount); });
  LevelManager::SecondaryScored->Add(
      data, [=](int amount, const FeedbackTypes&) { data->OnLevelSessionSecondaryScored(amount); });
  GamePanelUI::VibrationButtonClicked->Add(GameDataManager::OnVibrationButtonClicked);
  GamePanelUI::SoundButtonClicked->Add(
      [=] { GameDataManager::OnSoundButtonClicked(levelIndex(), LevelManager::Session().CurrentLevelID); });
}

// The two loads are independent, and each callback initialises its own manager before it tries to
// go on. An invalid address of the first list also keeps the second from being requested.
void GameManager::LoadTemplateLists() {
  if (!Assets::IsValid(MiniGamesPrefabList::kAddress)) return Stop(kInvalidMiniGamesListText);
  Assets::Load<MiniGamesPrefabList>(*this, MiniGamesPrefabList::kAddress, [this](const MiniGamesPrefabList* list) {
    if (!list) return Stop(kLoadFailedText);
    // Copied, since the level flow may need it long after this callback, when the other list
    // arrives. Its presence is also half of the test in StartLevelsIfLoaded.
    _miniGamesPrefabList = *list;
    Find<MiniGameSystemManager>().Initialize();
    StartLevelsIfLoaded();
  });

  if (!Assets::IsValid(MicroGamesPrefabList::kAddress)) return Stop("Address of micro games list is not valid");
  Assets::Load<MicroGamesPrefabList>(*this, MicroGamesPrefabList::kAddress, [this](const MicroGamesPrefabList* list) {
    if (!list) return Stop(kLoadFailedText);
    Find<MicroGameSystemManager>().Initialize(*list);
    StartLevelsIfLoaded();
  });
}

void GameManager::StartLevelsIfLoaded() {
  // The callback that finishes first returns here; the second one passes. The micro game list is
  // not kept in this class, so its manager's Instance stands for its arrival.
  if (!_miniGamesPrefabList || !MicroGameSystemManager::Instance) return;
  Find<TutorialManager>().Initialize();
  Find<SoundManager>().Initialize();
  Find<ConnectionCheckerManager>().Initialize();
  // Set before the bridge and the level flow start, so that code they run already finds
  // Initialized() true.
  _isInitialized = true;
  // The bridge is optional, so it is looked up directly and not with Find, which would throw
  // without it.
  if (auto* bridge = Object().GetInChildren<MGSBridge>()) bridge->Initialize();
  // The level flow comes last because it opens the first screen, for which the managers above must
  // be ready. If it returns false, Stopped is raised without a log entry from here.
  if (!Find<LevelManager>().Initialize(AllLevels(), *_miniGamesPrefabList)) Stopped->Raise();
}

void GameManager::Stop(const std::string& error) {
  Log::Write(LogType::Error, error);
  Stopped->Raise();
}

void GameManager::ReportLevelReached(int level) const {
  // With the default keys, level 5 sends "level_5" and level 6 sends nothing.
  if (const auto key = _tikTokEventKeyHolder.KeyOf(level)) sdk::TembrixSDK::SendAppTrackingEvent(*key);
}

}  // namespace zv
