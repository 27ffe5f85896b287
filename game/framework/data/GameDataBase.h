#pragma once

namespace zv {

/// The basic saved counters and switches. Each lives in the preference store alone, so a change is saved as it is made.
class GameDataBase {
 public:
  int CurrentLevel() const;
  void SetCurrentLevel(int level);
  /// Primary money.
  int Score() const;
  void SetScore(int score);
  /// Secondary money.
  int SecondaryScore() const;
  void SetSecondaryScore(int score);
  /// Keys to the chest room.
  int CurrentKeyCount() const;
  void SetCurrentKeyCount(int count);

  // The player's switches, on at first.
  bool Vibration() const;
  void SetVibration(bool isOn);
  bool Sound() const;
  void SetSound(bool isOn);

 protected:
  ~GameDataBase() = default;
};

}  // namespace zv
