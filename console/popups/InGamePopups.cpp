/*
 * Keeps the current popup template and makes popups from it. The template is looked up on first
 * need, so a template set earlier through SetPopupTemplate takes precedence over the registered
 * one.
 */
#include "console/popups/InGamePopups.h"

#include <optional>

#include "console/popups/InGamePopupTemplate.h"
#include "engine/assets/Assets.h"
#include "engine/core/AppLocal.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/text/Fonts.h"

namespace zv::console {
namespace {

AppLocal<std::optional<Template<InGamePopup>>> current;

}  // namespace

void InGamePopups::RegisterTemplate() { Assets::Register(std::string(kTemplateAddress), BuiltInPopupTemplate()); }

InGamePopup* InGamePopups::ShowPopup(const InGamePopup::TitleInfo& title, const InGamePopup::ContentInfo& content,
                                     const InGamePopup::ButtonInfo& closeButton,
                                     const std::vector<InGamePopup::ButtonInfo>& buttons) {
  const Template<InGamePopup>* popupTemplate = CurrentTemplate();
  if (!popupTemplate) {
    Log::Error("No popup is shown, as there is no popup template: \"{}\"", title.Text);
    return nullptr;
  }
  InGamePopup& popup = popupTemplate->Instantiate(Scene::Root());
  popup.ShowPopup(title, content, closeButton, buttons);
  // Activated after it is filled, with its texts and buttons in place.
  popup.Object().SetActive(true);
  return &popup;
}

const Template<InGamePopup>* InGamePopups::CurrentTemplate() {
  // If the lookup finds nothing, SetPopupTemplate logs it and `current` stays empty, so the next
  // call looks again.
  if (!*current) SetPopupTemplate(Assets::Find<Template<InGamePopup>>(kTemplateAddress), true);
  return *current ? &**current : nullptr;
}

// The template is copied into `current`, and later popups are made from that copy. The null check
// comes first, so null is logged even without `makesCurrent`.
void InGamePopups::SetPopupTemplate(const Template<InGamePopup>* popupTemplate, bool makesCurrent) {
  if (!popupTemplate) return Log::Error("Popup Template is NULL!");
  if (!makesCurrent) return;
  *current = *popupTemplate;
  // Every text falls back to this font for the letters that its own lacks; asking now has it read before the first
  // popup in another script is drawn.
  Fonts::Fallback();
}

}  // namespace zv::console
