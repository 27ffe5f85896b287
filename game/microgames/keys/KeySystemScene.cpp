/*
 * Pairs the template's name with a builder that adds both overlays under the root and then the
 * component that drives them, which comes last because it takes references to the two.
 */
#include "game/microgames/keys/KeySystemScene.h"

#include "game/microgames/keys/ChestroomKeySystemMicroGame.h"
#include "game/microgames/keys/scene/KeyBalloonModel.h"
#include "game/microgames/keys/scene/KeySlotsModel.h"

namespace zv::keys {

MicroGameTemplate KeySystemScene() {
  return {"ChestroomKeySystem", [](GameObject& root) -> MicroGameManager& {
            Floating3DRewardedKeyBubbleOverlayUI& balloon = AddKeyBalloon(root);
            KeySlotsRect3DOverlayUI& slots = AddKeySlots(root);
            return root.Add<ChestroomKeySystemMicroGame>(balloon, slots);
          }};
}

}  // namespace zv::keys
