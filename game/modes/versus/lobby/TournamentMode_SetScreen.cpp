/*
 * Runs the versus screen from the search for a rival to the loading of the match. The "Play" clip
 * sets the pace: its events reach OnSearchStep, which fills in the game, then the rival, and
 * finally unlocks the buttons. Start leads through a short animation to LoadMatch, while closing
 * plays "Out" and destroys the object on its last event.
 */
#include "game/modes/versus/lobby/TournamentMode_SetScreen.h"

#include "engine/ui/style/Key.h"
#include "game/framework/catalogue/Catalogue.h"
#include "game/framework/data/GameDataManager.h"
#include "game/framework/feedback/SoundManager.h"
#include "game/framework/feedback/VibrationManager.h"
#include "game/framework/minigame/GameSwap.h"
#include "game/framework/minigame/MiniGameManager.h"
#include "game/kit/Motion.h"
#include "game/modes/versus/Rivals.h"
#include "game/modes/versus/lobby/LobbyTemplates.h"

namespace zv::versus {
namespace {

constexpr float kSearchSoundDelay = 0.7f;
constexpr float kSearchSoundFade = 0.25f;
// As long as the "Start" clip, so the content has faded out before the swap begins.
constexpr float kLoadDelay = 1;

}  // namespace

using SetScreen = TournamentMode_SetScreen;

void SetScreen::Open(MiniGameManager& current, bool comingFromRequest) {
  // SetGame uses the drawn game without a null check and relies on this test for versus games.
  if (Instance || !HasVersusGames()) return;
  current.Object().Build("VersusScreen", [&](GameObject& root) {
    Instance = root.Add<SetScreen>(current, comingFromRequest, BuildVersusScreen(root));
  });
}

SetScreen::TournamentMode_SetScreen(MiniGameManager& current, bool comingFromRequest, const Parts& parts)
    : _current(current), _comingFromRequest(comingFromRequest), _parts(parts) {
  parts.screenAnimator.EventReached.Add(this, &SetScreen::OnSearchStep);
  parts.startButton.Clicked.Add(this, &SetScreen::StartTournamentClicked);
  parts.closeButton.Clicked.Add(this, &SetScreen::CloseTournamentWithoutPlay);
}

void SetScreen::OnCreate() {
  // Both buttons stay locked until the "EnableClick" event. It comes after "SetGame" in the clip,
  // so _tournamentGame is set before Start can be pressed.
  EnableClick(false);
  _parts.screenAnimator.SetTrigger("Play");
  Tween::DelayedCall(Object(), kSearchSoundDelay,
                     [] { SoundManager::PlayWithFadeIn(SoundTypes::OpponentSearchSound, kSearchSoundFade, 1); });
}

void SetScreen::OnSearchStep(const std::string& step) {
  if (step == "SetGame") SetGame();
  if (step == "SetopponentName") SetopponentName();
  if (step == "EnableClick") EnableClick(true);
  if (step == "Closed") Object().Destroy();
}

// Runs at the moment the game card begins to grow from nothing, so the empty fields are not seen.
// The event is sent here, so it also counts visits that end without a match.
void SetScreen::SetGame() {
  _tournamentGame = ReturnRandomGame();
  _parts.gameNameField.SetText(_tournamentGame->name).SetColor(ColorOf(_tournamentGame->category));
  _parts.gameIcon.SetSprite(_tournamentGame->icon);
  MiniGameManager::SendInMiniGameAnalyticEvent("GD_VsModeOpened", {{"m_LevelTag", _tournamentGame->name}});
}

void SetScreen::SetopponentName() {
  // After a challenge the panel has already drawn the name, and drawing again would replace the
  // rival whom the player accepted.
  _parts.opponentNameField.SetText(_comingFromRequest ? OpponentName() : PickOpponentName());
  SoundManager::StopSound(SoundTypes::OpponentSearchSound, kSearchSoundFade);
}

void SetScreen::EnableClick(bool isEnabled) {
  _parts.startButton.SetInteractable(isEnabled);
  _parts.closeButton.SetInteractable(isEnabled);
}

void SetScreen::StartTournamentClicked() {
  // Locked before anything else, so that a second press cannot count another match or schedule a
  // second load.
  EnableClick(false);
  SoundManager::PlayOneShot(SoundTypes::ButtonPress);
  VibrationManager::Vibrate(HapticKind::SoftImpact);
  _parts.screenAnimator.SetTrigger("Start");
  GameDataManager::SetVSModeCount(GameDataManager::VSModeCount() + 1);
  Tween::DelayedCall(Object(), kLoadDelay, [this] { LoadMatch(); });
}

// Swaps the versus copy of the chosen game in for the current one. If that fails, "Ready" brings
// back the content that "Start" faded out, and the unlocked buttons let the player try again with
// the same game and rival, or leave.
void SetScreen::LoadMatch() {
  const auto offerAgain = [this] {
    _parts.screenAnimator.SetTrigger("Ready");
    EnableClick(true);
  };
  SwapGame(_current, {.address = Catalogue::VersusAddressOf(_tournamentGame->type),
                      .onLoaded = GameDataManager::IncreaseCurrentLevelIndex,
                      .onFailed = offerAgain});
}

void SetScreen::CloseTournamentWithoutPlay() {
  EnableClick(false);
  SoundManager::StopSound(SoundTypes::OpponentSearchSound);
  VibrationManager::Vibrate(HapticKind::Success);
  SoundManager::PlayOneShot(SoundTypes::ButtonPress);
  kit::Pulse(_parts.closeButton.Object(), 1.15f, 0.15f);
  // The object lives on until this clip raises "Closed", which lets the fade and the key's pulse
  // be seen.
  _parts.screenAnimator.SetTrigger("Out");
}

}  // namespace zv::versus
