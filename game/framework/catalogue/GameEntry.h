#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/framework/MiniGameTypes.h"
#include "game/framework/catalogue/ChallengeGameCategory.h"
#include "game/framework/minigame/RewardedObjectSettings.h"

namespace zv {

struct GameStage;

/// Adds a game's own objects to the stage that all games share.
using SceneBuilder = void (*)(GameStage& stage);

/// Which jokers a game takes.
struct JokerRules {
  bool helpsInPlay = false;    ///< The joker key shows during play.
  bool continues = false;      ///< After the end, a rewarded ad buys one more attempt.
  bool tapToContinue = false;  ///< That attempt waits for a tap.
};

/// What a game's versus copy changes.
struct VersusRules {
  /// The rival scores between these, in place of the ends of the score table.
  struct RivalRange {
    float min = 0;
    float max = 0;
    bool followsPlayersBest = true;
  };

  SceneBuilder build = nullptr;  ///< Null: the plain game's scene.
  std::string rivalActivity;     ///< Completes "Your rival is ...", such as "drawing".
  std::optional<RivalRange> rivalRange;
};

/// All that the host knows of a game. Its score table and trophy thresholds are assets/tables/scores/<type>.json.
struct GameEntry {
  MiniGameTypes type;
  std::string name;
  ChallengeGameCategory category;
  std::string icon;  ///< The art's name; it is shown on an ink tile.
  SceneBuilder build;
  /// The art that the scene shows from its first frame, which is decoded while the game loads.
  std::vector<std::string> art;
  /// Art that the scene may show from its first frame, of which it holds more than it draws: decoded while the game
  /// loads, but only at the size that art drawn at its own size has on this screen, so that it holds less.
  std::vector<std::string> artAtOwnSizeOnly;
  Color background = kInk;  ///< Behind the scene; the hub picks text colours that read on it.
  JokerRules jokers;
  std::optional<VersusRules> versus;
  /// The looks that micro games offer, which the game shows once RewardedObjectSelected names one. They count only
  /// for a game that the remote value RewardedItemGames names.
  RewardedObjectSettings rewardedObjects;
};

}  // namespace zv
