#include "app/MicroGames.h"

#include "game/microgames/chestroom/ChestroomScene.h"
#include "game/microgames/keys/KeySystemScene.h"
#include "game/microgames/progression/ProgressionScene.h"
#include "game/microgames/toolset/ToolsetScene.h"
#include "game/microgames/wheel/WheelScene.h"

namespace zv {

void RegisterMicroGames() {
  RegisterMicroGame(MicroGameTypes::Spinner, wheel::WheelScene());
  RegisterMicroGame(MicroGameTypes::Chestroom, chestroom::ChestroomScene());
  RegisterMicroGame(MicroGameTypes::ChestroomKeySystem, keys::KeySystemScene());
  RegisterMicroGame(MicroGameTypes::Toolset, toolset::ToolsetScene());
  RegisterMicroGame(MicroGameTypes::ProgressionSystem, progression::ProgressionScene());
}

}  // namespace zv
