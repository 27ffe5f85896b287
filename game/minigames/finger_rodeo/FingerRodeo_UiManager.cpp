/*
 * Shows and hides the prompt by scale alone, between 0 and 1, and leaves its active state as it
 * is.
 */
#include "game/minigames/finger_rodeo/FingerRodeo_UiManager.h"

#include "engine/animation/Tween.h"

namespace zv::finger_rodeo {
namespace {

constexpr float kScaleTime = 0.1f;

}  // namespace

void FingerRodeo_UiManager::CloseTapToStartPanel() { Tween::Scale(_tapToStartPanel, 0, kScaleTime); }

void FingerRodeo_UiManager::OpenTapToStartPanel() { Tween::Scale(_tapToStartPanel, 1, kScaleTime); }

}  // namespace zv::finger_rodeo
