#include "game/modes/daily/DailyChallengeTopUiController.h"

#include "engine/ui/Text.h"
#include "game/framework/data/GameDataManager.h"
#include "game/kit/Motion.h"
#include "game/kit/Widgets.h"
#include "game/modes/daily/DayPackage.h"

namespace zv::daily {
namespace {

constexpr float kTargetText = 60;
/// How much of the background shows through the caption.
constexpr float kCaptionFade = 0.22f;
/// Amber is too pale to read on a light scene.
constexpr float kDarkeningOnLight = 0.55f;

}  // namespace

DailyChallengeTopUiController& DailyChallengeTopUiController::AddTo(GameObject& content, Color background) {
  const Color accent = IsLight(background) ? kAmber.Darker(kDarkeningOnLight) : kAmber;
  GameObject& bar = ui::Node(content, "DailyTarget", Place::Top({0, -theme::kCornerInset}, {460, 130}));
  Text& target = kit::Label(bar, "Score", Place::BottomRow(40, 80), "", kTargetText, accent).SetWrap(false);
  kit::Label(bar, "Caption", Place::TopRow(-24, 50), "TARGET", 36, Lerp(accent, background, kCaptionFade));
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
  const float targetScore =
      GameDataManager::GameData().dailyChallenges.GetTargetScoreOfTargetChallenge(dailyChallengeIndex);
  _targetText.SetText(FormatTarget(gameType, targetScore));
  kit::PopIn(Object());
}

}  // namespace zv::daily
