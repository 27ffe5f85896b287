#include "tools/bench/Bench.h"

#include <algorithm>

#include "app/Boot.h"
#include "console/core/InGameConsole.h"
#include "console/core/InGameConsoleConfig.h"
#include "engine/core/Log.h"
#include "game/framework/catalogue/Catalogue.h"
#include "tools/autoplay/ConsoleAdmission.h"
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
constexpr int kConsoleLines = 10000;
constexpr int kConsoleFrames = 600;
/// A fling through the list every this many frames; the frames between see it coast and spring back.
constexpr int kFramesPerFling = 40;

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

/// Logs many lines, a warning now and then among them, so that the list's bound holds them.
void LogLines(int count) {
  for (int line = 0; line < count; ++line) {
    if (line % 10 == 9) {
      Log::Warning("bench warning {}: something took longer than it should have", line);
    } else {
      Log::Info("bench line {}: the game did what it does every frame, and said so", line);
    }
  }
}

/// The logs panel over the menu, with 10,000 lines logged under the bound given, a fling through its list now and then
/// and a line arriving every frame, as a busy game's log does.
SceneCost MeasureConsole(Harness& harness, Meter& meter, int bound) {
  console::InGameConsoleConfig::SetMaxTrackedLogCount(bound);
  LogLines(kConsoleLines);
  harness.Step();
  if (console::InGameConsole::LogCount() != std::min(bound, kConsoleLines))
    throw std::runtime_error(
        fmt::format("the console kept {} lines under a bound of {}", console::InGameConsole::LogCount(), bound));
  autoplay::SwitchConsolePanel(harness);
  const Vec2 list = harness.ScreenPosition(harness.Get("~LogItemsScrollRect"));

  SceneCost scene(fmt::format("Logs of {}", bound));
  meter.Measure(scene, false);
  for (int frame = 0; frame < kConsoleFrames; ++frame) {
    // Up the list and back down, so that rows leave and enter at both ends.
    const float direction = frame / kFramesPerFling % 2 == 0 ? 1 : -1;
    const int step = frame % kFramesPerFling;
    if (step == 0) harness.Down(list);
    if (step > 0 && step < 4) harness.Move(list + Vec2(0, direction * 250 * static_cast<float>(step)));
    if (step == 4) harness.Up();
    Log::Info("bench frame {}", frame);
    harness.Step();
  }
  meter.Stop();
  if (console::InGameConsole::LogCount() > bound)
    throw std::runtime_error(
        fmt::format("the console holds {} lines over its bound", console::InGameConsole::LogCount()));
  // Commands, then none.
  autoplay::SwitchConsolePanel(harness);
  autoplay::SwitchConsolePanel(harness);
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

  ApplicationSetup setup = MakeGameSetup();
  if (options.measuresConsole) autoplay::AdmitToConsole(harness, setup);
  harness.Boot(std::move(setup));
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
  if (options.measuresConsole) {
    for (const int bound : {console::InGameConsole::kDefaultMaxTrackedLogCount, kConsoleLines})
      result.scenes.push_back(MeasureConsole(harness, meter, bound));
  }
  for (size_t game = 0; game < games.size() && !options.measuresConsole; ++game) {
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
