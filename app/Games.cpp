/*
 * Supplies the list of mini games and feeds it to the catalogue. RegisterGames asks GameEntries
 * for one fresh list and goes through it twice: first to gather the menu's pictures from the
 * entries' categories, then to hand over the entries themselves. The main menu's template goes in
 * between the two passes, with the pictures the first one found.
 */
#include "app/Games.h"

#include <algorithm>

#include "game/drawing/circle/DrawCircle.h"
#include "game/drawing/dots/DrawDotShape.h"
#include "game/framework/minigame/GameStage.h"
#include "game/minigames/aim_jump/AimJump.h"
#include "game/minigames/air_catch/AirCatch.h"
#include "game/minigames/balance_it/BalanceIt.h"
#include "game/minigames/catch_the_fly/CatchTheFly.h"
#include "game/minigames/chimp_test/ChimpTest.h"
#include "game/minigames/color_blind/ColorBlind.h"
#include "game/minigames/color_master/ColorMaster.h"
#include "game/minigames/dodge/Dodge.h"
#include "game/minigames/find_center/FindCenter.h"
#include "game/minigames/finger_rodeo/FingerRodeo.h"
#include "game/minigames/green_light_reflex/GreenLightReflex.h"
#include "game/minigames/impossible_curling/ImpossibleCurling.h"
#include "game/minigames/impossible_run/ImpossibleRun.h"
#include "game/minigames/laser_slice/LaserSlice.h"
#include "game/minigames/pancake_flip/PancakeFlip.h"
#include "game/minigames/pop_tile_reflex/PopTileReflex.h"
#include "game/minigames/quick_math/QuickMath.h"
#include "game/minigames/rocket_twist/RocketTwist.h"
#include "game/minigames/rotate_collect/RotateCollect.h"
#include "game/minigames/shape_memory/ShapeMemory.h"
#include "game/minigames/slice/Slice.h"
#include "game/minigames/spike_bounce/SpikeBounce.h"
#include "game/minigames/spin_bouncer/SpinBouncer.h"
#include "game/minigames/spinning_firework/SpinningFirework.h"
#include "game/minigames/stack_move/StackMove.h"
#include "game/minigames/stacker_arcade/StackerArcade.h"
#include "game/minigames/tap_on_time/TapOnTime.h"
#include "game/minigames/tap_tap/TapTap.h"
#include "game/minigames/target_hitter/TargetHitter.h"
#include "game/modes/menu/MainMenuManager.h"
#include "game/modes/menu/home/HomeScreen.h"

namespace zv {

// The order of these lines carries meaning and reaches RegisterGame unchanged, so moving a line
// changes what players meet first. One module may supply several entries, as draw_dot_shape does
// with its square, star and triangle.
std::vector<GameEntry> GameEntries() {
  // clang-format off
  return {
      draw_circle::Entry(),
      draw_dot_shape::SquareEntry(),
      draw_dot_shape::StarEntry(),
      draw_dot_shape::TriangleEntry(),
      slice::Entry(),
      find_center::Entry(),
      pop_tile_reflex::Entry(),
      spike_bounce::Entry(),
      tap_on_time::Entry(),
      pancake_flip::Entry(),
      aim_jump::Entry(),
      green_light_reflex::Entry(),
      tap_tap::Entry(),
      target_hitter::Entry(),
      air_catch::Entry(),
      rotate_collect::Entry(),
      catch_the_fly::Entry(),
      quick_math::Entry(),
      spin_bouncer::Entry(),
      color_master::Entry(),
      color_blind::Entry(),
      chimp_test::Entry(),
      shape_memory::Entry(),
      stacker_arcade::Entry(),
      laser_slice::Entry(),
      balance_it::Entry(),
      rocket_twist::Entry(),
      impossible_run::Entry(),
      spinning_firework::Entry(),
      dodge::Entry(),
      stack_move::Entry(),
      finger_rodeo::Entry(),
      impossible_curling::Entry(),
  };
  // clang-format on
}

void RegisterGames() {
  std::vector<GameEntry> entries = GameEntries();
  // The menu opens on its home screen, which shows a picture for each category; a list's icons wait for the list.
  std::vector<std::string> menuArt;
  // Keeps one picture per distinct name, in order of first appearance: entries whose pictures are
  // A, A, B, A give A, B. The names are compared rather than the categories, so two categories
  // with the same picture would list it once.
  for (const GameEntry& entry : entries) {
    const std::string category = menu::ArtOf(entry.category);
    if (std::find(menuArt.begin(), menuArt.end(), category) == menuArt.end()) menuArt.push_back(category);
  }
  // Must follow the loop above, which fills the list that is moved away here.
  Catalogue::AddTemplate(MiniGameTypes::MainMenu, menu::MainMenuTemplate(), std::move(menuArt));
  // Moves each entry out, so this pass has to come last; the categories can no longer be relied on
  // afterwards.
  for (GameEntry& entry : entries) RegisterGame(std::move(entry));
}

}  // namespace zv
