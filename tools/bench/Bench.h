#pragma once

#include <string>
#include <vector>

#include "tools/bench/SceneCost.h"

namespace zv::bench {

struct BenchOptions {
  /// Only the menu and the first game that is played, and fewer swaps: to see that the benchmark works.
  bool isBrief = false;
  int swaps = 500;
  /// Plays only these games, by their type's name; all when empty.
  std::vector<std::string> games;
  /// On a device admitted to the developer console, measures its logs panel in place of the games.
  bool measuresConsole = false;
};

/// What a run of the benchmark found.
struct BenchResult {
  std::vector<SceneCost> scenes;
  double firstFrameMs = 0;  ///< From the start of the process to the first frame drawn.
  double memoryMb = 0;      ///< The most the process held, above what it held with an empty graphics context.
  int swaps = 0;            ///< To the last visit of the first game.
  /// The least alive in the first game over its first visits and its last, which is what games leave behind.
  Harness::Stats aliveAtFirstVisits;
  Harness::Stats aliveAtLastVisits;
};

/// Plays the menu and every game of the catalogue with its auto-player at 540 x 960, or shows the developer console's
/// logs panel, drawing each frame, then swaps games many times to see whether anything outlives them.
BenchResult RunBench(const BenchOptions& options);

}  // namespace zv::bench
