/*
 * Requests vibrations and compares the intensities that reach the simulated motor, in order. Time
 * is stepped between requests because an accepted vibration holds the motor for a while, during
 * which lower or equal ranks are dropped.
 */
#include <gmock/gmock.h>

#include "game/framework/data/GameDataManager.h"
#include "game/framework/feedback/VibrationManager.h"
#include "sdk/core/TembrixSDK.h"
#include "tests/support/AppTest.h"

namespace zv {
namespace {

using enum HapticKind;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr float kLight = 0.4f;
constexpr float kHeavy = 1;

class VibrationManagerTest : public EngineTest {
 protected:
  /// The intensities that the motor was given since the last call.
  std::vector<float> Felt() {
    std::vector<float> intensities;
    // Emptying the device's list here lets each check see only what came after the previous one.
    for (const auto& vibration : std::exchange(Platform().GetDevice().vibrations, {})) {
      intensities.push_back(vibration.intensity);
    }
    return intensities;
  }
};

TEST_F(VibrationManagerTest, OnlyAHigherRankInterruptsWithinTheHold) {
  VibrationManager::Vibrate(LightImpact);
  StepSeconds(0.1);
  VibrationManager::Vibrate(HeavyImpact);
  VibrationManager::Vibrate();
  // The heavy and default requests are dropped at 0.1 s but this one passes, although 0.75 is
  // weaker than heavy: rank does not follow intensity. After another 0.25 s a light impact is felt
  // again.
  VibrationManager::TransientVibration(0.75f, 0.6f);
  StepSeconds(0.25);
  VibrationManager::Vibrate(LightImpact);
  EXPECT_THAT(Felt(), ElementsAre(kLight, 0.75f, kLight));
}

TEST_F(VibrationManagerTest, ABurstBeatsFromItsStartToItsEndAndHoldsTheMotor) {
  // Five beats a second for one second, with both ends included, make six alternating beats. The
  // soft impact at 0.5 s falls within the burst and is dropped.
  VibrationManager::TriggerVibration({LightImpact, HeavyImpact}, 1, false, 5);
  StepSeconds(0.5);
  VibrationManager::Vibrate(SoftImpact);
  StepSeconds(2);
  EXPECT_THAT(Felt(), ElementsAre(kLight, kHeavy, kLight, kHeavy, kLight, kHeavy));

  VibrationManager::TriggerVibration(HeavyImpact, 9, 5);
  // Releasing sends intensity 0 and also ends the hold, so the light impact passes at once and no
  // further heavy beat follows.
  VibrationManager::ReleaseVibration();
  VibrationManager::Vibrate(LightImpact);
  StepSeconds(1);
  EXPECT_THAT(Felt(), ElementsAre(kHeavy, 0, kLight));
}

TEST_F(VibrationManagerTest, TheSwitchDropsRequestsWithoutHoldingTheMotor) {
  GameDataManager::GameData().SetVibration(false);
  VibrationManager::TriggerVibration(HeavyImpact, 1, 5);
  EXPECT_THAT(Felt(), IsEmpty());
  GameDataManager::GameData().SetVibration(true);
  // No time has passed since the dropped request, so a hold left by it would swallow this one.
  VibrationManager::Vibrate(LightImpact);
  EXPECT_THAT(Felt(), ElementsAre(kLight));
}

TEST_F(VibrationManagerTest, AnAdCutsAPatternShort) {
  VibrationManager::Initialize();
  for (const auto adStart : {sdk::events::kInterstitialJustBeforeStart, sdk::events::kRewardedJustBeforeStart}) {
    VibrationManager::Vibrate(Failure);
    // The event must stop the motor with a 0, and the remaining pulses of the pattern must not
    // follow.
    sdk::TembrixSDK::SendSDKEvent(adStart);
    StepSeconds(1);
    EXPECT_THAT(Felt(), ElementsAre(testing::Gt(0), 0));
  }
}

}  // namespace
}  // namespace zv
