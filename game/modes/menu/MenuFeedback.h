#pragma once

#include <string_view>

#include "game/framework/feedback/SoundManager.h"
#include "game/framework/feedback/VibrationManager.h"
#include "sdk/core/TembrixSDK.h"

namespace zv::menu {

/// The sound and the haptic with which the menu's keys answer.
inline void AnswerPress(HapticKind haptic = HapticKind::SoftImpact) {
  SoundManager::PlayOneShot(SoundTypes::ButtonPress);
  VibrationManager::Vibrate(haptic);
}

/// Tells analytics which key of the menu was pressed.
inline void ReportPress(std::string_view button, const sdk::ValueMap& options = sdk::kWithGameProgress) {
  sdk::TembrixSDK::SendAnalyticEvent("GD_SelectedButton", {{"MenuButton", button}}, options);
}

}  // namespace zv::menu
