/*
 * Fades the veil between clear and about 0.9 alpha in unscaled time; a finished fade-in raises
 * ImageShown, and a finished fade-out closes the screen.
 */
#include "game/screens/transitions/AlphaTweenTransitionUI.h"

namespace zv {
namespace {

constexpr float kShownAlpha = 230.0f / 255;
constexpr float kFadeSeconds = 0.3f;

}  // namespace

void AlphaTweenTransitionUI::OnAfterOpen(const ScreenParameters&) {
  Fade(0, kShownAlpha).OnComplete([this] { ImageShown.Raise(); });
}

void AlphaTweenTransitionUI::CloseYourself() {
  Fade(kShownAlpha, 0).OnComplete([this] { Close(); });
}

Tween AlphaTweenTransitionUI::Fade(float from, float to) {
  // Stops an earlier fade, which would otherwise go on setting the alpha.
  _alphaTween.Cancel();
  _image->SetAlpha(from);
  _alphaTween = Tween::Value(Object(), from, to, kFadeSeconds, [this](float alpha) { _image->SetAlpha(alpha); });
  return _alphaTween.Unscaled();
}

}  // namespace zv
