/*
 * Builds four pods below a beam, each with a red, a yellow and a green lamp, and returns the lamps
 * and glows grouped by colour. The lamps start inactive and are lit by activating them; a glow is
 * a child of its lamp, so it shows and hides with it. The animator sits on the frame that holds
 * everything, so one trigger pulses the whole gantry.
 */
#include "game/minigames/green_light_reflex/StartLights.h"

#include "game/kit/Widgets.h"

namespace zv::green_light_reflex {
namespace {

constexpr int kPods = 4;
// From middle to middle: with pods 176 wide, this leaves a gap of 60 between neighbours.
constexpr float kPodPitch = 236;
constexpr Vec2 kPodSize{176, 458};
// Measured from the frame's middle. The frame is 120 high, so the pods begin 10 below its lower
// edge.
constexpr float kPodTop = -70;
/// The lamps' heights in a pod, from the top, in the pod's art.
constexpr float kLampY[] = {100, 260, 420};
// The height that the lamp positions above are measured in; AddLamp scales them down to the pod's
// 458.
constexpr float kArtHeight = 520;
constexpr float kLampSize = 116;

ParticleSystem& AddGlow(GameObject& lamp, Color color) {
  const ParticleSettings glow{.rate = 7,
                              .loops = true,
                              .lifetime = {0.9f, 1.3f},
                              .speed = {0, 12},
                              .size = {130, 170},
                              .colors = {color},
                              .look = ParticleLook::Glow,
                              .endScale = 1.35f,
                              .fadeOut = 0.7f};
  return ui::Node(lamp, "Glow", Place::Center({0, 0}, {0, 0})).Add<ParticleSystem>(glow);
}

/// A lit lamp over the dark lens of the pod's art, and for a red or a yellow one its glow beneath.
GameObject& AddLamp(GameObject& pod, int row, std::string_view art, std::vector<ParticleSystem*>* glows = nullptr,
                    Color glowColor = kWhite) {
  // Turns a distance from the top of the art into an offset from the pod's middle: the three rows
  // come out at about 141, 0 and -141.
  const float y = kPodSize.y / 2 - kLampY[row] * kPodSize.y / kArtHeight;
  GameObject& lamp = ui::Node(pod, "Lamp", Place::Center({0, y}, Vec2(kLampSize)));
  // Added before the light's picture, so that it lies beneath it.
  if (glows) glows->push_back(&AddGlow(lamp, glowColor));
  kit::Picture(lamp, "Light", Place::Fill(), art);
  lamp.SetActive(false);
  return lamp;
}

}  // namespace

StartLights StartLights::AddTo(GameObject& parent, Vec2 at) {
  GameObject& frame = ui::Node(parent, "StartLights", Place::Center(at, {1080, 120}));
  StartLights lights{.animator = frame.Add<Animator>()};
  for (int i = 0; i < kPods; ++i) {
    // Centres the row on the frame: four pods stand at -354, -118, 118 and 354. The float divisor
    // keeps the half that integer division would lose.
    const float x = (i - (kPods - 1) / 2.0f) * kPodPitch;
    GameObject& pod =
        kit::Picture(frame, "Pod", Place::Center({x, kPodTop - kPodSize.y / 2}, kPodSize), "green_light_reflex/pod")
            .Object();
    lights.redLamps.push_back(&AddLamp(pod, 0, "green_light_reflex/lamp_red", &lights.redGlows, kCoral));
    lights.yellowLamps.push_back(&AddLamp(pod, 1, "green_light_reflex/lamp_amber", &lights.yellowGlows, kAmber));
    lights.greenLamps.push_back(&AddLamp(pod, 2, "green_light_reflex/lamp_green"));
  }
  kit::Picture(frame, "Beam", Place::Fill(), "green_light_reflex/gantry");
  // Swells by 5 percent and settles within 0.24 seconds, well inside the timer's one-second step,
  // so a pulse is over before the next trigger.
  lights.animator.AddClip("Scale", 0.24f).Scale(frame, {{0, 1}, {0.08f, 1.05f, Ease::OutQuad}, {0.24f, 1}});
  return lights;
}

}  // namespace zv::green_light_reflex
