#include "app/MicroGames.h"

#include "game/microgames/wheel/WheelScene.h"

namespace zv {

void RegisterMicroGames() { RegisterMicroGame(MicroGameTypes::Spinner, wheel::WheelScene()); }

}  // namespace zv
