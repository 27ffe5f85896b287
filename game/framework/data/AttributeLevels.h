#pragma once

namespace zv {

/// Three attributes, each a level and the percentage of the way to the next. The same record holds the player's totals
/// and one level's gains, so it is a plain value that touches the save only when told to.
struct AttributeLevels {
  int brainLevel = 0;
  int muscleLevel = 0;
  int charismaLevel = 0;
  int brainPercentage = 0;
  int musclePercentage = 0;
  int charismaPercentage = 0;

  /// The player's totals.
  static AttributeLevels Load();
  /// Makes these the player's totals.
  void Save() const;
  /// Adds the percentages of `gains`; an attribute that reaches 100 goes up one level and keeps the rest.
  void AddAttributesLevel(const AttributeLevels& gains);

  bool operator==(const AttributeLevels&) const = default;
};

}  // namespace zv
