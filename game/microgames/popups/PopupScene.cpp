/*
 * Describes the three popup templates as data: each pairs a popup class with a look. When a
 * template is built, AddPopup makes the nodes, buttons and clips from the look, and the popup
 * component then receives the settings and parts that point at them.
 */
#include "game/microgames/popups/PopupScene.h"

#include "game/microgames/popups/CustomizableCharacterPopup.h"
#include "game/microgames/popups/MysteryBox.h"
#include "game/microgames/popups/RewardedObjectPopup.h"
#include "game/microgames/popups/scene/PopupModel.h"

namespace zv::popups {
namespace {

template <class Popup>
MicroGameTemplate PopupTemplate(std::string name, PopupLook look) {
  // The look is captured by value because the builder runs after this function has returned.
  return {std::move(name), [look](GameObject& root) -> MicroGameManager& {
            PopupModel model = AddPopup(root, look);
            return root.AddChild("Manager").Add<Popup>(model.settings, model.parts);
          }};
}

}  // namespace

MicroGameTemplate RewardedObjectPopupScene() {
  return PopupTemplate<RewardedObjectPopup>(
      "RewardedObjectPopup", {.title = "New Look!", .titleColor = kAmber, .rewardedLabel = "Get it", .sells = true});
}

MicroGameTemplate MysteryBoxScene() {
  // Without `sells` there is no buy key, and MysteryBox does not call OfferFor, so both of its
  // buttons stay as AddPopup made them.
  return PopupTemplate<MysteryBox>(
      "MysteryBox",
      {.title = "Mystery Gift", .titleColor = kLilac, .rewardedLabel = "Open it", .showcase = Showcase::GiftBox});
}

MicroGameTemplate CustomizableCharacterPopupScene() {
  return PopupTemplate<CustomizableCharacterPopup>("CustomizableCharacterPopup", {.title = "New Hat!",
                                                                                  .titleColor = kMint,
                                                                                  .rewardedLabel = "Wear it",
                                                                                  .sells = true,
                                                                                  .showcase = Showcase::Character});
}

}  // namespace zv::popups
