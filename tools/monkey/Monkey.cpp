/*
 * Plays the game with random actions and throws a Fault when the log shows an exception or a
 * failed assertion. Play boots once, then repeats a cycle until its time is up: find the menu,
 * open something, act at random. Actions add themselves to _lastActions before their frames run,
 * and Check reads the log lines that came since its last call; Fail joins the fault and the recent
 * actions into one report. The random choices share the stream _dice, so one more draw changes all
 * that follow.
 */
#include "tools/monkey/Monkey.h"

#include <fmt/core.h>

#include "app/Boot.h"
#include "app/Games.h"
#include "engine/scene/Scene.h"
#include "game/framework/minigame/GameAdapter.h"
#include "game/modes/menu/MainMenu_Controller.h"
#include "services/Services.h"
#include "tools/autoplay/Journey.h"
#include "tools/autoplay/Player.h"
#include "tools/harness/Inspection.h"
#include "tools/monkey/FlakyAds.h"

namespace zv::monkey {
namespace {

constexpr size_t kActionsKept = 16;
/// How long one visit to a game or the menu lasts, in seconds.
constexpr float kShortestVisit = 10;
constexpr float kLongestVisit = 90;
/// A player who wants the menu gives up after this long.
constexpr double kWayHomeSeconds = 120;
/// After this long without a known way out, the player tries any button.
constexpr double kPatientSeconds = 20;
constexpr int kMostFingers = 4;
constexpr float kLongestRest = 4;
constexpr float kLongestAbsence = 3 * 60 * 60;

/// Buttons that lead towards the menu, the surest first.
constexpr const char* kWaysOut[] = {"CloseAdButton", "ClosePageButton", "NoThanksButton", "NotNowButton",
                                    "DeclineButton", "ContinueButton",  "BackButton",     "MenuButton"};

std::vector<GameObject*> PressableButtons() {
  std::vector<GameObject*> buttons = inspect::ShownObjects(Scene::Root());
  std::erase_if(buttons, [](GameObject* object) { return !inspect::IsPressable(*object); });
  return buttons;
}

// The list must not be empty. The result refers into the list, which has to outlive it; the upper
// end passed to Int is the list's size and so is not itself drawn.
template <class List>
const auto& AnyOf(RandomStream& dice, const List& list) {
  return list[dice.Int(0, static_cast<int>(std::size(list)))];
}

}  // namespace

// Sets only the weather without ads, which works through the settings; Boot arranges the flaky
// one. The harness should be made from these options with the seed given to the Monkey, or the two
// disagree on the weather.
HarnessOptions Monkey::OptionsFor(uint64_t seed) {
  HarnessOptions options;
  options.seed = seed;
  if (WeatherOf(seed) == AdWeather::NoFill) options.settingsJson = R"({"ads": "none"})";
  return options;
}

Monkey::Monkey(Harness& hands, uint64_t seed) : _hands(hands), _seed(seed), _dice(seed) {}

void Monkey::Play(double seconds) {
  Boot();
  while (Played() < seconds) {
    ReachHome();
    StartSomething();
    // A visit is cut off at the end of the play time: at 250 s of 300, a visit of 80 s ends at
    // 300, not 330. The way home after the loop may still run past it.
    const double visitEnds = std::min(seconds, Played() + _dice.Real(kShortestVisit, kLongestVisit));
    while (Played() < visitEnds) Act();
  }
  ReachHome();
}

void Monkey::Boot() {
  ApplicationSetup setup = MakeGameSetup();
  if (WeatherOf(_seed) == AdWeather::Flaky) {
    // The hook captures the seed by value, not this Monkey, because the harness keeps the setup.
    // It goes in front of the hooks that MakeGameSetup made.
    const StartHook flakyAds{StartPhase::Registration, [seed = _seed] {
                               services::Services::Provide<services::AdMediation>(std::make_unique<FlakyAds>(seed));
                             }};
    setup.hooks.insert(setup.hooks.begin(), flakyAds);
  }
  Record("boot");
  _hands.Boot(std::move(setup));
  try {
    autoplay::ReachMenu(_hands);
  } catch (const std::exception& error) {
    // Turns a failure to reach the menu into a Fault that carries the last actions.
    Fail(error.what());
  }
  Check();
}

void Monkey::StartSomething() {
  // One draw splits the cases: below 0.65 a game, from there to 0.8 a versus game, and the
  // remaining fifth stays in the menu.
  const float choice = _dice.Value();
  try {
    if (choice < 0.65f) {
      const MiniGameTypes game = AnyOf(_dice, GameEntries()).type;
      Record(fmt::format("open {}", ToString(game)));
      autoplay::OpenGame(_hands, game);
      if (_dice.Value() < 0.4f) PlayProperly();
    } else if (choice < 0.8f) {
      // Gathers the games that have a versus mode first, so that each of them is equally likely.
      std::vector<MiniGameTypes> versus;
      for (const GameEntry& entry : GameEntries()) {
        if (entry.versus) versus.push_back(entry.type);
      }
      const MiniGameTypes game = AnyOf(_dice, versus);
      Record(fmt::format("open {} versus", ToString(game)));
      autoplay::OpenVersus(_hands, game);
    } else {
      Record("stay in the menu");
    }
  } catch (const std::exception& error) {
    Fail(error.what());
  }
  Check();
}

void Monkey::Act() {
  using Action = void (Monkey::*)();
  // The weights add up to 100 and so read as percentages, but the total is summed below, so
  // changing one needs no other change.
  static constexpr struct {
    float weight;
    Action act;
  } kActions[] = {
      {26, &Monkey::TapButton},    {20, &Monkey::TapAnywhere}, {18, &Monkey::Drag}, {9, &Monkey::Fingers},
      {5, &Monkey::TapTwoButtons}, {12, &Monkey::Rest},        {3, &Monkey::Leave}, {2, &Monkey::LeaveMidTouch},
      {4, &Monkey::PlayProperly},  {1, &Monkey::Reopen},
  };
  float total = 0;
  for (const auto& action : kActions) total += action.weight;
  float roll = _dice.Real(0, total);
  for (const auto& action : kActions) {
    // Subtracts weights until the roll is used up: 50 becomes 24, then 4, then -14 at the third
    // entry, which is Drag.
    if ((roll -= action.weight) > 0) continue;
    (this->*action.act)();
    break;
  }
  Check();
}

// Presses known ways out, the first pressable in the list's order, until the menu is idle with its
// play button pressable. The time waited counts from the start of the search, not from the last
// press, and running out of it is a fault.
void Monkey::ReachHome() {
  Record("find the way to the menu");
  const double startedAt = Played();
  // A game chosen just before a way back was taken is still loading, and the menu waits for it.
  const auto isHome = [this] {
    const auto* menu = Scene::Root().GetInChildren<menu::MainMenu_Controller>();
    return _hands.IsPressable("PlayButton") && menu && menu->IsIdle();
  };
  while (!isHome()) {
    const double waited = Played() - startedAt;
    if (waited > kWayHomeSeconds) {
      std::string shown;
      for (GameObject* button : PressableButtons()) shown += " " + button->Path();
      Fail(fmt::format("the menu cannot be reached; the buttons that can be pressed are:{}", shown));
    }
    const auto wayOut = std::find_if(std::begin(kWaysOut), std::end(kWaysOut),
                                     [this](const char* name) { return _hands.IsPressable(name); });
    if (wayOut != std::end(kWaysOut)) {
      Record(fmt::format("press {}", *wayOut));
      _hands.Tap(_hands.ScreenPosition(_hands.Get(*wayOut)));
    } else if (waited > kPatientSeconds) {
      TapButton();
    }
    // Gives the press time to act. It also moves Played() on when nothing was pressed, without
    // which the time limit could never be reached.
    _hands.StepSeconds(0.5);
    Check();
  }
}

void Monkey::TapButton() {
  const std::vector<GameObject*> buttons = PressableButtons();
  if (buttons.empty()) return TapAnywhere();
  GameObject& button = *AnyOf(_dice, buttons);
  // The path is recorded before the tap, which may destroy the button.
  Record(fmt::format("tap {}", button.Path()));
  _hands.Tap(_hands.ScreenPosition(button));
}

void Monkey::TapTwoButtons() {
  const std::vector<GameObject*> buttons = PressableButtons();
  if (buttons.empty()) return TapAnywhere();
  // Two buttons at once, or one twice in two frames: either may destroy what the other belongs to.
  GameObject& first = *AnyOf(_dice, buttons);
  GameObject& second = *AnyOf(_dice, buttons);
  // Both draws may give the same button. Different ones are pressed in one frame and lifted
  // together; the same one is pressed, lifted and pressed again with a second finger.
  const bool isTogether = &first != &second;
  Record(fmt::format("tap {} and {}", first.Path(), second.Path()));
  // Taken before the first touch, because the frames that follow may destroy the second button.
  const Vec2 secondAt = _hands.ScreenPosition(second);
  _hands.Down(_hands.ScreenPosition(first), 0);
  if (isTogether) _hands.Down(secondAt, 1);
  _hands.Step();
  _hands.Up(0);
  if (isTogether) {
    _hands.Up(1);
  } else {
    _hands.Step();
    _hands.Down(secondAt, 1);
    _hands.Step();
    _hands.Up(1);
  }
  _hands.Step();
}

void Monkey::TapAnywhere() {
  const Vec2 point = AnyPoint();
  Record(fmt::format("tap {:.0f} {:.0f}", point.x, point.y));
  _hands.Tap(point);
}

void Monkey::Drag() {
  std::vector<Vec2> points{AnyPoint()};
  // The heading is fixed for the whole drag and each point adds its own jitter, so a step is at
  // most 85 units along either axis. Points may run off the screen.
  const Vec2 heading = Vec2(_dice.Real(-60, 60), _dice.Real(-60, 60));
  for (int frames = _dice.Int(2, 40); frames > 0; --frames) {
    points.push_back(points.back() + heading + Vec2(_dice.Real(-25, 25), _dice.Real(-25, 25)));
  }
  Record(fmt::format("drag {:.0f} {:.0f} through {} points", points[0].x, points[0].y, points.size()));
  _hands.Drag(points);
}

void Monkey::Fingers() {
  // The upper end is one above kMostFingers so that four fingers can occur.
  const int count = _dice.Int(2, kMostFingers + 1);
  std::vector<Vec2> at;
  for (int finger = 0; finger < count; ++finger) {
    at.push_back(AnyPoint());
    _hands.Down(at.back(), finger);
  }
  Record(fmt::format("put {} fingers down", count));
  _hands.Step();
  for (int frames = _dice.Int(0, 30); frames > 0; --frames) {
    const int finger = _dice.Int(0, count);
    at[finger] += Vec2(_dice.Real(-40, 40), _dice.Real(-40, 40));
    _hands.Move(at[finger], finger);
    _hands.Step();
  }
  // Lifts in reverse order, with an even chance of a frame after each, so that some lifts share a
  // frame and others do not.
  for (int finger = count - 1; finger >= 0; --finger) {
    _hands.Up(finger);
    if (_dice.Value() < 0.5f) _hands.Step();
  }
  _hands.Step();
}

void Monkey::Rest() {
  const float seconds = _dice.Real(0.1f, kLongestRest);
  Record(fmt::format("rest {:.1f} s", seconds));
  _hands.StepSeconds(seconds);
}

void Monkey::Leave() {
  // Seven absences in ten last up to a minute, the others up to three hours.
  const float seconds = _dice.Value() < 0.7f ? _dice.Real(0.5f, 60) : _dice.Real(60, kLongestAbsence);
  Record(fmt::format("leave for {:.0f} s", seconds));
  _hands.Pause();
  _hands.SkipTime(std::chrono::duration<double>(seconds));
  // Skipped time adds to the platform's uptime. Deducting it in Played() keeps an absence of hours
  // from using up the play time.
  _backgroundSeconds += seconds;
  _hands.Resume();
}

void Monkey::LeaveMidTouch() {
  const Vec2 point = AnyPoint();
  Record(fmt::format("leave with a finger down at {:.0f} {:.0f}", point.x, point.y));
  _hands.Down(point);
  _hands.Step();
  _hands.Pause();
  // The move is pushed while the application is paused, so it arrives with the return, and the
  // finger later lifts from the new place.
  _hands.Move(point + Vec2(_dice.Real(-200, 200), _dice.Real(-200, 200)));
  _hands.Resume();
  _hands.Step();
  _hands.Up();
  _hands.Step();
}

void Monkey::PlayProperly() {
  // Without a game in the scene there is no run to play, and the action passes without a record.
  if (!Scene::Root().GetInChildren<GameAdapter>()) return;
  Record("play a run properly");
  try {
    autoplay::Player(_hands, _dice.Value() < 0.5f ? autoplay::kCareful : autoplay::kCareless, _dice.Bits()).PlayRun();
  } catch (const std::exception& error) {
    // The player's own plans may not survive what the monkey did before; the game's faults show in the log.
    Record(fmt::format("the player gave up: {}", error.what()));
  }
}

void Monkey::Reopen() {
  Record("close the game");
  // The order matters: the total is saved while the uptime of this run can still be read. It
  // already leaves out the background time, which therefore starts again from zero; 400 s of
  // uptime with 100 in the background save 300.
  _playedInEarlierRuns = Played();
  _backgroundSeconds = 0;
  _hands.Quit();
  // Reports faults logged while closing before a new run adds its own lines.
  Check();
  Boot();
}

Vec2 Monkey::AnyPoint() {
  const platform::WindowMetrics& window = _hands.options.window;
  // Points are in screen units, 1080 across, with the height following the window's shape: a
  // window of 540 by 960 gives 1080 * 960 / 540 = 1920.
  const float height = 1080.0f * window.height / window.width;
  return {_dice.Real(0, 1080), _dice.Real(0, height)};
}

double Monkey::Played() const { return _playedInEarlierRuns + _hands.Platform().Uptime() - _backgroundSeconds; }

void Monkey::Record(std::string action) {
  _lastActions.push_back(fmt::format("{:8.1f} s  {}", Played(), action));
  if (_lastActions.size() > kActionsKept) _lastActions.pop_front();
}

void Monkey::Check() {
  const std::vector<LogLine>& lines = _hands.LogLines();
  // The index carries on across boots, because the harness keeps its lines. When Fail throws, the
  // index stays on the faulty line, so a further Check would report it again.
  for (; _logLinesChecked < lines.size(); ++_logLinesChecked) {
    const LogLine& line = lines[_logLinesChecked];
    if (line.type == LogType::Exception || line.type == LogType::Assert) {
      Fail(fmt::format("{}: {}", ToString(line.type), line.message));
    }
  }
}

// Always throws, and callers rely on it: ReachHome, for one, has no other way out of its loop once
// the time is up.
void Monkey::Fail(const std::string& what) {
  std::string report = fmt::format("{}\nThe last actions:", what);
  for (const std::string& action : _lastActions) report += "\n  " + action;
  throw Fault(report);
}

}  // namespace zv::monkey
