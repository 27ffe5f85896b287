/*
 * Fills the daily screen with the day's stages, the countdown and the prize. The constructor
 * builds the widgets and the stage rows; Open then lets SetContent choose the day's package, set
 * up the rows and store their targets. A pressed row comes back through LoadChallenge, which hands
 * the game to the main menu. A collected prize comes back through CollectClicked, which shows a
 * popup and then closes the sheet. _todaysPackage links the steps: SetContent sets it and
 * LoadChallenge reads it.
 */
#include "game/modes/daily/DailyChallenges_Menu.h"

#include "engine/ui/Layouts.h"
#include "game/framework/catalogue/Catalogue.h"
#include "game/framework/config/GameConfig.h"
#include "game/framework/data/GameDataManager.h"
#include "game/framework/feedback/SoundManager.h"
#include "game/framework/feedback/VibrationManager.h"
#include "game/kit/Effects.h"
#include "game/kit/Motion.h"
#include "game/kit/Widgets.h"
#include "game/modes/daily/DailyChallenge_ChallengeStage.h"
#include "game/modes/daily/DailyChallenges_CollectButton.h"
#include "game/modes/menu/MainMenu_Controller.h"
#include "game/modes/menu/MenuSheet.h"
#include "sdk/core/TembrixSDK.h"

