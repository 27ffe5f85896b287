/*
 * Paints the dots mint as they are reached and back to chalk on a reset, and shows or hides the
 * warning and the try-again object.
 */
#include "game/drawing/dots/DrawDotShape_UIController.h"

#include "game/kit/Effects.h"
#include "game/kit/Motion.h"

namespace zv::draw_dot_shape {

void DrawDotShape_UIController::StartNewDraw() {
  CloseAll();
  _referenceImage.SetActive(false);
}

void DrawDotShape_UIController::LightDot(int id) {
  // `at` throws for an id outside the list, so ids count from 0 in the order of `_dots`.
  GameObject& dot = _dots.at(id)->SetColor(kMint).Object();
  kit::Pulse(dot, 1.5f);
  kit::Ripple(*dot.Parent(), dot.LocalPosition(), kMint, 0.95f);
}

void DrawDotShape_UIController::ShowWarning(DrawDotWarningTypes type) {
  _alert.Show(type == DrawDotWarningTypes::WrongWay ? "Wrong way!" : "Complete the shape!");
  kit::FadeIn(_tryAgain);
}

void DrawDotShape_UIController::CloseAll() {
  _alert.Hide();
  _tryAgain.SetActive(false);
  for (ShapeRenderer* dot : _dots) dot->SetColor(kChalk);
}

}  // namespace zv::draw_dot_shape
