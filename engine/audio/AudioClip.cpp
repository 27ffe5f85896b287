#include "engine/audio/AudioClip.h"

#include "engine/app/Application.h"
#include "engine/audio/SoundDevice.h"
#include "engine/audio/synth/Synthesizer.h"
#include "engine/core/AppLocal.h"
#include "engine/core/Log.h"
#include "platform/Device.h"

namespace zv {

namespace {

/// The worker runs its jobs in order, so the device has been tried before any clip's job looks at it.
struct Output {
  Output() {
    const auto open = [device = device] { device->Open(); };
    const auto report = [device = device] {
      if (!device->IsOpen()) Log::Warning("There is no sound device: the game plays in silence");
    };
    Application::Platform().RunInBackground(open, report);
  }

  std::shared_ptr<SoundDevice> device = std::make_shared<SoundDevice>();
};

AppLocal<Output> output;

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::Make(Recipe recipe) {
  auto clip = std::make_shared<AudioClip>();
  clip->_seconds = recipe.Seconds() * recipe.heardAtPitch;
  if (!Application::Platform().GetDevice().AllowsSound()) return clip;

  auto made = std::make_shared<std::shared_ptr<const SoundBuffer>>();
  Application::Platform().RunInBackground(
      [made, device = output->device, recipe = std::move(recipe)] {
        if (!device->IsOpen()) return;
        // Declared slower by the pitch that it is played at, the sound comes out sample for sample as it was made.
        const int sampleRate = static_cast<int>(kSampleRate / recipe.heardAtPitch);
        *made = std::make_shared<SoundBuffer>(device, Synthesize(recipe), sampleRate);
      },
      [made, clip] { clip->_buffer = std::move(*made); });
  return clip;
}

}  // namespace zv
