/*
 * Builds and removes the canvases that cover the game, and the keys on them. OpenModal and
 * CloseModal are a pair: the first fades a canvas in, the second fades it out and destroys it, so
 * its reference must not be used after that.
 */
#include "services/overlay/Modal.h"

#include <cctype>

#include "engine/animation/Tween.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Areas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/style/Key.h"

namespace zv::services {
namespace {

constexpr float kFadeTime = 0.12f;
constexpr float kPopTime = 0.3f;

// Only letters and digits are kept, and only a space starts a new word: "Don't ask" gives
// "DontAskButton", with the t after the apostrophe left small.
std::string ButtonName(const std::string& label) {
  std::string name;
  bool startsWord = true;
  for (const unsigned char letter : label) {
    if (std::isalnum(letter)) name += static_cast<char>(startsWord ? std::toupper(letter) : letter);
    startsWord = letter == ' ';
  }
  return name + "Button";
}

Button& Sounding(Button& key) {
  key.Clicked.Add(&key, [] { KeyPressed->Raise(); });
  return key;
}

}  // namespace

GameObject& OpenModal(std::string name, int sortOrder, Color backdrop) {
  GameObject& modal = ui::CanvasNode(Scene::Root(), std::move(name), sortOrder);
  modal.Add<TouchGroup>();
  ui::Node(modal, "Backdrop").Add<Image>(backdrop).SetBlocksTouches();
  modal.SetOpacity(0);
  Tween::Fade(modal, 1, kFadeTime).Unscaled();
  return modal;
}

void CloseModal(GameObject& modal) {
  modal.Get<TouchGroup>()->SetInteractable(false).SetBlocksTouches(false);
  // A modal may be closed during its fade-in; cancelling first keeps the two fades from pulling
  // the opacity both ways.
  Tween::Cancel(modal);
  Tween::Fade(modal, 0, kFadeTime).Unscaled().OnComplete([&modal] { modal.Destroy(); });
}

void PopIn(GameObject& object, float delay) {
  object.SetLocalScale(0.85f);
  object.SetOpacity(0);
  // OutBack overshoots the full size a little before settling. The fade takes 0.12 s of the 0.3 s,
  // so the object is opaque while it still moves.
  Tween::Scale(object, 1, kPopTime).SetEase(Ease::OutBack).SetDelay(delay).Unscaled();
  Tween::Fade(object, 1, kFadeTime).SetDelay(delay).Unscaled();
}

Button& AddLabelledKey(GameObject& parent, const std::string& label, const Place& place, Color face) {
  return Sounding(ui::AddKey(parent, ButtonName(label), place, face).SetLabel(label, 60));
}

Button& AddCloseKey(GameObject& parent, std::string name, const Place& place) {
  return Sounding(ui::AddKey(parent, std::move(name), place).SetIcon("close"));
}

}  // namespace zv::services
