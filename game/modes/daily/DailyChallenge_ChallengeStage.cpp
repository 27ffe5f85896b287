/*
 * Draws one row of the daily screen and turns a press on it into LoadChallenge with the row's
 * index. The constructor builds the widgets in their open look, and SetButton then fills in the
 * game and either arms the row or gives it the passed look. A press counts when both clickEnabled
 * and _isChallengeAvailable are set; both start false, so a row starts nothing until SetButton has
 * run.
 */
#include "game/modes/daily/DailyChallenge_ChallengeStage.h"

#include "game/framework/feedback/SoundManager.h"
#include "game/framework/feedback/VibrationManager.h"
#include "game/kit/Motion.h"
#include "game/kit/Widgets.h"
#include "game/modes/daily/DayPackage.h"

namespace zv::daily {
namespace {

constexpr Vec2 kRowSize{960, 270};
constexpr float kPadding = 30;
constexpr float kTileSize = 200;
// 30 + 200 + 40 = 270, so the texts start 40 past the tile.
constexpr float kDetailsLeft = kPadding + kTileSize + 40;
constexpr float kMarkSize = 130;
// Distance of the mark's centre from the right edge: 30 + 65 = 95. The texts end at 95 + 130 = 225
// from that edge, 65 clear of the mark's inner side at 160.
constexpr float kMarkRight = kPadding + kMarkSize / 2;
constexpr float kNameText = 62;
constexpr float kDoneOpacity = 0.55f;

/// The round sign on the right: a play arrow while open, a tick once passed.
GameObject& AddMark(GameObject& face, std::string name, Color disc, std::string icon, Color iconColor) {
  GameObject& mark =
      kit::Card(face, std::move(name), Place::Right({-kMarkRight, 0}, Vec2(kMarkSize)), disc).SetCircle().Object();
  kit::Symbol(mark, "Icon", Place::Fill(24), std::move(icon), iconColor);
  return mark;
}

}  // namespace

DailyChallenge_ChallengeStage& DailyChallenge_ChallengeStage::AddTo(GameObject& list, int challengeIndex) {
  return ui::Node(list, "Stage" + std::to_string(challengeIndex), Place::Center(kRowSize))
      .Add<DailyChallenge_ChallengeStage>(challengeIndex);
}

// The two texts share the row's height of 270 and meet at its middle, 135. _enableButton and
// _disableButton are plain marks in the same spot and take no presses of their own; the row itself
// is the key.
DailyChallenge_ChallengeStage::DailyChallenge_ChallengeStage(int challengeIndex)
    : _gameIcon(kit::IconTile(Face(), "Icon", Place::Left({kPadding + kTileSize / 2, 0}, Vec2(kTileSize)))),
      _gameText(
          kit::Label(Face(), "Name", Place::Fill({kDetailsLeft, 135, kMarkRight + kMarkSize, 40}), "", kNameText)),
      _targetText(kit::Label(Face(), "Target", Place::Fill({kDetailsLeft, 45, kMarkRight + kMarkSize, 135}), "",
                             theme::kBodyText, kAmber)),
      _enableButton(AddMark(Face(), "Open", kMint, "play_arrow", kInk)),
      _disableButton(AddMark(Face(), "Done", kBoard, "check", kMint)),
      _challengeIndex(challengeIndex) {
  SetRadius(theme::kCardRadius);
  _gameText.SetAlign(Align::Left).SetWrap(false);
  _targetText.SetAlign(Align::Left).SetWrap(false);
  _disableButton.SetActive(false);
  Clicked.Add(this, &DailyChallenge_ChallengeStage::ButtonClicked);
}

void DailyChallenge_ChallengeStage::SetButton(int challengeIndex, bool isChallengeActive, const GameEntry& game,
                                              float score) {
  _gameIcon.SetSprite(game.icon);
  _gameText.SetText(game.name);
  _targetText.SetText("Target " + FormatTarget(game.type, score));
  _isChallengeAvailable = isChallengeActive;
  _enableButton.SetActive(isChallengeActive);
  _disableButton.SetActive(!isChallengeActive);
  SetInteractable(isChallengeActive);
  // The passed look replaces the target text set above and returns before the row is armed.
  if (!isChallengeActive) {
    SetColor(kBoard);
    _gameText.SetColor(kMuted);
    _targetText.SetText("Passed");
    _targetText.SetColor(kMint);
    _gameIcon.Object().SetOpacity(kDoneOpacity);
    return;
  }
  clickEnabled = true;
  _challengeIndex = challengeIndex;
}

void DailyChallenge_ChallengeStage::ButtonClicked() {
  if (!clickEnabled || !_isChallengeAvailable) return;
  SoundManager::PlayOneShot(SoundTypes::ButtonPress);
  VibrationManager::Vibrate(HapticKind::Selection);
  kit::Pulse(Object(), 1.04f, theme::kQuick);
  LoadChallenge.Raise(_challengeIndex);
}

}  // namespace zv::daily
