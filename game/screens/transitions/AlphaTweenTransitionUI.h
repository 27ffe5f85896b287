#pragma once

#include "engine/animation/Tween.h"
#include "engine/ui/Image.h"
#include "game/screens/TransitionUI.h"

namespace zv {

/// A veil that fades in, in real time, and stays until it is told to go.
class AlphaTweenTransitionUI : public TransitionUI {
 public:
  /// The veil has faded in.
  Event<> ImageShown;

  explicit AlphaTweenTransitionUI(Image& image)
      : TransitionUI(TransitionParticleTypes::AlphaTransition), _image(image) {}

  /// Fades out, then closes.
  void CloseYourself();

 private:
  void OnAfterOpen(const ScreenParameters&) override;
  Tween Fade(float from, float to);

  Ref<Image> _image;
  Tween _alphaTween;
};

}  // namespace zv
