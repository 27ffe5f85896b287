/*
 * Keeps a list of the audio sources, which enlist themselves when constructed, and applies one
 * common pause to them.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/AppLocal.h"

namespace zv {

namespace {

struct AudioState {
  std::vector<Ref<AudioSource>> sources;
  bool isPaused = false;
};

AppLocal<AudioState> state;

}  // namespace

void Audio::SetPaused(bool isPaused) {
  // Set before the loop, because UpdateVoice reads it.
  state->isPaused = isPaused;
  for (const Ref<AudioSource>& source : state->sources) {
    if (source) source->UpdateVoice();
  }
}

bool Audio::IsPaused() { return state->isPaused; }

std::vector<AudioSource*> Audio::Playing() {
  std::vector<AudioSource*> playing;
  for (const Ref<AudioSource>& source : state->sources) {
    if (source && source->IsPlaying()) playing.push_back(source.Get());
  }
  return playing;
}

void Audio::Enlist(AudioSource& source) {
  // References to destroyed sources are null and are dropped here.
  std::erase(state->sources, nullptr);
  state->sources.emplace_back(source);
}

}  // namespace zv
