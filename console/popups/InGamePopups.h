#pragma once

#include <string_view>
#include <vector>

#include "console/popups/InGamePopup.h"
#include "engine/assets/Template.h"

namespace zv::console {

/// Shows modal popups made from the current template, each on its own canvas above the console.
///
///     InGamePopups::ShowPopup({"Saved", nullptr}, {"All is well.", nullptr}, {}, {});
class InGamePopups {
 public:
  static constexpr std::string_view kTemplateAddress = "InGamePopups/InGamePopupTemplate";

  /// Start-up hook: files the built-in template under kTemplateAddress.
  static void RegisterTemplate();

  /// Null, with an error in the log, when there is no template: then nothing is shown.
  static InGamePopup* ShowPopup(const InGamePopup::TitleInfo& title, const InGamePopup::ContentInfo& content,
                                const InGamePopup::ButtonInfo& closeButton,
                                const std::vector<InGamePopup::ButtonInfo>& buttons);

  /// The template in use: the one filed under kTemplateAddress, once it is first asked for. Null when there is none.
  static const Template<InGamePopup>* CurrentTemplate();
  /// A null template is logged and changes nothing. Without `makesCurrent` nothing is kept; with it, the template is
  /// used from now on and the fallback font for other scripts is readied for its texts.
  static void SetPopupTemplate(const Template<InGamePopup>* popupTemplate, bool makesCurrent);
};

}  // namespace zv::console
