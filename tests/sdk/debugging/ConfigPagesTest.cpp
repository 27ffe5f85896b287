/*
 * Checks the pages that list the SDK's config values, first as plain texts and then as popups
 * opened from the console. The first test plants a recognizable value under each secret key and
 * searches the texts for it. The second walks the popups with their own keys; each tap replaces
 * the popup, so the helpers look it up in the scene anew every time.
 */
#include "console/popups/InGamePopup.h"
#include "engine/ui/Text.h"
#include "sdk/core/config/SDKConfig.h"
#include "sdk/debugging/ConfigPages.h"
#include "tests/sdk/debugging/DebuggingTest.h"

namespace zv::sdk {
namespace {

class ConfigPagesTest : public DebuggingTest {
 protected:
  // Gives null when no popup is open. PopupKey and TapPopupKey dereference the result, so they
  // need one on screen.
  static console::InGamePopup* Popup() { return Scene::Root().GetInChildren<console::InGamePopup>(); }

  // Gives null when no key carries the label, which is how the tests see that Prev or Next is
  // absent.
  static Key* PopupKey(std::string_view label) {
    for (Key* key : Popup()->Object().GetAllInChildren<Key>()) {
      if (key->Label()->GetText() == label) return key;
    }
    return nullptr;
  }

  /// Waits for the popup's keys to take presses, and taps one.
  void TapPopupKey(std::string_view label) {
    StepSeconds(Button::kAppearTime);
    Tap(ScreenPosition(PopupKey(label)->Object()));
    Step(2);
  }
};

TEST_F(ConfigPagesTest, ElevenPagesOfFourKeysMaskEverySecret) {
  using enum SDKConfigKeys;
  const SDKConfigKeys secrets[] = {STR_IRON_SRC_APP_KEY_IOS,
                                   STR_IRON_SRC_APP_KEY_ANDROID,
                                   STR_ADJUST_APP_TOKEN,
                                   STR_ADJUST_INTERSTITIAL_EVENT_ID,
                                   STR_ADJUST_INTERSTITIAL_OPP_EVENT_ID,
                                   STR_ADJUST_BANNER_EVENT_ID,
                                   STR_ADJUST_REWARDED_EVENT_ID,
                                   STR_ADJUST_REWARDED_OPP_EVENT_ID,
                                   STR_ADJUST_UCS_ID,
                                   STR_ADJUST_REMOTE_CONFIG_ID,
                                   STR_ADJUST_FACEBOOK_ILRD_EVENT_ID,
                                   STR_FACEBOOK_CLIENT_TOKEN,
                                   STR_GAMEANALYTICS_GAME_KEY_ANDROID,
                                   STR_GAMEANALYTICS_SECRET_KEY_ANDROID,
                                   STR_GAMEANALYTICS_GAME_KEY_IOS,
                                   STR_GAMEANALYTICS_SECRET_KEY_IOS,
                                   STR_SPECIAL_FORMATTED_ROAS_GOAL_POINTS,
                                   STR_SPECIAL_FORMATTED_LEVEL_COMPLETE_GOAL_POINTS};
  // Each value starts with "leak-" and ends in its key's name, so one search over all pages finds
  // a secret shown in clear.
  for (const SDKConfigKeys key : secrets) SDKConfig::SetConfig(key, std::string("leak-") + std::string(ToString(key)));
  const std::vector<std::string> pages = ConfigPages::Texts();
  ASSERT_EQ(pages.size(), 11u);
  // An entry has one colon, after its key, so counting colons counts keys.
  EXPECT_EQ(std::ranges::count(pages.back(), ':'), 2) << "the last page holds the last two keys";
  std::string all;
  for (const std::string& page : pages) all += page;
  EXPECT_EQ(all.find("leak-"), std::string::npos);
  for (const SDKConfigKeys key : secrets) {
    EXPECT_NE(all.find(std::string(ToString(key)) + " :\n********"), std::string::npos) << ToString(key);
  }
  // The 18 secrets account for 18 * 8 = 144 asterisks. The search above would also accept a longer
  // mask; this total does not.
  EXPECT_EQ(std::ranges::count(all, '*'), 8 * std::size(secrets)) << "no other value is masked";
  EXPECT_NE(all.find("INT_INTERSTITIAL_SHOW_GAP :\n30\n"), std::string::npos);
}

TEST_F(ConfigPagesTest, NextAndPrevWalkThePagesFromTheCommand) {
  Call("Show Config Values");
  ASSERT_TRUE(StepUntil([] { return Popup() != nullptr; }, 2));
  EXPECT_EQ(Popup()->TitleText().GetText(), "SDK Configuration[1/11]");
  EXPECT_EQ(PopupKey("Prev"), nullptr);
  // Page 1 is already open, so ten taps lead to page 11.
  for (int page = 2; page <= 11; ++page) {
    TapPopupKey("Next");
    // Popup() takes the first popup it finds. With two open, the checks after this could read the
    // wrong page, hence an assertion that stops the test.
    ASSERT_EQ(Scene::Root().GetAllInChildren<console::InGamePopup>().size(), 1u) << "Next closes the page it is on";
    EXPECT_EQ(Popup()->TitleText().GetText(), fmt::format("SDK Configuration[{}/11]", page));
  }
  EXPECT_EQ(PopupKey("Next"), nullptr);
  EXPECT_NE(Popup()->ContentText().GetText().find("STR_SPECIAL_FORMATTED_LEVEL_COMPLETE_GOAL_POINTS :\n********"),
            std::string::npos);
  TapPopupKey("Prev");
  EXPECT_EQ(Popup()->TitleText().GetText(), "SDK Configuration[10/11]");
  TapPopupKey("Close");
  EXPECT_EQ(Popup(), nullptr);
}

}  // namespace
}  // namespace zv::sdk
