#include "game/modes/daily/DailyChallengeTopUiController.h"

#include "engine/ui/Text.h"
#include "game/framework/data/GameDataManager.h"
#include "game/kit/Motion.h"
#include "game/kit/Widgets.h"
#include "game/modes/daily/DayPackage.h"

namespace zv::daily {
namespace {

constexpr float kTargetText = 60;

}  // namespace

DailyChallengeTopUiController& DailyChallengeTopUiController::AddTo(GameObject& content, Color background) {
  GameObject& bar = ui::Node(content, "DailyTarget", Place::Top({0, -theme::kCornerInset}, {460, 130}));
  Text& target = kit::Label(bar, "Score", Place::BottomRow(40, 80), "", kTargetText, kAmber).SetWrap(false);
  kit::Label(bar, "Caption", Place::TopRow(-24, 50), "TARGET", 36, Lerp(kAmber, background, 0.22f));
  bar.SetLocalScale(0);
  return bar.Add<DailyChallengeTopUiController>(target);
}

DailyChallengeTopUiController::DailyChallengeTopUiController(Text& targetText) : _targetText(targetText) {}

// The direction needs no sign: the target reads as the score that it is, "80%" or "200 msec".
void DailyChallengeTopUiController::Initialize(bool, bool isDailyChallenge, int dailyChallengeIndex,
                                               MiniGameTypes gameType) {
  if (!isDailyChallenge) {
    Object().SetLocalScale(0);
    return;
  }
  _targetScore = GameDataManager::GameData().dailyChallenges.GetTargetScoreOfTargetChallenge(dailyChallengeIndex);
  _targetText.SetText(FormatTarget(gameType, _targetScore));
  kit::PopIn(Object());
}

}  // namespace zv::daily
