/*
 * Turns presses on the home screen into sheets, panels or a game. Initialize connects the keys,
 * adds the optional ones and then brings them in. The handlers of those keys first ask IsIdle, so
 * that one press leads to one screen at a time. Screens of the menu's own open through OpenSheet,
 * while a chosen game goes to the loader, whose lock also counts as not being idle.
 */
#include "game/modes/menu/MainMenu_Controller.h"

#include "engine/render/Sprite.h"
#include "game/framework/catalogue/Catalogue.h"
#include "game/framework/config/GameConfig.h"
#include "game/framework/data/GameDataManager.h"
#include "game/modes/daily/DailyChallenges_Menu.h"
#include "game/modes/menu/MenuFeedback.h"
#include "game/modes/menu/MenuSheet.h"
#include "game/modes/menu/list/CategorizedGameScreen.h"
#include "game/modes/menu/reel/QuickPlayTransitionPanel_Controller.h"
#include "game/modes/menu/trophies/TrophySummary.h"
#include "game/modes/versus/Rivals.h"
#include "game/modes/versus/lobby/IncomingChallengePanel_Controller.h"
#include "game/modes/versus/lobby/TournamentMode_SetScreen.h"
#include "game/screens/Toast.h"

namespace zv::menu {

// The loader keeps a reference to _order and not a copy, so the order has to live as long as the
// loader does.
MainMenu_Controller::MainMenu_Controller(MiniGameManager& menu)
    : _menu(menu),
      _order(GameConfig::ButtonOrder()),
      _home(kit::ContentArea(Object()).Add<HomeScreen>()),
      _gameLoader(Object().Add<MainMenu_GameLoaderManager>(menu, _order)) {}

void MainMenu_Controller::Initialize() {
  _home.CategoryClicked.Add(this, &MainMenu_Controller::OpenCategorizedGamesScreen);
  _home.TrophyClicked.Add(this, &MainMenu_Controller::OpenTrophySummary);
  _home.PlayClicked.Add(this, &MainMenu_Controller::PlayButtonPressed);
  // Decides twice: whether the daily key is added, and whether a return from a daily challenge
  // opens its sheet again.
  const bool hasDaily = GameDataManager::IsDailyChallengeEnabled() && daily::DailyChallenges_Menu::HasPackages();
  if (hasDaily) _home.AddDailyKey().Clicked.Add(this, &MainMenu_Controller::DailyChallengeClicked);
  if (GameDataManager::IsVSButtonEnabled() && versus::HasVersusGames()) {
    _home.AddVersusKey().Clicked.Add(this, &MainMenu_Controller::TournamentModeClicked);
  }
  // Enter animates the keys that exist at this moment, so the daily and versus keys have to be
  // added before it.
  _home.Enter();
  // A player who returns from a daily challenge is not asked about an incoming one. If the daily
  // key is absent by then, neither screen opens.
  if (!_menu.IsComingFromDailyChallenge()) {
    versus::IncomingChallengePanel_Controller::OpenIfDue(_menu);
  } else if (hasDaily) {
    DailyChallengeClicked();
  }
}

// Nothing in this class resets _sheet. Becoming idle again after a sheet relies on the Ref testing
// false once the sheet has destroyed its object, so the keys stay without effect while it slides
// away.
bool MainMenu_Controller::IsIdle() const {
  return !_sheet && !_isPreparingList && !_gameLoader.IsLoading() && !versus::TournamentMode_SetScreen::Instance;
}

MenuSheet& MainMenu_Controller::OpenSheet(std::string name) {
  _sheet = &Object().AddChild(std::move(name)).Add<MenuSheet>(_home.Object());
  return *_sheet;
}

void MainMenu_Controller::OpenCategorizedGamesScreen(ChallengeGameCategory category) {
  if (!IsIdle()) return;
  ReportPress(ToString(category), {});
  AnswerPress();
  const std::vector<const GameEntry*> games = _order.GamesOf(category);
  std::vector<std::string> icons;
  for (const GameEntry* game : games) icons.push_back(game->icon);
  // The icons are decoded on the worker first, so that the frame in which the list slides in only draws them.
  _isPreparingList = true;
  Sprite::Prepare(icons, WhileAlive(*this, [this, category, games] {
                    // The flag covers the time between the press and the sheet, in which _sheet is
                    // still empty and a second press would open a second list. OpenSheet takes
                    // over from it in the same callback.
                    _isPreparingList = false;
                    GameObject& page =
                        OpenSheet("GameList").AddHeader(std::string(ToString(category)), ColorOf(category));
                    page.Add<CategorizedGameScreen>(category, games)
                        .ButtonClicked.Add(this, &MainMenu_Controller::GameButtonPressed);
                  }));
}

void MainMenu_Controller::OpenTrophySummary() {
  if (!IsIdle()) return;
  AnswerPress();
  BuildTrophySummary(OpenSheet("TrophySummary").AddHeader("Trophies", kAmber), _order);
}

void MainMenu_Controller::DailyChallengeClicked() {
  if (!IsIdle()) return;
  AnswerPress();
  ReportPress("Daily Challenge");
  GameObject& page = OpenSheet("DailyChallenges").AddHeader("Daily", kAmber);
  // OpenSheet has just stored the new sheet in _sheet, which is why it can be dereferenced here.
  page.Add<daily::DailyChallenges_Menu>(*this, *_sheet).Open();
}

void MainMenu_Controller::TournamentModeClicked() {
  if (!IsIdle()) return;
  AnswerPress();
  ReportPress("VS Mode");
  versus::TournamentMode_SetScreen::Open(_menu, false);
}

void MainMenu_Controller::PlayButtonPressed() {
  if (!IsIdle()) return;
  AnswerPress();
  ReportPress("Play");
  const GameEntry* chosen = Catalogue::Find(GameConfig::GetNextChallenge(MiniGameTypes::MainMenu));
  // Without a catalogue entry the press ends in a toast. No sheet has been opened and no lock
  // taken, so the menu stays idle.
  if (!chosen) return ShowToast("Unlock a game to play!");
  GameConfig::UsingQuickPlayPanel() ? StartQuickPlay(*chosen) : LoadGame(chosen->type);
}

void MainMenu_Controller::StartQuickPlay(const GameEntry& chosen) {
  MenuSheet& sheet = OpenSheet("QuickPlay");
  auto& panel =
      sheet.Content().Add<QuickPlayTransitionPanel_Controller>(chosen, GameConfig::UsingQuickPanelSecondVersion());
  panel.Finished.Add(this, &MainMenu_Controller::LoadGame);
  // This sheet gets no header and therefore no BackButton. When the loader gives up, closing the
  // sheet brings the player back to the home screen.
  _gameLoader.Abandoned.Add(&sheet, &MenuSheet::Close);
  // Started last, so that both listeners are in place before the panel can finish.
  panel.QuickPlaySequenceStarter();
}

void MainMenu_Controller::GameButtonPressed(MiniGameTypes type) {
  // IsIdle would refuse here, because the list that holds the button is itself an open sheet. Only
  // a load already under way blocks the press.
  if (_gameLoader.IsLoading()) return;
  GameDataManager::GameData().SetIfCameFromMenu(true);
  AnswerPress(HapticKind::Selection);
  ReportPress(ToString(type));
  LoadGame(type);
}

}  // namespace zv::menu
