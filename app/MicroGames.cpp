/*
 * Pairs each kind of micro game with the scene that plays it, through one RegisterMicroGame call
 * per kind. Several kinds may share a scene function, but each registration calls it again and
 * passes its own result.
 */
#include "app/MicroGames.h"

#include "game/microgames/chestroom/ChestroomScene.h"
#include "game/microgames/keys/KeySystemScene.h"
#include "game/microgames/popups/PopupScene.h"
#include "game/microgames/progression/ProgressionScene.h"
#include "game/microgames/toolset/ToolsetScene.h"
#include "game/microgames/wheel/WheelScene.h"

namespace zv {

void RegisterMicroGames() {
  RegisterMicroGame(MicroGameTypes::Spinner, wheel::WheelScene());
  RegisterMicroGame(MicroGameTypes::Chestroom, chestroom::ChestroomScene());
  RegisterMicroGame(MicroGameTypes::ChestroomKeySystem, keys::KeySystemScene());
  // These four popup kinds differ only in the key they are registered under; telling them apart is
  // left to whatever runs the scene. The two customizable character kinds below follow the same
  // pattern.
  for (const MicroGameTypes kind :
       {MicroGameTypes::RewardedObjectPopupCharacterRW, MicroGameTypes::RewardedObjectPopupItemWithMoney,
        MicroGameTypes::RewardedObjectPopupCharacterWithMoney, MicroGameTypes::RewardedObjectPopupItemRW}) {
    RegisterMicroGame(kind, popups::RewardedObjectPopupScene());
  }
  RegisterMicroGame(MicroGameTypes::MysteryBox, popups::MysteryBoxScene());
  RegisterMicroGame(MicroGameTypes::CustomizableCharacterPopupRW, popups::CustomizableCharacterPopupScene());
  RegisterMicroGame(MicroGameTypes::CustomizableCharacterPopupWithMoney, popups::CustomizableCharacterPopupScene());
  RegisterMicroGame(MicroGameTypes::Toolset, toolset::ToolsetScene());
  RegisterMicroGame(MicroGameTypes::ProgressionSystem, progression::ProgressionScene());
}

}  // namespace zv
