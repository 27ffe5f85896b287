#include "game/minigames/aim_jump/LedgeFade.h"

#include "engine/render/mesh/DropShadow.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "game/kit/Theme.h"
#include "game/minigames/aim_jump/Tower.h"

namespace zv::aim_jump {
namespace {

/// In screen units above the top of the play area, over which a ledge goes from full view to none.
constexpr float kFadeSpan = 160;

}  // namespace

void LedgeFade::OnLateUpdate() {
  if (!_camera || !_content) return;
  const float playTop = _content->ScreenBounds().max.y - theme::kPlayTop;
  for (GameObject* ledge : Object().Children()) {
    if (!ledge->IsActive()) continue;
    const float above = _camera->WorldToScreen(ledge->Position()).y - playTop;
    const float opacity = glm::clamp(1 - above / kFadeSpan, 0.0f, 1.0f);
    auto& look = *ledge->Get<MeshRenderer>();
    if (look.GetColor().a == opacity) continue;
    look.SetColor(kWhite.WithAlpha(opacity));
    ledge->Get<DropShadow>()->SetColor(Tower::kLedgeShadow.WithAlpha(Tower::kLedgeShadow.a * opacity));
  }
}

}  // namespace zv::aim_jump
