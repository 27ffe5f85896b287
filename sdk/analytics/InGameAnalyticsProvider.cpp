/*
 * Answers where the player is in the game and which control was touched last, as parameters for
 * analytics and attribution events. The game supplies its answers through Register; touch
 * callbacks and ad opportunity events keep the rest in one shared state.
 * GetGameProgressTracingParameters joins both, and GetAttributionParameters cuts its result down
 * to four keys. Asking for the level index or tag also stores the answer in GlobalData, so these
 * getters have a side effect.
 */
#include "sdk/analytics/InGameAnalyticsProvider.h"

#include <utility>

#include "engine/input/Touches.h"
#include "engine/ui/Button.h"
#include "sdk/core/TembrixSDK.h"
#include "sdk/core/data/GlobalData.h"
#include "sdk/core/runtime/TouchTrackingUtility.h"
#include "sdk/core/utilities/DictionaryUtilities.h"

namespace zv::sdk {
namespace {

struct State {
  LevelInformation game;
  std::string manuallyTrackedName = "[NO_CLICKS_YET]";
  int lastLevelIndex = -1;
  int lastLevelIndexCache = -1;
};
AppLocal<State> state;

// Turns a missing function or a thrown std::exception into nullopt, so a failing game callback
// can't stop the event that needed it. Anything thrown that doesn't derive from std::exception
// still gets through.
template <class T>
std::optional<T> Ask(const std::function<T()>& question) {
  if (!question) return std::nullopt;
  try {
    return question();
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

/// "Parent/Control" for the latest finger that is on a control, or nothing.
std::string TouchedControlName() {
  const std::span<const Touch> touches = Touches::All();
  // Goes backwards so that the latest touch wins. A press on a label inside a button is reported
  // under the button's name, as GetInParents climbs to it.
  for (auto touch = touches.rbegin(); touch != touches.rend(); ++touch) {
    if (!touch->pressed) continue;
    const Button* button = touch->pressed->GetInParents<Button>();
    const GameObject& control = button ? button->Object() : *touch->pressed;
    return control.Parent() ? control.Parent()->Name() + "/" + control.Name() : control.Name();
  }
  return "";
}

// A press on empty space clears the stored name, while OnTouchUpTracked leaves it alone when the
// finger is on no control.
void OnTouchDownTracked() {
  const std::string name = TouchedControlName();
  state->manuallyTrackedName = name.empty() ? "" : "[CachedTrack(Down)]" + name;
}

void OnTouchUpTracked() {
  const std::string name = TouchedControlName();
  if (!name.empty()) state->manuallyTrackedName = "[CachedTrack(Up)]" + name;
}

void RecordLevelIndex() {
  // Shifts the indices along by one: after a first level at index 3 the pair is last -1, cache 3,
  // and an ad opportunity at index 4 makes it last 3, cache 4.
  state->lastLevelIndex = std::exchange(state->lastLevelIndexCache, InGameAnalyticsProvider::GetCurrentLevelIndex());
}

void OnFirstLevelBegin() {
  // Removes itself first, so only the first level start counts; later shifts come from ad
  // opportunities.
  TembrixSDK::RemoveListener(events::kLevelBeginTracking, &OnFirstLevelBegin);
  InGameAnalyticsProvider::GetCurrentLevelTag();
  RecordLevelIndex();
}

}  // namespace

void InGameAnalyticsProvider::Register(LevelInformation information) { state->game = std::move(information); }

void InGameAnalyticsProvider::Initialize() {
  TembrixSDK::AddListener(events::kLevelBeginTracking, &OnFirstLevelBegin, {.order = 0});
  TembrixSDK::AddListener(events::kAdIntOpp, &RecordLevelIndex);
  TembrixSDK::AddListener(events::kAdRewOpp, &RecordLevelIndex);
  TouchTrackingUtility::TouchDownTracked->Add(&OnTouchDownTracked);
  TouchTrackingUtility::TouchUpTracked->Add(&OnTouchUpTracked);
}

int InGameAnalyticsProvider::GetCurrentLevelIndex() {
  const std::optional<int> index = Ask(state->game.levelIndex);
  if (index) GlobalData::Set(kLevelIndexKey, *index);
  return index.value_or(-1);
}

std::string InGameAnalyticsProvider::GetCurrentLevelTag() {
  const std::optional<std::string> tag = Ask(state->game.levelTag);
  if (tag) GlobalData::Set(kLevelTagKey, *tag);
  return tag.value_or("-1");
}

std::optional<ValueMap> InGameAnalyticsProvider::GetAdditionalAnalytics() {
  // Ask wraps an answer that is itself optional, so value_or flattens the two layers: no function,
  // a throw and an empty answer all give nullopt.
  return Ask(state->game.additionalAnalytics).value_or(std::nullopt);
}

ValueMap InGameAnalyticsProvider::GetGameProgressTracingParameters() {
  ValueMap parameters;
  std::string trigger = TouchedControlName();
  // A finger still on a control takes precedence over the name remembered from an earlier touch.
  if (trigger.empty()) trigger = state->manuallyTrackedName;
  if (!trigger.empty()) parameters["TriggerAction"] = trigger;
  if (const int index = GetCurrentLevelIndex(); index >= 0) parameters["LevelIndex"] = index;
  parameters["PrevOppLevelIndex"] = state->lastLevelIndex;
  if (const std::string tag = GetCurrentLevelTag(); !tag.empty()) parameters["LevelTag"] = tag;
  if (const auto additions = GetAdditionalAnalytics()) {
    // The game's additions are merged last and overwrite entries of the same name.
    DictionaryUtilities::AddRange(parameters, *additions, DictionaryUtilities::ConflictMode::OVERWRITE);
  }
  return parameters;
}

ValueMap InGameAnalyticsProvider::GetAttributionParameters() {
  return DictionaryUtilities::GetSubDictionary(GetGameProgressTracingParameters(),
                                               {"LevelIndex", "LevelTag", "TriggerAction", "PrevOppLevelIndex"});
}

}  // namespace zv::sdk
