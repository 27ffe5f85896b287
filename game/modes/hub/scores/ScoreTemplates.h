#pragma once

#include "game/framework/catalogue/GameEntry.h"
#include "game/modes/hub/scores/General_HighscoreEndingPanel.h"
#include "game/modes/hub/scores/General_YourScorePanel.h"
#include "game/modes/hub/scores/HighScore_Controller.h"
#include "game/modes/hub/scores/LeaderboardGraph.h"

// The objects of the hub's score displays. All start hidden. `content` is the content area; `result` is the middle of
// the result, which the end panel dims the scene behind.
namespace zv {

HighScore_Controller& BuildHighScore(GameObject& content, Color background);
General_YourScorePanel& BuildYourScore(GameObject& content, GameObject& result, const GameEntry& entry);
General_HighscoreEndingPanel& BuildNewBest(GameObject& result, ParticleSystem& confetti, bool isAboveOffer);
LeaderboardGraph& BuildLeaderboardGraph(GameObject& result, const General_LeaderboardBehaviour& table);

}  // namespace zv
