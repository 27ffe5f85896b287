/*
 * Builds a game's scene under a given root and lists the game with templates that do so on demand.
 * RegisterGame makes one template for the plain game and, if the entry has versus settings, a
 * second for the match copy. Both lead to BuildGame, which lays out camera, world, canvas and hub
 * before the entry's builder fills the stage.
 */
#include "game/framework/minigame/GameStage.h"

#include "engine/core/Screen.h"
#include "engine/ui/Areas.h"
#include "engine/ui/Canvas.h"
#include "game/framework/catalogue/Catalogue.h"
#include "game/kit/Widgets.h"
#include "game/modes/hub/Hub.h"
#include "game/modes/versus/match/MatchPanel.h"

namespace zv {
namespace {

MiniGameManager& BuildGame(GameObject& root, const GameEntry& entry, bool isVersusCopy) {
  Camera& camera = root.AddChild("Camera", {0, 0, -10}).Add<Camera>();
  camera.SetOrthographic(GameStage::kHalfWidth * Screen::kMinHeight / Screen::kWidth).SetFitsWidth(true);
  camera.SetBackground(entry.background);
  GameObject& world = root.AddChild("World");
  Canvas& canvas = root.AddChild("Canvas").Add<Canvas>(theme::kGameOrder);
  auto& game = root.Add<GameAdapter>(MiniGameSettings{.gameType = entry.type, .rewardedObjects = entry.rewardedObjects},
                                     camera, canvas);
  game.EndChallengeUI = BuildHub(game, entry);
  // Set before the builder runs, so that IsChallengeLevel already holds there.
  if (isVersusCopy) game.ChallengeUI = versus::BuildMatchPanel(game);

  GameStage stage{game, camera, world, canvas.Object(), kit::ContentArea(canvas.Object())};
  (isVersusCopy && entry.versus->build ? entry.versus->build : entry.build)(stage);
  return game;
}

}  // namespace

GameObject& GameStage::AddTouchArea() const {
  GameObject& area = ui::Node(canvas, "TouchArea").Add<TouchArea>().Object();
  // First among its siblings, so the rest of the canvas lies over it however late it is added.
  area.SetSiblingIndex(0);
  return area;
}

void RegisterGame(GameEntry entry) {
  // This lambda may borrow `entry`, being used only here; the template copies it, as it outlives
  // the call.
  const auto templateOf = [&entry](bool isVersusCopy) -> MiniGameTemplate {
    return {
        std::string(ToString(entry.type)) + (isVersusCopy ? "Versus" : "Game"),
        [entry, isVersusCopy](GameObject& root) -> MiniGameManager& { return BuildGame(root, entry, isVersusCopy); }};
  };
  Catalogue::Add(entry, templateOf(false), entry.versus ? std::optional(templateOf(true)) : std::nullopt);
}

}  // namespace zv
