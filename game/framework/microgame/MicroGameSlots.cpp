/*
 * Fills the reward slots around a level with the micro games that the front and end orders name
 * for the level's place. A slot either calls next straight away or opens its micro game and hands
 * next on as the over callback. Scenes are chosen by OpensAsScene and offers by PlayOffer; as the
 * one wants a rule that is not 2D and the other one that is, a kind can fill the 3D or the 2D slot
 * of its side, but not both.
 */
#include "game/framework/microgame/MicroGameSlots.h"

#include "game/framework/UIManager.h"
#include "game/framework/config/GameConfig.h"
#include "game/framework/levels/LevelManager.h"
#include "game/framework/microgame/MicroGameSystemManager.h"
#include "game/framework/minigame/MiniGameManager.h"
#include "game/framework/minigame/TransitionBackdrop.h"

namespace zv {
namespace {

using Kind = std::optional<MicroGameTypes>;

constexpr auto kPrimaryBubble = OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI;
constexpr auto kSecondaryBubble = OverlayTypes::Floating3DRewardedSecondaryMoneyOverlayUI;

MicroGameSystemManager& MicroGames() { return *MicroGameSystemManager::Instance; }

// A negative index turns into a huge size_t, which both lookups below treat as past the end.
size_t Place() { return static_cast<size_t>(LevelManager::Session().ModdedLevelIndex); }

/// The place just past the order's end takes its first entry again.
Kind FrontKind() {
  const std::vector<int>& codes = GameConfig::FrontMicroGameOrder();
  // With four codes, places 0 to 3 take their own entry, place 4 takes entry 0 and place 5 gets
  // none. The test for an empty order also keeps the modulo from dividing by zero.
  return !codes.empty() && Place() <= codes.size() ? MicroGameFromCode(codes[Place() % codes.size()]) : Kind();
}

Kind EndKind() {
  const std::vector<int>& codes = GameConfig::EndMicroGameOrder();
  // Nothing wraps here: with four codes, place 4 already gets none.
  return Place() < codes.size() ? MicroGameFromCode(codes[Place()]) : Kind();
}

bool OpensAsScene(Kind kind, const MiniGameManager& game, bool restarted) {
  return kind && MicroGames().CheckMicroGameShouldOpenOutsideOfMinigamesActivation(
                     *kind, MicroGameOccasion::Of(game, restarted));
}

void PlayOffer(Kind kind, MiniGameManager& game, bool restarted, const MicroGameSlots::Next& next) {
  const MicroGameOccasion occasion = MicroGameOccasion::Of(game, restarted);
  if (!kind || !MicroGames().CheckMicroGameShouldOpenInsideOfMinigamesActivation(*kind, occasion)) return next();
  MicroGames().OpenMicroGame(game, *kind, {.over = WhileAlive(game, next)});
}

}  // namespace

void MicroGameSlots::PlayFront3D(MiniGameManager& game, bool restarted, const Next& next) const {
  if (!OpensAsScene(FrontKind(), game, restarted)) return next();
  game.Object().SetActive(false);
  _backdrop.Show();
  // This also runs when the template fails to load, since over is called then too; otherwise the
  // game would stay switched off.
  const auto resume = [&game, next] {
    game.Object().SetActive(true);
    next();
  };
  MicroGames().OpenMicroGame(game, *FrontKind(),
                             {.afterActivation = [this] { _backdrop.Hide(); }, .over = WhileAlive(game, resume)});
}

void MicroGameSlots::PlayFront2D(MiniGameManager& game, bool restarted, const Next& next) const {
  // If a front scene failed to load, its afterActivation never ran, and the backdrop that it would
  // have hidden is hidden here.
  _backdrop.Hide();
  PlayOffer(FrontKind(), game, restarted, [&game, restarted, next] {
    // Waits until the offer is over, or was found not to open, so that what accompanies play does
    // not appear together with it.
    MicroGames().OpenStayingOpenMicroGames(game, restarted);
    if (LevelManager::Session().IsPrimaryMoneyBubbledLevel) UIManager::Instance->OpenOverlay(kPrimaryBubble);
    if (LevelManager::Session().IsSecondaryMoneyBubbledLevel) UIManager::Instance->OpenOverlay(kSecondaryBubble);
    next();
  });
}

void MicroGameSlots::CloseStaying(MiniGameManager& game, const Next& next) const {
  // Subscribes before closing, because the call below raises the event before it returns when no
  // micro game is left open.
  MicroGameSystemManager::AllMicroGamesFinished->AddOnce(&game, next);
  MicroGames().CloseMicroGamesOnMiniGameDelayedFinish();
}

void MicroGameSlots::PlayEnd2D(MiniGameManager& game, bool restarted, const Next& next) const {
  UIManager::Instance->CloseOverlay(kPrimaryBubble);
  UIManager::Instance->CloseOverlay(kSecondaryBubble);
  PlayOffer(EndKind(), game, restarted, next);
}

void MicroGameSlots::PlayEnd3D(MiniGameManager& game, const Next& next) const {
  // With false for the restart flag, a rule that asks for a first try passes here after a restart
  // as well.
  if (!OpensAsScene(EndKind(), game, false)) return next();
  // The afterDeactivation event is raised before Finished, so the backdrop is shown again by the
  // time next runs.
  MicroGames().OpenMicroGame(game, *EndKind(),
                             {.afterActivation = [this] { _backdrop.Hide(); },
                              .afterDeactivation = [this] { _backdrop.Show(); },
                              .over = WhileAlive(game, next)});
}

}  // namespace zv
