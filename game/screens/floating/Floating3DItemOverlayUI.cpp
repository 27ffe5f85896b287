/*
 * Ties the floating element to the overlay's opening and closing. OnInitialize finds it once, and
 * the other hooks do nothing if there was none.
 */
#include "game/screens/floating/Floating3DItemOverlayUI.h"

#include "engine/core/Log.h"
#include "game/screens/floating/Floating3DItemOverlayUIElement.h"

namespace zv {

void Floating3DItemOverlayUI::OnInitialize() {
  _element = Object().GetInChildren<Floating3DItemOverlayUIElement>();
  if (!_element) return Log::Error("There is an error with floating 3d item!");
  _element->Initialize();
  Object().SetActive(true);
  // After a change of resolution the old target may lie outside the screen, so a moving element
  // picks a new one.
  Updated->Add(_element, &Floating3DItemOverlayUIElement::UpdateFloating);
}

void Floating3DItemOverlayUI::OnBeforeOpen(const ScreenParameters&) {
  if (!_element) return;
  // Ends any earlier leg first, which would otherwise pull the element away from the middle again.
  _element->Disable();
  _element->Object().SetLocalPosition(Vec3(0));
}

void Floating3DItemOverlayUI::OnAfterOpen(const ScreenParameters&) {
  if (_element) _element->StartFloating();
}

void Floating3DItemOverlayUI::OnAfterClose() {
  if (_element) _element->Disable();
}

}  // namespace zv
