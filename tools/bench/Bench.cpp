#include "tools/bench/Bench.h"

#include <algorithm>

#include "app/Boot.h"
#include "game/framework/catalogue/Catalogue.h"
#include "tools/autoplay/Journey.h"
#include "tools/autoplay/Player.h"
#include "tools/bench/Process.h"

namespace zv::bench {
namespace {

constexpr int kMenuFrames = 600;
constexpr int kBriefMenuFrames = 60;
constexpr int kBriefSwaps = 100;
/// Frames that the new game runs after each swap, before the next one.
constexpr int kFramesBetweenSwaps = 10;
constexpr size_t kVisitsCompared = 5;

/// Hands the harness's frames to the scene being measured: as its own frames, or as those of a swap.
class Meter {
 public:
  explicit Meter(Harness& harness) : _harness(harness) {
    _harness.frameMeter = [this](const Harness::FrameCost& frame) {
      if (!_scene) return;
      if (_isSwapping) return _scene->AddSwap(frame);
      _scene->Add(frame);
    };
  }
  ~Meter() { _harness.frameMeter = nullptr; }

  void Measure(SceneCost& scene, bool isSwapping) {
    _scene = &scene;
    _isSwapping = isSwapping;
  }
  void Stop() { _scene = nullptr; }

 private:
  Harness& _harness;
  SceneCost* _scene = nullptr;
  bool _isSwapping = false;
};

bool IsAtHome(Harness& harness) { return harness.IsPressable("PlayButton"); }

void CloseAnyAd(Harness& harness) {
  if (harness.IsPressable("CloseAdButton")) harness.Press("CloseAdButton");
}

/// Opens the game from the menu, plays a run and returns to the menu, measuring all the way.
SceneCost PlayGame(Harness& harness, Meter& meter, MiniGameTypes type, uint64_t seed) {
  SceneCost scene(std::string(ToString(type)));
  meter.Measure(scene, true);
  autoplay::OpenGame(harness, type);
  meter.Measure(scene, false);
  autoplay::Player(harness, autoplay::kCareful, seed).PlayRun();
  if (!harness.StepUntil([&] { return harness.IsPressable("MenuButton"); }))
    throw std::runtime_error(fmt::format("{} shows no way back to the menu", scene.Name()));
  meter.Measure(scene, true);
  harness.Press("MenuButton");
  if (!harness.StepUntil([&] {
        CloseAnyAd(harness);
        return IsAtHome(harness);
      }))
    throw std::runtime_error(fmt::format("{} did not return to the menu", scene.Name()));
  meter.Stop();
  return scene;
}

/// Swaps through the catalogue over and over, and counts what is alive in the first game when it comes round.
void CountAfterSwaps(Harness& harness, const std::vector<MiniGameTypes>& games, int swaps, BenchResult& result) {
  const std::vector<Harness::Stats> visits = autoplay::SwapRounds(harness, games, swaps, kFramesBetweenSwaps);
  const size_t compared = std::min(kVisitsCompared, visits.size());
  result.swaps = static_cast<int>((visits.size() - 1) * games.size() + 1);
  result.aliveAtFirstVisits = autoplay::LeastAlive({visits.data(), compared});
  result.aliveAtLastVisits = autoplay::LeastAlive({visits.data() + visits.size() - compared, compared});
}

bool IsChosen(MiniGameTypes type, const std::vector<std::string>& chosen) {
  return chosen.empty() || std::find(chosen.begin(), chosen.end(), ToString(type)) != chosen.end();
}

void CheckChosen(const std::vector<MiniGameTypes>& games, const std::vector<std::string>& chosen) {
  for (const std::string& name : chosen) {
    const auto isNamed = [&](MiniGameTypes type) { return ToString(type) == name; };
    if (std::none_of(games.begin(), games.end(), isNamed))
      throw std::runtime_error(fmt::format("the catalogue has no game called {}", name));
  }
}

}  // namespace

BenchResult RunBench(const BenchOptions& options) {
  BenchResult result;
  Harness harness;
  harness.Platform().GetWindow().UseGraphics();
  const double emptyContextMb = ResidentMegabytes();
  Meter meter(harness);

  harness.Boot(MakeGameSetup());
  harness.Step();
  result.firstFrameMs = SecondsSinceProcessStart() * 1000;
  // The loading screen's way to the menu counts as a swap; the first frame, which loads everything, does not.
  SceneCost& menu = result.scenes.emplace_back("Menu");
  meter.Measure(menu, true);
  autoplay::ReachMenu(harness);
  meter.Measure(menu, false);
  harness.Step(options.isBrief ? kBriefMenuFrames : kMenuFrames);

  std::vector<MiniGameTypes> games;
  for (const GameEntry& entry : Catalogue::All()) games.push_back(entry.type);
  CheckChosen(games, options.games);
  meter.Stop();
  for (size_t game = 0; game < games.size(); ++game) {
    if (!IsChosen(games[game], options.games)) continue;
    result.scenes.push_back(PlayGame(harness, meter, games[game], game + 1));
    if (options.isBrief) break;
  }

  harness.frameMeter = nullptr;
  CountAfterSwaps(harness, games, options.isBrief ? kBriefSwaps : options.swaps, result);
  result.memoryMb = PeakResidentMegabytes() - emptyContextMb;
  return result;
}

}  // namespace zv::bench
