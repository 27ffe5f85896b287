#pragma once

namespace zv {

/// Copies the game's keys from remote configuration into GameConfig.
class RCClientSetup {
 public:
  /// A start-up hook for StartPhase::BeforeSceneLoad. It applies the keys as soon as they are there, ahead of everybody
  /// else who waits for them, and only once: a later fetch must not change the rules under a running game.
  static void OnInit();
  static void ApplySettingsOnApplicationStart();
};

}  // namespace zv
