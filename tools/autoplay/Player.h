#pragma once

#include <optional>
#include <stdexcept>

#include "engine/core/Random.h"
#include "game/framework/minigame/GameAdapter.h"
#include "tools/harness/Harness.h"

namespace zv::autoplay {

struct Skill {
  float reactionTime;  ///< Seconds from seeing something to touching.
  float sloppiness;    ///< Multiplies every error.
};

inline constexpr Skill kCareful{0.2f, 1};
inline constexpr Skill kCareless{0.35f, 3};

/// A simulated person in front of the running game. It may look at the game's objects, as eyes would, but acts only
/// through real touches.
class Player : public Trackable {
 public:
  Player(Harness& hands, Skill skill, uint64_t seed);

  static constexpr double kPatienceSeconds = 600;

  /// Plays the run, or the player's next versus round, with the game's own strategy. Returns its score; nothing if the
  /// match had no round left, or if the run had not ended after `seconds` (checked between attempts, so that a run
  /// left this way may be played on by a later call).
  std::optional<float> PlayRun(double seconds = kPatienceSeconds);
  /// The same, as someone who has not read the rules: random taps, drags and holds anywhere the game takes touches,
  /// with rests.
  std::optional<float> FlailRun(double seconds = kPatienceSeconds);

  // For strategies.
  Harness& Hands() const { return _hands; }
  const Skill& GetSkill() const { return _skill; }
  GameAdapter& Game() const { return *_game; }
  /// The game's first component of that kind.
  template <class T>
  T& Find() const {
    T* component = Game().Object().GetInChildren<T>();
    if (!component) throw std::runtime_error("The game lacks a component that its player looks for");
    return *component;
  }
  /// Where a point of the game's world is on the screen.
  Vec2 OnScreen(Vec3 world) const;

  bool IsPlaying() const;
  /// Lets about the reaction time pass.
  void React();
  /// A normally distributed slip: `deviation` is the standard deviation of a careful player's.
  float Error(float deviation);
  RandomStream& Dice() { return _dice; }

 private:
  std::optional<float> Run(void (*play)(Player&), double seconds);

  Harness& _hands;
  Skill _skill;
  RandomStream _dice;
  Ref<GameAdapter> _game;
  std::optional<float> _score;
  double _deadline = 0;
};

/// Registers how one game is played. Each file in players/ defines one. `play` makes one attempt, and is called again
/// while the run goes on.
struct Strategy {
  Strategy(MiniGameTypes game, void (*play)(Player&));
};

}  // namespace zv::autoplay
