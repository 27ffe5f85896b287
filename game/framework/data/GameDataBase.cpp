/*
 * Passes each getter and setter straight to one preference entry, with no copy held in memory. Two
 * objects of this class would therefore see the same values.
 */
#include "game/framework/data/GameDataBase.h"

#include "game/framework/data/Saved.h"

namespace zv {
namespace {

// The texts are the storage keys; changing one would leave a player's saved value behind and start
// again from the default.
constexpr SavedInt kLevel{"__FISHLEVELSAVEKEY__"};
constexpr SavedInt kScore{"__SCORESAVEKEY__"};
constexpr SavedInt kSecondaryScore{"__SECONDARYSCOREKEY__"};
constexpr SavedInt kKeys{"__REWARDEDKEYKEY__"};
constexpr SavedFlag kVibration{"__VIBRATIONKEY__", true};
constexpr SavedFlag kSound{"__SOUNDKEY", true};

}  // namespace

int GameDataBase::CurrentLevel() const { return kLevel.Get(); }
// The setters do no range check, here or below, so callers must bring a sensible value.
void GameDataBase::SetCurrentLevel(int level) { kLevel.Set(level); }

int GameDataBase::Score() const { return kScore.Get(); }
void GameDataBase::SetScore(int score) { kScore.Set(score); }

int GameDataBase::SecondaryScore() const { return kSecondaryScore.Get(); }
void GameDataBase::SetSecondaryScore(int score) { kSecondaryScore.Set(score); }

int GameDataBase::CurrentKeyCount() const { return kKeys.Get(); }
void GameDataBase::SetCurrentKeyCount(int count) { kKeys.Set(count); }

bool GameDataBase::Vibration() const { return kVibration.Get(); }
void GameDataBase::SetVibration(bool isOn) { kVibration.Set(isOn); }

bool GameDataBase::Sound() const { return kSound.Get(); }
void GameDataBase::SetSound(bool isOn) { kSound.Set(isOn); }

}  // namespace zv
