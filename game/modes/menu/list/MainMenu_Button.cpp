/*
 * Builds one row of the game list. AddTo makes the node and adds the component, whose constructor
 * does the rest: the icon tile on the left, then one or two lines of details to its right. Scores,
 * locks and trophy progress are read during that construction, so a row has to be built anew to
 * show later changes.
 */
#include "game/modes/menu/list/MainMenu_Button.h"

#include "engine/core/TextFormat.h"
#include "engine/ui/Layouts.h"
#include "game/framework/catalogue/Catalogue.h"
#include "game/framework/config/GameConfig.h"
#include "game/framework/data/GameDataManager.h"
#include "game/kit/Motion.h"
#include "game/kit/Widgets.h"
#include "game/modes/menu/trophies/TrophyRules.h"

namespace zv::menu {
namespace {

constexpr Vec2 kRowSize{960, 290};
constexpr float kPadding = 30;
constexpr float kTileSize = 218;
constexpr float kDetailsLeft = kPadding + kTileSize + 36;
constexpr float kLineHeight = 84;
constexpr float kLineOffset = 52;  ///< Of the two lines, from the middle of the row.
constexpr float kNameText = 62;
constexpr float kCupSize = 72;
constexpr float kBarHeight = 28;
constexpr float kFillSpeed = 0.5f;  ///< Bars a second.
constexpr float kLockedOpacity = 0.35f;
constexpr Color kNoTrophyColor = Color::Hex(0x5A6499);

// The line runs from kDetailsLeft (30 + 218 + 36 = 284) to 38 short of the row's right edge. Its
// middle lies `y` above the row's: with y = 52 it reaches from 10 to 94 above the middle, which
// keeps its height at 84.
GameObject& AddLine(GameObject& face, std::string name, float y) {
  const Place place =
      Place::Between({0, 0.5f}, {1, 0.5f}, {kDetailsLeft, y - kLineHeight / 2, 38, -y - kLineHeight / 2});
  return ui::Node(face, std::move(name), place).Add<Row>(18).Object();
}

void AddIcon(GameObject& face, const GameEntry& game) {
  Image& art = kit::IconTile(face, "Icon", Place::Left({kPadding + kTileSize / 2, 0}, Vec2(kTileSize)), game.icon);
  if (!GameDataManager::GameData().IsLockedGame(game.type)) return;
  GameObject& tile = *art.Object().Parent();
  // Only the picture is faded. The lock and the badge are added to its parent, the tile, so they
  // keep their full strength.
  art.Object().SetOpacity(kLockedOpacity);
  kit::Symbol(tile, "Lock", Place::Center(Vec2(96)), "lock");
  kit::Symbol(kit::Badge(tile, kMint, 72), "RewardedIcon", Place::Fill(12), "videocam", kInk);
}

// Where lower is better, the 0 of a game never played would read as a perfect result, so it shows none, as the best
// label of a game does.
std::string BestText(MiniGameTypes game) {
  const GameDataClass& data = GameDataManager::GameData();
  const ScoreTable& table = Catalogue::ScoreTableOf(game);
  const bool isHigherBetter = static_cast<int>(table.minScoreOnTable) < static_cast<int>(table.maxScoreOnTable);
  if (!isHigherBetter && !data.GetHighScoreSavedEver(game)) return "-";
  return FormatText(data.GetScoreFormat(game), data.GetHighScore(game));
}

void AddHeadline(GameObject& line, const GameEntry& game) {
  Text& name = kit::Label(line, "Name", Place::Center({0, kLineHeight}), game.name, kNameText);
  name.SetAlign(Align::Left).SetWrap(false).Object().Add<Flexible>();
  kit::Label(line, "HighScore", Place::Center({0, 0}), BestText(game.type), theme::kBodyText, kMuted)
      .SetFitContent(true, true);
}

void AddBestScoreTrophy(GameObject& line, const GameEntry& game) {
  const TrophyProgress progress = TrophyProgress::Of(game.type);
  // Index of the cup to win next, held at the last one when all four are won. With 2 points the
  // left cup is silver (index 1) and the right one gold (index 2); with 4 they are gold and
  // diamond beside a full bar.
  const int next = std::min(progress.points, kTrophyCount - 1);
  const Place cup = Place::Center(Vec2(kCupSize));

  kit::Symbol(line, "LeftBadge", cup, "emoji_events", next == 0 ? kNoTrophyColor : kTrophyColors[next - 1]);
  Image& bar = kit::ProgressBar(line, "Progress", Place::Center({0, kBarHeight}), ColorOf(game.category));
  bar.Object().Parent()->Add<Flexible>();
  Icon& goal = kit::Symbol(line, "RightBadge", cup, "emoji_events", kTrophyColors[next]);

  if (progress.points == kTrophyCount) kit::Breathe(goal.Object(), 1.2f);
  // The time grows with the distance: a bar that ends half full takes 1 second, a full one 2.
  Tween::Value(bar.Object(), 0, progress.fill, progress.fill / kFillSpeed, [&bar](float fill) {
    bar.SetFillAmount(fill);
  }).SetEase(Ease::OutCubic);
}

}  // namespace

MainMenu_Button& MainMenu_Button::AddTo(GameObject& list, const GameEntry& game) {
  return ui::Node(list, std::string(ToString(game.type)), Place::Center(kRowSize)).Add<MainMenu_Button>(game);
}

MainMenu_Button::MainMenu_Button(const GameEntry& game) {
  SetRadius(theme::kCardRadius);
  AddIcon(Face(), game);
  const bool showsTrophies = GameConfig::UseTrophyOnCategories();
  // Without the trophy line the headline moves to the middle of the row.
  AddHeadline(AddLine(Face(), "Headline", showsTrophies ? kLineOffset : 0), game);
  if (showsTrophies) AddBestScoreTrophy(AddLine(Face(), "BestScoreTrophy", -kLineOffset), game);
  Clicked.Add(this, [this] { kit::Pulse(Object(), 1.04f, theme::kQuick); });
}

}  // namespace zv::menu
