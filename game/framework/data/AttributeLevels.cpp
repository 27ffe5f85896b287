/*
 * Keeps a level and a percentage for each of three attributes and carries them to and from the
 * save. One table ties each attribute's two members to their two saved values, so loading, saving
 * and adding run the same loop. Adding changes only the object in memory; Save has to follow for
 * it to last.
 */
#include "game/framework/data/AttributeLevels.h"

#include "game/framework/data/Saved.h"

namespace zv {
namespace {

constexpr int kPercentPerLevel = 100;

struct Attribute {
  int AttributeLevels::*level;
  int AttributeLevels::*percentage;
  SavedInt savedLevel;
  SavedInt savedPercentage;
};

using Levels = AttributeLevels;
// The key texts identify values in existing saves; under a changed key, the stored progress would
// no longer be found.
constexpr Attribute kAttributes[] = {
    {&Levels::brainLevel, &Levels::brainPercentage, {"__BRAINLEVEL__"}, {"__BRAINPERCENTAGE__"}},
    {&Levels::muscleLevel, &Levels::musclePercentage, {"__MUSCLELEVELKEY__"}, {"__MUSCLEPERCENTAGEKEY__"}},
    {&Levels::charismaLevel, &Levels::charismaPercentage, {"__CHARISMALEVELKEY__"}, {"__CHARISMAPERCENTAGEKEY__"}},
};

}  // namespace

AttributeLevels AttributeLevels::Load() {
  AttributeLevels totals;
  for (const Attribute& attribute : kAttributes) {
    totals.*attribute.level = attribute.savedLevel.Get();
    totals.*attribute.percentage = attribute.savedPercentage.Get();
  }
  return totals;
}

void AttributeLevels::Save() const {
  for (const Attribute& attribute : kAttributes) {
    attribute.savedLevel.Set(this->*attribute.level);
    attribute.savedPercentage.Set(this->*attribute.percentage);
  }
}

void AttributeLevels::AddAttributesLevel(const AttributeLevels& gains) {
  for (const Attribute& attribute : kAttributes) {
    const int percentage = this->*attribute.percentage + gains.*attribute.percentage;
    // From 80, a gain of 50 makes 130: one level up, with 30 carried over. Exactly 100 leaves 0.
    if (percentage >= kPercentPerLevel) ++(this->*attribute.level);
    this->*attribute.percentage = percentage % kPercentPerLevel;
  }
}

}  // namespace zv
