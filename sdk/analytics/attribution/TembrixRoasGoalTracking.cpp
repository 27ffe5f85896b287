/*
 * Holds the goals above the player's total and, when the stored total changes, sends those it has
 * passed, several at once after a large jump.
 */
#include "sdk/analytics/attribution/TembrixRoasGoalTracking.h"

#include "engine/core/AppLocal.h"
#include "sdk/analytics/attribution/Goals.h"
#include "sdk/analytics/attribution/LifetimeValue.h"
#include "sdk/core/data/UserData.h"

namespace zv::sdk {
namespace {

AppLocal<Goals<float>> remainingGoals;

void HandleLTV(const Value& value) {
  // The comparison is strict: a total equal to the threshold does not send the goal yet.
  const double dollars = value.To<double>();
  while (!remainingGoals->IsEmpty() && dollars > remainingGoals->NextThreshold()) remainingGoals->SendNext();
}

}  // namespace

void TembrixRoasGoalTracking::Initialize() {
  *remainingGoals = Goals<float>::Above(LifetimeValue::Total(), SDKConfigKeys::STR_SPECIAL_FORMATTED_ROAS_GOAL_POINTS);
  if (!remainingGoals->IsEmpty()) UserData::AddAlteringCallback(LifetimeValue::kTotalKey, &HandleLTV);
}

}  // namespace zv::sdk
