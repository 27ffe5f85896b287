/*
 * Turns the SDK's configuration into pages of text and shows one of them in a popup. Texts walks
 * the keys in the enum's order and takes each value from ValueText, which masks secrets and leaves
 * the spelling of the others to EntryText. Show builds all pages anew on each call, and its
 * buttons call it again with a neighbouring page, so turning a page also reads the values afresh.
 */
#include "sdk/debugging/ConfigPages.h"

#include <fmt/ranges.h>

#include <algorithm>

#include "console/popups/InGamePopups.h"
#include "engine/ui/Text.h"
#include "sdk/core/config/SDKConfig.h"

namespace zv::sdk::ConfigPages {
namespace {

constexpr size_t kKeysPerPage = 4;

/// Application keys, attribution and event tokens, the social network's client token, the game-analytics keys and
/// the goal points that carry event tokens.
constexpr SDKConfigKeys kSecrets[] = {
    SDKConfigKeys::STR_IRON_SRC_APP_KEY_IOS,
    SDKConfigKeys::STR_IRON_SRC_APP_KEY_ANDROID,
    SDKConfigKeys::STR_ADJUST_APP_TOKEN,
    SDKConfigKeys::STR_ADJUST_INTERSTITIAL_EVENT_ID,
    SDKConfigKeys::STR_ADJUST_INTERSTITIAL_OPP_EVENT_ID,
    SDKConfigKeys::STR_ADJUST_BANNER_EVENT_ID,
    SDKConfigKeys::STR_ADJUST_REWARDED_EVENT_ID,
    SDKConfigKeys::STR_ADJUST_REWARDED_OPP_EVENT_ID,
    SDKConfigKeys::STR_ADJUST_UCS_ID,
    SDKConfigKeys::STR_ADJUST_REMOTE_CONFIG_ID,
    SDKConfigKeys::STR_ADJUST_FACEBOOK_ILRD_EVENT_ID,
    SDKConfigKeys::STR_FACEBOOK_CLIENT_TOKEN,
    SDKConfigKeys::STR_GAMEANALYTICS_GAME_KEY_ANDROID,
    SDKConfigKeys::STR_GAMEANALYTICS_SECRET_KEY_ANDROID,
    SDKConfigKeys::STR_GAMEANALYTICS_GAME_KEY_IOS,
    SDKConfigKeys::STR_GAMEANALYTICS_SECRET_KEY_IOS,
    SDKConfigKeys::STR_SPECIAL_FORMATTED_ROAS_GOAL_POINTS,
    SDKConfigKeys::STR_SPECIAL_FORMATTED_LEVEL_COMPLETE_GOAL_POINTS,
};

// The held type picks the spelling: a list of 1 and 2 becomes "1, 2", and a colour gets three
// decimals a channel. An entry that holds nothing gives an empty text, so its key still appears,
// with a blank line under it.
std::string EntryText(const SDKConfig::Entry& entry) {
  struct Spell {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(bool value) const { return value ? "True" : "False"; }
    std::string operator()(int value) const { return std::to_string(value); }
    std::string operator()(const std::string& value) const { return value; }
    std::string operator()(const std::vector<int>& values) const { return fmt::format("{}", fmt::join(values, ", ")); }
    std::string operator()(Color color) const {
      return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", color.r, color.g, color.b, color.a);
    }
  };
  return std::visit(Spell{}, entry);
}

// The mask is chosen before the configuration is read, so a secret's value never gets into the
// page. A key is shown in clear unless it stands in kSecrets, so a new secret must be added there.
std::string ValueText(SDKConfigKeys key) {
  if (std::find(std::begin(kSecrets), std::end(kSecrets), key) != std::end(kSecrets)) return kMask;
  return EntryText(SDKConfig::GetConfig(key));
}

void Rich(Text& text) { text.SetRichText(true).SetShrinkToFit(true).SetWrap(true); }

}  // namespace

std::vector<std::string> Texts() {
  std::vector<std::string> pages;
  std::string text;
  for (size_t i = 0; i < kEnumValues<SDKConfigKeys>.size(); ++i) {
    const SDKConfigKeys key = kEnumValues<SDKConfigKeys>[i];
    text += std::string(ToString(key)) + " :\n" + ValueText(key);
    // A full page closes after its last key without a line break, and the exchange leaves `text`
    // empty for the next one.
    if ((i + 1) % kKeysPerPage == 0) {
      pages.push_back(std::exchange(text, {}));
    } else {
      text += "\n";
    }
  }
  // Ten keys give pages of 4, 4 and 2. With eight, nothing is left over here, and no blank page is
  // added.
  if (!text.empty()) pages.push_back(text);
  return pages;
}

// `page` counts from 0 while the title counts from 1, so page 0 of 5 reads "[1/5]". The buttons
// capture the number by value, so they do not depend on this call's variables.
void Show(size_t page) {
  using console::InGamePopup;
  const std::vector<std::string> pages = Texts();
  std::vector<InGamePopup::ButtonInfo> buttons;
  // Adding to `page` rather than subtracting from the size avoids an unsigned wrap if there are no
  // pages.
  if (page + 1 < pages.size())
    buttons.emplace_back(
        "Next", [page] { Show(page + 1); }, nullptr, true);
  if (page > 0)
    buttons.emplace_back(
        "Prev", [page] { Show(page - 1); }, nullptr, true);
  // A page past the end makes `at` throw std::out_of_range before any popup is shown.
  console::InGamePopups::ShowPopup({fmt::format("SDK Configuration[{}/{}]", page + 1, pages.size()), nullptr},
                                   {pages.at(page), &Rich}, {"Close", nullptr, nullptr, false}, buttons);
}

}  // namespace zv::sdk::ConfigPages
