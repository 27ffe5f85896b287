// The look of the training-day board.

#include "engine/ui/Areas.h"
#include "engine/ui/style/Key.h"
#include "game/kit/Widgets.h"
#include "game/screens/popups/levelend/LevelEndContentParts.h"
#include "game/screens/popups/levelend/LevelEndWithAnimation.h"

namespace zv {
namespace {

constexpr Vec2 kBoardSize{960, 1480};
constexpr Vec2 kBarRowSize{840, 190};
constexpr float kFirstBarTop = -250;
constexpr float kBarStep = 215;
constexpr float kSignSize = 74;
constexpr float kSignStep = 86;
// Ten signs of 74 at a step of 86 span 848 of the board's 960 units, so a wider sign or step must
// be checked against the board.
constexpr int kSignsInRow = 10;
constexpr int kSignRows = 3;
constexpr float kDaysTop = -880;
constexpr float kMarkTime = 0.35f;
constexpr float kButtonOpenTime = 0.3f;
constexpr float kCountdownTime = 5;

struct Attribute {
  const char* name;
  const char* icon;
  Color color;
};
// LevelEndWithAnimation reads bars 0, 1 and 2 as brain, muscle and charisma, so a changed order
// here would put values under the wrong names.
constexpr std::array<Attribute, 3> kAttributes{{
    {"Brain", "lightbulb", kLilac},
    {"Muscle", "fitness_center", kCoral},
    {"Charisma", "favorite", kAmber},
}};

LevelEndWithAnimationBar& AddBar(GameObject& board, const Attribute& attribute, float top) {
  GameObject& row = kit::Card(board, attribute.name, Place::Top({0, top}, kBarRowSize), kRaised).Object();
  GameObject& disc = kit::Card(row, "Disc", Place::Left({88, 0}, Vec2(112)), attribute.color).SetCircle().Object();
  kit::Symbol(disc, "Icon", Place::Fill(20), attribute.icon, kInk);

  // One inset shared by the texts and the bar, so that their boxes begin on the same line.
  const float left = 180;
  kit::Label(row, "Name", Place::Fill({left, 112, 200, 18}), attribute.name, 48, attribute.color).SetAlign(Align::Left);
  Text& percent = kit::Label(row, "Percent", Place::Fill({left, 112, 32, 18}), "0%", 48).SetAlign(Align::Right);
  Image& fill = kit::ProgressBar(row, "Bar", Place::Fill({left, 78, 32, 90}), attribute.color);
  Text& level = kit::Label(row, "Level", Place::Fill({left, 16, 200, 124}), "", 38, kMuted).SetAlign(Align::Left);
  Text& next = kit::Label(row, "Next", Place::Fill({left, 16, 32, 124}), "", 38, kMuted).SetAlign(Align::Right);

  auto& animator = row.Add<Animator>().Unscaled();
  // The level text and the disc swell together, peak at 0.15 s and return to normal size, so the
  // clip leaves nothing to reset before the next play.
  animator.AddClip("ScaleUp", 0.4f)
      .Scale(level.Object(), {{0, 1}, {0.15f, 1.35f, Ease::OutQuad}, {0.4f, 1, Ease::InOutSine}})
      .Scale(disc, {{0, 1}, {0.15f, 1.15f, Ease::OutQuad}, {0.4f, 1, Ease::InOutSine}});
  // Three of these are Text references, so the compiler would not notice a swap: they must follow
  // the order leftText, rightText, percentText.
  return row.Add<LevelEndWithAnimationBar>(LevelEndWithAnimationBar::Parts{animator, level, next, percent, fill});
}

GameObject& AddMark(GameObject& sign, const char* name, const char* icon, Color color) {
  GameObject& mark = kit::Card(sign, name, Place::Fill(), color).SetCircle().Object();
  kit::Symbol(mark, "Icon", Place::Fill(12), icon, kInk);
  // Both marks start invisible over the day's number, and the sign's clips scale up the one that
  // applies.
  mark.SetLocalScale(0);
  return mark;
}

// Days count from 0 and fill the rows from left to right, centred on the strip. Day 14 falls in
// column 4 of row 1, at x = (4 - 4.5) * 86 = -43 and y = -1.5 * 86 = -129, and carries the number
// 15.
void AddSign(GameObject& days, int day) {
  const int column = day % kSignsInRow;
  const int row = day / kSignsInRow;
  const Vec2 at{(column - (kSignsInRow - 1) / 2.0f) * kSignStep, -(row + 0.5f) * kSignStep};
  GameObject& sign =
      kit::Card(days, fmt::format("Day{}", day), Place::Top(at, Vec2(kSignSize)), kInk).SetCircle().Object();
  kit::Label(sign, "Number", Place::Fill(), std::to_string(day + 1), 30, kMuted);
  GameObject& check = AddMark(sign, "Check", "check", kMint);
  GameObject& cross = AddMark(sign, "Cross", "close", kCoral);

  auto& animator = sign.Add<Animator>().Unscaled();
  // The two "Already" clips hold a mark at full size from their first key, with no pop and no
  // event.
  animator.AddClip("AlreadyChecked", 0.01f).Scale(check, {{0, 1}, {0.01f, 1}});
  animator.AddClip("AlreadyCrossed", 0.01f).Scale(cross, {{0, 1}, {0.01f, 1}});
  // Overshoots to 1.3 at 0.245 s, then settles at 1 when the clip ends at 0.35 s.
  const AnimationClip::Keys pop{{0, 0}, {kMarkTime * 0.7f, 1.3f, Ease::OutQuad}, {kMarkTime, 1, Ease::InOutSine}};
  // Check and cross end in the same event, so the board goes on in the same way after a passed and
  // a failed day.
  animator.AddClip("Check", kMarkTime).Scale(check, pop).SpeedFrom("Speed").EventAt(kMarkTime, "CrossFinished");
  animator.AddClip("Cross", kMarkTime).Scale(cross, pop).SpeedFrom("Speed").EventAt(kMarkTime, "CrossFinished");
  sign.Add<PassSign>(animator);
}

}  // namespace

LevelEndContent LevelEndWithAnimation::Prefab() {
  return {"TrainingDayBoard", [](GameObject& wrapper) -> LevelEndPopupVariantUI& {
            // No clip is named to follow the opening, so the board stays up until OnTapped
            // triggers "Close".
            ContentFrame frame = AddContentFrame(wrapper, kBoardSize);
            GameObject& board = frame.card;
            Text& title = kit::Label(board, "Title", Place::TopRow(-70, 110, theme::kMargin), "", theme::kTitleText);

            std::array<LevelEndWithAnimationBar*, 3> bars{};
            // The rows come at -250, -465 and -680. They are 190 high, which leaves a gap of 25
            // between them.
            for (size_t i = 0; i < bars.size(); ++i)
              bars[i] = &AddBar(board, kAttributes[i], kFirstBarTop - i * kBarStep);

            kit::Label(board, "DaysTitle", Place::TopRow(-835, 60, theme::kMargin), "Your training month", 40, kMuted);
            // The row is placed by its middle, so half its height of 258 is taken off: it reaches
            // from -880 down to -1138.
            GameObject& days =
                ui::Node(board, "Days", Place::TopRow(kDaysTop - kSignRows * kSignStep / 2, kSignRows * kSignStep, 0));
            // The signs are made in day order because LevelEndWithAnimation takes a sign's
            // position in the list it finds as its day. There must be thirty, one for each value
            // of DayIndex.
            for (int day = 0; day < kSignsInRow * kSignRows; ++day) AddSign(days, day);

            Key& button = ui::AddKey(board, "NextDayButton", Place::Bottom({0, 160}, {640, 170}), kMint)
                              .SetLabel("Continue", theme::kButtonText);
            Image& countdown = kit::ProgressBar(board, "Countdown", Place::Bottom({0, 44}, {400, 16}), kChalk, kRaised);
            // Gathers the key and the countdown bar so that one scale shows or hides both. It
            // fills the board, so the places they were given there still fit.
            GameObject& buttonGroup = ui::Node(board, "ButtonGroup", Place::Fill());
            button.Object().SetParent(buttonGroup, false);
            // The image is just the fill; its parent is moved so that the whole bar comes along.
            countdown.Object().Parent()->SetParent(buttonGroup, false);
            // Hidden until "Open" is triggered, which happens once today's sign has finished.
            buttonGroup.SetLocalScale(0);

            auto& buttonAnimator = buttonGroup.Add<Animator>().Unscaled();
            buttonAnimator.AddClip("Open", kButtonOpenTime)
                .Scale(buttonGroup, {{0, 0}, {kButtonOpenTime, 1, Ease::OutBack}})
                .EventAt(kButtonOpenTime, "OpenAnimFinished")
                .Then("Countdown");
            // Runs by itself after "Open" and empties the bar evenly: 0.6 is left after 2 s. The
            // lambda's reference is to the image itself, which lies in the same group as this
            // animator, so it outlasts the function that builds the board.
            buttonAnimator.AddClip("Countdown", kCountdownTime)
                .Value(countdown.Object(), {{0, 1}, {kCountdownTime, 0, Ease::Linear}},
                       [&countdown](float left) { countdown.SetFillAmount(left); })
                .EventAt(kCountdownTime, "ButtonCountdownFinished");
            // Takes 0.2 s, as long as the card's own "Close", and OnTapped triggers both together,
            // so the button and the card go out at the same time.
            buttonAnimator.AddClip("Close", 0.2f).Scale(buttonGroup, {{0, 1}, {0.2f, 0, Ease::InBack}});

            // Sits on the area behind the card, so a tap beside the keys also reaches OnTapped.
            auto& input = frame.screen.Add<EasyInputManager>();
            return frame.main.Add<LevelEndWithAnimation>(frame.main, frame.animator,
                                                         Parts{title, bars, input, buttonAnimator, button});
          }};
}

}  // namespace zv
