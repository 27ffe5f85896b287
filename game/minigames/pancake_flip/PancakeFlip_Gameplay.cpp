/*
 * Connects the pancake, the drop checker and the score into one run: flips add points until a drop
 * finishes the score and raises Stopped. Two ways lead back into play, and they differ in the
 * score: Restart keeps it for a continue, ResetGame clears it for a new round.
 */
#include "game/minigames/pancake_flip/PancakeFlip_Gameplay.h"

#include "engine/animation/Tween.h"
#include "game/framework/feedback/SoundManager.h"
#include "game/framework/feedback/VibrationManager.h"

namespace zv::pancake_flip {
namespace {

constexpr float kJokerScale = 1.25f;
constexpr float kJokerGrowTime = 0.5f;

}  // namespace

// Everything is heard from the start, and once: a continue or a new round only sets the parts back.
PancakeFlip_Gameplay::PancakeFlip_Gameplay(Parts parts) : _parts(parts) {
  _parts.cake.Flipped.Add(this, &PancakeFlip_Gameplay::CountFlip);
  _parts.checker.CakeDropped.Add(this, &PancakeFlip_Gameplay::StopGame);
}

// Call this once for each scene, since the pan subscribes to the input here.
void PancakeFlip_Gameplay::InitGameplay() {
  _parts.pan.Init();
  _parts.cake.Init();
}

void PancakeFlip_Gameplay::StopGame() {
  // The pancake can touch the counter more than once, but only the first touch may end the run.
  if (_parts.score.HasFinished()) return;
  SoundManager::StopSound(SoundTypes::FlipPancake_Sizzle);
  VibrationManager::Vibrate(HapticKind::Failure);
  _parts.score.Finish();
  Stopped.Raise();
}

void PancakeFlip_Gameplay::JokerClicked(bool isEndOfGame) {
  if (isEndOfGame) return Restart();
  Tween::Scale(_parts.jokerPan, kJokerScale, kJokerGrowTime).SetEase(Ease::OutBack);
}

void PancakeFlip_Gameplay::ResetGame() {
  _parts.score.Set(0);
  _parts.pan.Reset();
  _parts.cake.PutBack();
  // Init comes after PutBack because it reads the current angle; the other way round, the first
  // landing would be measured from how the pancake lay on the counter.
  _parts.cake.Init();
}

void PancakeFlip_Gameplay::CountFlip() {
  _parts.score.Add();
  VibrationManager::Vibrate(HapticKind::SoftImpact);
}

void PancakeFlip_Gameplay::Restart() {
  _parts.cake.PutBack();
  _parts.pan.Reset();
  _parts.cake.Init();
}

}  // namespace zv::pancake_flip
