// The look of the second-chance and fail screens.

#include "engine/ui/style/Key.h"
#include "game/kit/Widgets.h"
#include "game/screens/popups/levelend/LevelEndContentParts.h"
#include "game/screens/popups/secondchance/RewardedOptionPopupVariantUI.h"

namespace zv {
namespace {

constexpr Vec2 kCardSize{900, 1040};
constexpr Vec2 kKeySize{720, 170};
// Seconds; the clip's length, the bar's last key and the closing event all use it, so they change
// together.
constexpr float kCountdownTime = 6;

// What sets the two screens apart. The strings are held as bare pointers, so they must outlive the
// template; the literals passed below do.
struct Wording {
  const char* name;
  const char* icon;
  Color color;
  const char* title;
  const char* text;
  const char* rewardedLabel;
  const char* noThanksLabel;
  RewardedOptionPopupVariantUI::EventNames events;
};

// Builds both screens from one layout. The lambda captures the wording by value because the
// callers pass a temporary, which is gone once they have returned the template.
RewardedOptionContent Prefab(const Wording& wording) {
  return {wording.name, [wording](GameObject& wrapper) -> RewardedOptionPopupVariantUI& {
            // The name given here is that of the clip added at the end, once the bar it moves
            // exists.
            ContentFrame frame = AddContentFrame(wrapper, kCardSize, "Countdown");
            GameObject& card = frame.card;
            GameObject& disc =
                kit::Card(card, "Disc", Place::Top({0, -170}, Vec2(210)), wording.color).SetCircle().Object();
            kit::Symbol(disc, "Icon", Place::Fill(40), wording.icon, kInk);
            kit::Label(card, "Title", Place::TopRow(-350, 110, theme::kMargin), wording.title, theme::kTitleText);
            kit::Label(card, "Text", Place::TopRow(-470, 120, theme::kMargin), wording.text, 46, kMuted);

            Key& rewarded = ui::AddKey(card, "RetryButton", Place::Bottom({0, 360}, kKeySize), kMint);
            rewarded.SetLabel(wording.rewardedLabel, theme::kButtonText);
            kit::Symbol(rewarded.Face(), "Video", Place::Left({60, 0}, Vec2(76)), "videocam", kInk);
            Key& noThanks = ui::AddKey(card, "NoThanksButton", Place::Bottom({0, 170}, kKeySize));
            noThanks.SetLabel(wording.noThanksLabel, 56);
            Image& countdown = kit::ProgressBar(card, "Countdown", Place::Bottom({0, 50}, {420, 16}), kChalk, kRaised);

            // The bar's fill falls evenly from 1 to 0, so it stands at 0.5 after 3 of the 6
            // seconds. The event at the end is the one that the component takes as a refusal.
            frame.animator.AddClip("Countdown", kCountdownTime)
                .Value(countdown.Object(), {{0, 1}, {kCountdownTime, 0, Ease::Linear}},
                       [&countdown](float left) { countdown.SetFillAmount(left); })
                .EventAt(kCountdownTime, "CountdownEnded");
            return frame.main.Add<RewardedOptionPopupVariantUI>(frame.main, frame.animator, rewarded, noThanks,
                                                                wording.events);
          }};
}

}  // namespace

RewardedOptionContent RewardedOptionRetryPrefab() {
  return Prefab({"SecondChance",
                 "replay",
                 kAmber,
                 "Second chance?",
                 "Watch a short video and carry on",
                 "Continue",
                 "No thanks",
                 {"UI_Button_SecondChance", "UI_Button_SecondC_NoThanks"}});
}

// Here the component's rewarded choice skips the level, and its refusal, which the countdown also
// makes, is "Try again".
RewardedOptionContent RewardedOptionSkipPrefab() {
  return Prefab({"FailScreen",
                 "sentiment_dissatisfied",
                 kCoral,
                 "Level failed",
                 "Watch a short video to skip it",
                 "Skip level",
                 "Try again",
                 {"UI_Button_FailScreen_Skip", "UI_Button_FailScreen_Retry"}});
}

}  // namespace zv