namespace zv::daily {
namespace {

constexpr float kTimerY = -50;
constexpr float kTimerHeight = 90;
constexpr float kListTop = -130;
constexpr float kRowGap = 36;
// Shared by the prize card and the collect key, which lie in the same place; SetContent shows one
// of them at a time.
constexpr float kPrizeY = 150;
constexpr float kPrizeHeight = 210;
/// Each row slides in from this much further than the one above it.
constexpr float kRowLag = 70;
constexpr float kRowSlideTime = 0.3f;
constexpr float kTestModeFactor = 0.1f;
constexpr float kPopupTime = 0.45f;
constexpr float kCloseAfterPrize = 1;

constexpr const char* kPrizeHint = "Pass all three to win a hint";
constexpr const char* kPrizeTaken = "Hint collected! New stages tomorrow";

Text& AddTimer(GameObject& page) {
  GameObject& line = ui::Node(page, "Timer", Place::TopRow(kTimerY, kTimerHeight, theme::kMargin));
  line.Add<Row>(20).SetFitContent();
  kit::Symbol(line, "Clock", Place::Center(Vec2(64)), "schedule", kMuted);
  return kit::Label(line, "TimerCount", Place::Center({0, kTimerHeight}), "", theme::kBodyText, kMuted)
      .SetWrap(false)
      .SetFitContent(true, false);
}

GameObject& AddList(GameObject& page) {
  // The pivot at the top edge lets the list start with no height and grow downwards as rows are
  // added.
  GameObject& list = ui::Node(page, "Stages", Place::Top({0, kListTop}, {960, 0}).WithPivot({0.5f, 1}));
  list.Add<Column>(kRowGap).SetFitContent();
  return list;
}

GameObject& AddPrizeInfo(GameObject& page) {
  GameObject& card =
      kit::Card(page, "PrizeInfo", Place::BottomRow(kPrizeY, kPrizeHeight, theme::kMargin), kBoard).Object();
  kit::Symbol(card, "Bulb", Place::Left({110, 0}, Vec2(96)), "lightbulb", kAmber);
  return card;
}

/// The joker that pops up over the screen when the prize is taken.
Animator& AddPopup(GameObject& page) {
  GameObject& popup = ui::Node(page, "HintWinPopup", Place::Fill());
  kit::Scrim(popup, kInk.WithAlpha(0.88f));
  GameObject& prize = ui::Node(popup, "Prize", Place::Center({0, 60}, {760, 520}));
  GameObject& disc = kit::Card(prize, "Disc", Place::Top({0, 0}, Vec2(300)), kAmber).SetCircle().Object();
  kit::Symbol(disc, "Bulb", Place::Fill(50), "lightbulb", kInk);
  kit::Label(prize, "Caption", Place::BottomRow(90, 120), "+1 hint", theme::kTitleText, kAmber).SetWrap(false);
  auto& animator = popup.Add<Animator>();
  // Opacity is full at 0.225 s, half of 0.45, and the burst is timed to that moment, while the
  // scale still has half its time to run.
  animator.AddClip("Enter", kPopupTime)
      .Scale(popup, {{0, 0}, {kPopupTime, 1, Ease::OutBack}})
      .Opacity(popup, {{0, 0}, {kPopupTime / 2, 1}})
      .CallAt(kPopupTime / 2, [&popup] {
        kit::Burst(popup, {0, 110, 0}, kAmber, 360, 20);
      });
  popup.SetActive(false);
  return animator;
}

}  // namespace

bool DailyChallenges_Menu::HasPackages() { return !LoadDayPackages().empty(); }

// Members are initialised in the order of their declaration, so _prizeInfo must be declared before
// _prizeInfoText, whose label is built inside it.
DailyChallenges_Menu::DailyChallenges_Menu(menu::MainMenu_Controller& mainMenu, menu::MenuSheet& sheet)
    : _mainMenu(mainMenu),
      _sheet(sheet),
      _dayTasks(LoadDayPackages()),
      _timerCount(AddTimer(Object())),
      _stageList(AddList(Object())),
      _prizeInfo(AddPrizeInfo(Object())),
      _prizeInfoText(kit::Label(_prizeInfo, "Text", Place::Fill({190, 20, 40, 20}), kPrizeHint, theme::kBodyText)
                         .SetAlign(Align::Left)),
      _collectButton(
          DailyChallenges_CollectButton::AddTo(Object(), Place::BottomRow(kPrizeY, kPrizeHeight, theme::kMargin))),
      _hintWinPopup(AddPopup(Object())) {
  // SetContent reads one stage definition for each row made here, so a day's package must hold at
  // least this many.
  for (int index = 0; index < GameConfig::HowManyChallengesInOneDay(); ++index) {
    DailyChallenge_ChallengeStage& stage = DailyChallenge_ChallengeStage::AddTo(_stageList, index);
    stage.LoadChallenge.Add(this, &DailyChallenges_Menu::LoadChallenge);
    // The offsets are 70, 140, 210 and so on, but each slide takes 0.3 s, so lower rows move
    // faster and all arrive together.
    stage.Object().SetLocalX(kRowLag * (index + 1));
    Tween::MoveLocalX(stage.Object(), 0, kRowSlideTime).SetEase(Ease::OutQuad);
    _stages.push_back(&stage);
  }
  _collectButton.Clicked.Add(this, &DailyChallenges_Menu::CollectClicked);
}

void DailyChallenges_Menu::Open() {
  _hintWinPopup.Object().SetActive(false);
  // Comes before SetContent, which reads the prize state, the day index and the open stages from
  // the same data.
  GameDataManager::GameData().dailyChallenges.CalculateTheTime();
  SetContent();
}

void DailyChallenges_Menu::SetTime() {
  _timerCount.SetText("New stages in " + GameDataManager::GameData().dailyChallenges.TimeUntilNextDay());
}

void DailyChallenges_Menu::SetContent() {
  DailyChallenges_Data& daily = GameDataManager::GameData().dailyChallenges;
  SetTime();
  const bool isPrizeAvailable = daily.IsPrizeButtonAvailable();
  _collectButton.Object().SetActive(isPrizeAvailable);
  if (isPrizeAvailable) kit::PopIn(_collectButton.Object());
  _prizeInfo.SetActive(!isPrizeAvailable);
  _prizeInfoText.SetText(daily.TodaysPrizeCollected() ? kPrizeTaken : kPrizeHint);
  // Also keeps the remainder below from having a divisor of 0; the countdown and the prize are
  // already set by now.
  if (_dayTasks.empty()) return;

  // The packages repeat in a cycle: with 7 of them, day index 6 takes the last and 7 the first
  // again.
  _todaysPackage = _dayTasks[static_cast<size_t>(daily.CompletedDayIndex()) % _dayTasks.size()];
  for (size_t index = 0; index < _stages.size(); ++index) {
    const StageDefinition& stage = _todaysPackage._stageDefinition[index];
    const float target = stage.scoreToBeBeat * (GameConfig::IsTestMode() ? kTestModeFactor : 1);
    const int challengeIndex = static_cast<int>(index);
    // The result of Find is dereferenced unchecked, so a game named in a package must be in the
    // catalogue.
    _stages[index]->SetButton(challengeIndex, daily.ReturnIfTaskIndexEnable(challengeIndex),
                              *Catalogue::Find(stage.MiniGame), target);
    // The result panel and the bar at the top of the game read the target back by this index, so
    // they agree with the row.
    daily.SetTargetScoreOfTargetChallenge(challengeIndex, target);
  }
}

void DailyChallenges_Menu::LoadChallenge(int challengeIndex) {
  // SetContent has chosen the package by now, since a row takes no press until SetButton has armed
  // it.
  const MiniGameTypes game = _todaysPackage._stageDefinition[static_cast<size_t>(challengeIndex)].MiniGame;
  sdk::TembrixSDK::SendAnalyticEvent(
      "GD_ChallengeStageStarted",
      {{"StageNumber", challengeIndex},
       {"ChallengeDay", GameDataManager::GameData().dailyChallenges.LastDayUserPlaysChallenge()},
       {"ChallengeName", ToString(game)}},
      sdk::kWithGameProgress);
  _mainMenu.LoadDailyChallenge(game, challengeIndex);
}

void DailyChallenges_Menu::CollectClicked() {
  _hintWinPopup.Object().SetActive(true);
  _hintWinPopup.SetTrigger("Enter");
  // The popup enters in 0.45 s, which leaves about 0.55 s to read it.
  Tween::DelayedCall(Object(), kCloseAfterPrize, [this] { Close(); });
}

void DailyChallenges_Menu::Close() {
  VibrationManager::Vibrate(HapticKind::Success);
  SoundManager::PlayOneShot(SoundTypes::ButtonPress);
  // Switched off before the sheet starts to close, so a press on a leaving row starts no stage.
  for (DailyChallenge_ChallengeStage* stage : _stages) stage->clickEnabled = false;
  _sheet.Close();
}

}  // namespace zv::daily
