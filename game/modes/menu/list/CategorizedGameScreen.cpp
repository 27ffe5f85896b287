/*
 * Fills a sheet's page with one category's games, as a scrolling column of buttons that slide in
 * from the right, and passes a press on as the game's type. A category without games gets a
 * picture and some advice instead. The page is built once, in the constructor, and does not follow
 * later changes.
 */
#include "game/modes/menu/list/CategorizedGameScreen.h"

#include "engine/ui/Layouts.h"
#include "engine/ui/ScrollView.h"
#include "game/kit/Motion.h"
#include "game/modes/menu/home/HomeScreen.h"
#include "game/modes/menu/list/MainMenu_Button.h"

namespace zv::menu {
namespace {

constexpr float kRowGap = 36;
constexpr float kEdgeFade = 36;
/// Each row slides in from this much further than the one above it.
constexpr float kRowLag = 70;
constexpr float kRowSlideTime = 0.3f;

void AddEmptyState(GameObject& page, ChallengeGameCategory category) {
  GameObject& disc = kit::Card(page, "EmptyState", Place::Center({0, 260}, Vec2(460)), kBoard).SetCircle().Object();
  kit::Breathe(kit::Picture(disc, "Art", Place::Center({300, 210}), ArtOf(category), ColorOf(category)).Object());
  kit::Label(page, "Headline", Place::MiddleRow(-80, 110, theme::kMargin), "No games here yet", theme::kButtonText);
  kit::Label(page, "Advice", Place::MiddleRow(-210, 140, 160), "Try another category, or let Play pick a game for you.",
             theme::kBodyText, kMuted);
}

/// Lets the rows melt into the background where they scroll out of sight.
void AddEdgeFades(GameObject& page) {
  // The 2 moves the strip slightly past the page's edge, so that no thin line of a row shows
  // beyond it.
  ui::Node(page, "TopFade", Place::TopRow(-kEdgeFade / 2 + 2, kEdgeFade))
      .Add<Image>(kInk)
      .SetGradient(kInk.WithAlpha(0));
  ui::Node(page, "BottomFade", Place::BottomRow(kEdgeFade / 2 - 2, kEdgeFade))
      .Add<Image>(kInk.WithAlpha(0))
      .SetGradient(kInk);
}

}  // namespace

CategorizedGameScreen::CategorizedGameScreen(ChallengeGameCategory category,
                                             const std::vector<const GameEntry*>& games) {
  if (games.empty()) {
    AddEmptyState(Object(), category);
    return;
  }
  GameObject& list = ui::Node(Object(), "List").Add<ScrollView>().Content();
  // The padding equals the height of the fades, which keeps the first and last rows clear of them
  // at either end of the scroll.
  list.Add<Column>(kRowGap).SetPadding({0, kEdgeFade}).SetFitContent();
  for (const GameEntry* game : games) {
    // The order may name a game twice, and the list shows it once. The check looks for a child
    // named after the type, so it holds only while the buttons' objects carry that name.
    if (list.Find(ToString(game->type))) continue;
    MainMenu_Button& button = MainMenu_Button::AddTo(list, *game);
    button.Clicked.Add(this, [this, type = game->type] { ButtonClicked.Raise(type); });
    // The new button is already among the children, hence the minus 1: the first row starts at 0,
    // the second at 70, the third at 140. All take the same time, so lower rows move faster.
    button.Object().SetLocalX(kRowLag * (list.Children().size() - 1));
    Tween::MoveLocalX(button.Object(), 0, kRowSlideTime).SetEase(Ease::OutQuad);
  }
  // Added after the list, so that the fades are drawn over the rows.
  AddEdgeFades(Object());
}

}  // namespace zv::menu
