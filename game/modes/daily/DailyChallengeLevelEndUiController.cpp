/*
 * Shows how a daily stage ended and leads on from there. AddTo builds the panel hidden, Initialize
 * gives it the stage's index and target, and LevelEndSequence compares the run's score with that
 * target and hands over to Passed or Failed. Passed records the stage and raises CalendarClicked
 * after a delay; Failed offers the retry key, which raises RestartClicked. Both ways out share
 * _isEnabled, so one opening of the panel raises at most one of the two events.
 */
#include "game/modes/daily/DailyChallengeLevelEndUiController.h"

#include "engine/core/TextFormat.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/ui/style/Key.h"
#include "game/framework/data/GameDataManager.h"
#include "game/framework/feedback/SoundManager.h"
#include "game/framework/feedback/VibrationManager.h"
#include "game/framework/minigame/MiniGameManager.h"
#include "game/kit/Motion.h"
#include "game/kit/Widgets.h"
#include "game/modes/daily/DayPackage.h"
#include "sdk/core/TembrixSDK.h"

namespace zv::daily {
namespace {

// Rows are offsets from the panel's centre. The emblem reaches down to 330 - 115 = 215 and the
// 90-high heading up to 165 + 45 = 210, which leaves 5 between them.
constexpr float kEmblemRow = 330;
constexpr float kHeadingRow = 165;
constexpr float kTargetRow = -175;
constexpr float kEmblemSize = 230;
constexpr float kHeadingText = 64;
constexpr float kKeyRow = 160;
constexpr Vec2 kRetrySize{540, 200};
constexpr float kOpenTime = 0.3f;
constexpr float kCloseTime = 0.2f;
constexpr float kBackToCalendarDelay = 1;

GameObject& AddVerdict(GameObject& container, std::string name, Color color, std::string icon, std::string heading) {
  GameObject& panel = ui::Node(container, std::move(name), Place::Fill());
  GameObject& emblem =
      kit::Card(panel, "Emblem", Place::Center({0, kEmblemRow}, Vec2(kEmblemSize)), color).SetCircle().Object();
  kit::Symbol(emblem, "Icon", Place::Fill(36), std::move(icon), kInk);
  kit::Label(panel, "Heading", Place::Center({0, kHeadingRow}, {960, 90}), std::move(heading), kHeadingText, color)
      .SetWrap(false);
  // Both verdicts fill the same area, so they start hidden and Passed or Failed shows one.
  panel.SetActive(false);
  return panel;
}

}  // namespace

DailyChallengeLevelEndUiController& DailyChallengeLevelEndUiController::AddTo(GameObject& result,
                                                                              ParticleSystem& confetti) {
  GameObject& container = ui::Node(result, "DailyResult", Place::Fill());
  GameObject& success = AddVerdict(container, "SuccessPanel", kMint, "check", "STAGE PASSED");
  GameObject& failed = AddVerdict(container, "FailedPanel", kCoral, "close", "NOT THIS TIME");
  Text& score =
      kit::Label(container, "Score", Place::Center({0, 0}, {960, 300}), "", theme::kBigScoreText).SetWrap(false);
  Text& target = kit::Pill(container, "Target", Place::Center({0, kTargetRow}, {0, 100}), "").SetColor(kAmber);

  // The retry lies where the hub's own would, clear of the joker in the other corner.
  GameObject& content = *result.Parent();
  // The key hangs on the result's parent, which must exist, and not on the container. Hiding the
  // container therefore leaves the key as it is, and Initialize and ResetPanelForJoker switch it
  // off separately. Adding half the width, 540 / 2 = 270, puts its left edge on the margin.
  const Place retryPlace = Place::BottomLeft({theme::kMargin + kRetrySize.x / 2, kKeyRow}, kRetrySize);
  Key& retry = ui::AddKey(content, "RetryButton", retryPlace, kCoral)
                   .SetIcon("replay", 84)
                   .SetLabel("Try again", theme::kButtonText);
  retry.Label()->SetColor(kInk);
  retry.GetIcon()->SetColor(kInk);
  retry.Object().SetActive(false);

  auto& animator = container.Add<Animator>();
  animator.AddClip("Open", kOpenTime)
      .Scale(container, {{0, 0.6f}, {kOpenTime, 1, Ease::OutBack}})
      .Opacity(container, {{0, 0}, {kOpenTime / 2, 1}});
  // This clip just fades: the container stays active until Initialize or ResetPanelForJoker
  // switches it off.
  animator.AddClip("Close", kCloseTime).Opacity(container, {{0, 1}, {kCloseTime, 0}});
  container.SetActive(false);
  return container.Add<DailyChallengeLevelEndUiController>(
      Parts{container, animator, retry, success, failed, score, target, confetti});
}

DailyChallengeLevelEndUiController::DailyChallengeLevelEndUiController(const Parts& parts) : _parts(parts) {
  parts.retryButton.Clicked.Add(this, &DailyChallengeLevelEndUiController::RetryButtonPressed);
}

void DailyChallengeLevelEndUiController::Initialize(bool isScoreIncremental, bool isDailyChallenge,
                                                    int dailyChallengeIndex, MiniGameManager& manager) {
  _parts.container.SetActive(false);
  if (!isDailyChallenge) return;
  _manager = &manager;
  _challengeIndex = dailyChallengeIndex;
  // The daily screen stored this target when it filled its rows, so the run is judged by the
  // number shown there.
  _targetScore = GameDataManager::GameData().dailyChallenges.GetTargetScoreOfTargetChallenge(dailyChallengeIndex);
  _parts.retryButton.Object().SetActive(false);
  _isScoreIncremental = isScoreIncremental;
}

void DailyChallengeLevelEndUiController::LevelEndSequence(float score) {
  // _manager is null until Initialize has run for a daily stage, and before that the end of a run
  // shows nothing here.
  if (!_manager) return;
  _parts.container.SetActive(true);
  // Set before the verdict, since both the retry key and the delayed return do nothing without it.
  _isEnabled = true;
  const MiniGameTypes game = _manager->GameType();
  _parts.scoreText.SetText(FormatText(GameDataManager::GameData().GetScoreFormat(game), score));
  _parts.targetText.SetText("Target " + FormatTarget(game, _targetScore));
  // With a target of 20, a score of 20 passes in both kinds of game; 21 passes where higher is
  // better, 19 where lower is.
  const bool isPassed = _isScoreIncremental ? score >= _targetScore : score <= _targetScore;
  isPassed ? Passed() : Failed();
  _parts.animator.SetTrigger("Open");
}

void DailyChallengeLevelEndUiController::Passed() {
  GameDataManager::GameData().dailyChallenges.OneMoreTaskCompleted(_challengeIndex);
  SoundManager::PlayOneShot(SoundTypes::Leaderboard);
  VibrationManager::Vibrate(HapticKind::Success);
  ReportResult(true);
  _parts.successPanel.SetActive(true);
  _parts.failedPanel.SetActive(false);
  _parts.confetti.Play();
  // If a joker resets the panel within this second, _isEnabled is off and the call does nothing.
  Tween::DelayedCall(Object(), kBackToCalendarDelay, [this] { CalendarButtonPressed(); });
}

// A miss is reported but not recorded as a completed task, so the stage can be tried again.
void DailyChallengeLevelEndUiController::Failed() {
  SoundManager::PlayOneShot(SoundTypes::SpikeBounce_Fail);
  VibrationManager::Vibrate(HapticKind::Failure);
  ReportResult(false);
  _parts.failedPanel.SetActive(true);
  _parts.successPanel.SetActive(false);
  kit::Shake(_parts.scoreText.Object(), 30);
  kit::PopIn(_parts.retryButton.Object());
}

// Reads _manager unchecked, so it may run only after LevelEndSequence's null test.
void DailyChallengeLevelEndUiController::ReportResult(bool isSuccess) const {
  sdk::TembrixSDK::SendAnalyticEvent(
      "GD_ChallengeStageComplete",
      {{"StageNumber", _challengeIndex},
       {"ChallengeDay", GameDataManager::GameData().dailyChallenges.LastDayUserPlaysChallenge()},
       {"ChallengeName", ToString(_manager->GameType())},
       {"IsSuccess", isSuccess}},
      sdk::kWithGameProgress);
}

void DailyChallengeLevelEndUiController::ResetPanelForJoker() {
  _parts.container.SetActive(false);
  _parts.successPanel.SetActive(false);
  _parts.failedPanel.SetActive(false);
  _parts.retryButton.Object().SetActive(false);
  _isEnabled = false;
}

void DailyChallengeLevelEndUiController::RetryButtonPressed() {
  // Reads the flag and clears it in one step, so a second press finds it false and returns.
  if (!std::exchange(_isEnabled, false)) return;
  _parts.animator.SetTrigger("Close");
  RestartClicked.Raise();
}

void DailyChallengeLevelEndUiController::CalendarButtonPressed() {
  if (!std::exchange(_isEnabled, false)) return;
  _parts.animator.SetTrigger("Close");
  CalendarClicked.Raise();
}

}  // namespace zv::daily
