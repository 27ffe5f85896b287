/*
 * Shows popups through InGamePopups, taps their keys and links, and checks what closes, what runs
 * and what gets opened. Popups are looked up in the scene itself, so an empty result from Popups
 * means that none is left there. The closing tests tell callbacks apart by the letters they append
 * to one string. The last test checks the address rule for links directly, without a scene.
 */
#include "console/popups/InGamePopups.h"
#include "console/popups/TMPLinkHandler.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Text.h"
#include "engine/ui/style/Key.h"
#include "tests/console/ConsoleTest.h"

namespace zv::console {
namespace {

using Button = InGamePopup::ButtonInfo;

class InGamePopupsTest : public ConsoleTest {
 protected:
  void SetUp() override { BootConsole(kAllowedId); }

  static std::vector<InGamePopup*> Popups() { return Scene::Root().GetAllInChildren<InGamePopup>(); }

  static std::vector<std::string> Keys(const InGamePopup& popup) {
    std::vector<std::string> labels;
    for (const Key* key : popup.Object().GetAllInChildren<Key>()) labels.push_back(key->Label()->GetText());
    return labels;
  }

  // Finds the key by its label and fails the test if there is none. The engine's button needs its
  // full name, since Button means ButtonInfo in this file.
  void TapKey(InGamePopup& popup, std::string_view label) {
    StepSeconds(zv::Button::kAppearTime);
    for (Key* key : popup.Object().GetAllInChildren<Key>()) {
      if (key->Label()->GetText() == label) {
        Tap(ScreenPosition(key->Object()));
        Step(2);
        // Leaves at once because the tap may have closed the popup, after which the remaining keys
        // must not be touched.
        return;
      }
    }
    FAIL() << "no key " << label;
  }
};

TEST_F(InGamePopupsTest, EachKindOfButtonClosesOrActsAsItsEntrySays) {
  std::string calls;
  // Each callback copies its letter but refers to the shared string, so the order of letters is
  // the order of the calls.
  const auto note = [&calls](std::string text) { return [&calls, text] { calls += text; }; };
  InGamePopup* popup = InGamePopups::ShowPopup(
      {"Title", nullptr}, {"Body", [](Text& text) { text.SetSize(30); }}, Button("Done", note("d"), nullptr, false),
      {Button("Stay", nullptr, nullptr, false), Button("Go", note("g"), nullptr, true), Button()});
  ASSERT_NE(popup, nullptr);
  // The close button is passed before the others but comes last in the popup. A default entry
  // still yields a key, with an empty label.
  EXPECT_EQ(Keys(*popup), (std::vector<std::string>{"Stay", "Go", "", "Done"}));
  EXPECT_EQ(popup->ContentText().Size(), 30);
  TapKey(*popup, "Stay");
  EXPECT_EQ(Popups().size(), 1u) << "neither closes nor acts";
  // The last argument of an entry says whether its key closes the popup: "Go" both acts and
  // closes, while "Stay" does neither.
  TapKey(*popup, "Go");
  EXPECT_EQ(calls, "g");
  EXPECT_TRUE(Popups().empty());

  popup = InGamePopups::ShowPopup({"Second", nullptr}, {"", nullptr}, Button("Done", note("d"), nullptr, false), {});
  TapKey(*popup, "Done");
  EXPECT_EQ(calls, "gd");
  EXPECT_TRUE(Popups().empty()) << "the close button closes whatever its entry says";

  popup = InGamePopups::ShowPopup({"Third", nullptr}, {"", nullptr}, {}, {});
  // Without a close entry the popup gets an "OK" key, so it can still be closed.
  EXPECT_EQ(Keys(*popup), std::vector<std::string>{"OK"});
  TapKey(*popup, "OK");
  EXPECT_TRUE(Popups().empty());
}

TEST_F(InGamePopupsTest, WithoutATemplateNothingIsShownAndTheLogSaysWhy) {
  Assets::Withdraw(InGamePopups::kTemplateAddress);
  ExpectLog(LogType::Error, "Popup Template is NULL!");
  ExpectLog(LogType::Error, "No popup is shown");
  EXPECT_EQ(InGamePopups::ShowPopup({"Lost", nullptr}, {"", nullptr}, {}, {}), nullptr);
  EXPECT_TRUE(Popups().empty());
  // Exactly the two expected errors, so the failure is reported once and not repeated.
  EXPECT_EQ(std::ranges::count_if(LogLines(), [](const LogLine& line) { return line.type == LogType::Error; }), 2);
}

TEST_F(InGamePopupsTest, ALinkOpensOnlyAWebAddress) {
  InGamePopup* popup = InGamePopups::ShowPopup(
      {"Links", nullptr},
      {"<link=\"https://example.org/terms\">Terms</link>\n<link=\"file:///etc/passwd\">File</link>\n"
       "<link=\"javascript:alert(1)\">Script</link>",
       [](Text& text) { text.SetSize(80).SetShrinkToFit(false); }},
      {}, {});
  Step(2);
  Text& content = popup->ContentText();
  const Bounds2D ink = content.InkBounds();
  // The offset from the text's own coordinates to the screen. It is a plain shift, so it holds
  // only while one unit of text is one unit of screen.
  const Vec2 origin = content.GetRect().ScreenBounds().min - content.GetRect().Bounds().min;
  StepSeconds(zv::Button::kAppearTime);
  ExpectLog(LogType::Warning, "no web address");
  for (int line = 0; line < 3; ++line) {
    // Starts 40 below the top of the ink and goes down 100 per line, so the taps fall 40, 140 and
    // 240 below it.
    Tap(origin + Vec2(ink.min.x + 40, ink.max.y - 40 - line * 100.0f));
    Step();
  }
  EXPECT_EQ(Platform().GetDevice().openedUrls, std::vector<std::string>{"https://example.org/terms"});
  // One warning for each refused link, the file and the script.
  EXPECT_EQ(std::ranges::count_if(LogLines(), [](const LogLine& line) { return line.type == LogType::Warning; }), 2);
}

TEST(TMPLinkHandlerTest, AcceptsOnlyHttpAndHttpsAddressesWithAHost) {
  for (const auto& [address, isWeb] : std::vector<std::pair<std::string, bool>>{
           {"https://example.org", true},
           {"HTTP://example.org/a?b=c", true},
           {"https://", false},
           {"https:///etc", false},
           {"ftp://example.org", false},
           {"mailto:a@b.c", false},
           {"intent://scan/#Intent;end", false},
           {"https://example.org/a b", false},
           {"", false},
       }) {
    EXPECT_EQ(TMPLinkHandler::IsWebAddress(address), isWeb) << address;
  }
}

}  // namespace
}  // namespace zv::console
