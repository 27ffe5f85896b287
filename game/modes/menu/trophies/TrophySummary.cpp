/*
 * Lays out the trophy page: a grid of six cards, two to a row, with a share key below. AddTrophy
 * draws each card from a rank of 0 to 3, which picks the caption, the cup's colour and the number
 * of lit dots. The ranks are worked out while the page is built.
 */
#include "game/modes/menu/trophies/TrophySummary.h"

#include "engine/ui/Layouts.h"
#include "game/framework/data/GameDataManager.h"
#include "game/kit/Motion.h"
#include "game/kit/Widgets.h"
#include "game/modes/menu/trophies/TrophyRules.h"
#include "game/screens/ShareTrophy.h"

namespace zv::menu {
namespace {

constexpr Vec2 kCardSize{462, 410};
constexpr float kCardGap = 36;
constexpr float kGridHeight = 3 * kCardSize.y + 2 * kCardGap;
constexpr float kGridY = 100;
constexpr Vec2 kShareSize{520, 150};
constexpr float kCupSize = 190;
constexpr float kPipSize = 20;
constexpr float kRevealDelay = 0.2f;
constexpr float kRevealStagger = 0.06f;

/// What the player is called at each rank.
using Captions = std::array<const char*, kTrophyCount>;
/// In the order of kChallengeGameCategories.
constexpr Captions kCategoryCaptions[] = {{"Doodler", "Sketcher", "Artist", "Old Master"},
                                          {"Daydreamer", "Thinker", "Scholar", "Genius"},
                                          {"Rookie", "Steady Hand", "Sharpshooter", "Eagle Eye"},
                                          {"Sleepyhead", "Wide Awake", "Quick Draw", "Lightning"}};
constexpr Captions kDailyCaptions = {"Visitor", "Regular", "Devotee", "Unstoppable"};
constexpr Captions kVersusCaptions = {"Challenger", "Contender", "Champion", "Legend"};

/// One dot for each rank, lit up to the player's.
void AddPips(GameObject& card, int rank) {
  GameObject& row = ui::Node(card, "Ranks", Place::BottomRow(36, kPipSize)).Add<Row>(14).Object();
  for (int pip = 0; pip < kTrophyCount; ++pip) {
    // Rank 0 still lights the first dot, since a player without any win already holds the first
    // rank.
    kit::Card(row, "Pip", Place::Center(Vec2(kPipSize)), pip <= rank ? kTrophyColors[pip] : kInk).SetCircle();
  }
}

void AddTrophy(GameObject& grid, std::string_view title, Color color, const Captions& captions, int rank) {
  // Counted before the card is added, so the first cup pops in after 0.2 seconds and the sixth
  // after 0.2 + 5 * 0.06 = 0.5.
  const float delay = kRevealDelay + kRevealStagger * grid.Children().size();
  GameObject& card = kit::Card(grid, std::string(title) + "Trophy", Place::Center(kCardSize)).Object();
  kit::Label(card, "Title", Place::TopRow(-50, 60), std::string(title), 46, color);
  GameObject& cup =
      kit::Picture(card, "Cup", Place::Center({0, 22}, Vec2(kCupSize)), "menu/cup", kTrophyColors[rank]).Object();
  kit::Label(card, "Caption", Place::BottomRow(92, 72, 20), captions[rank], 56);
  AddPips(card, rank);
  kit::PopIn(cup, 0.35f).SetDelay(delay);
}

}  // namespace

void BuildTrophySummary(GameObject& page, const MenuOrder& order) {
  // The frame lies so that the shared picture has the card in the middle of the page.
  GameObject& frame = ui::Node(page, "Frame", Place::MiddleRow(-ShareTrophy::kPictureY, kGridHeight, theme::kMargin));
  // The frame's shift by -kPictureY is undone here, so on the page the grid's middle ends up
  // kGridY, or 100, above the centre.
  GameObject& grid = ui::Node(frame, "ScoreCard", Place::MiddleRow(kGridY + ShareTrophy::kPictureY, kGridHeight));
  grid.Add<Grid>(2, kCardSize, Vec2(kCardGap));
  for (size_t index = 0; index < kChallengeGameCategories.size(); ++index) {
    // The index ties a category to its captions, so a new category needs its captions at the same
    // position, and a further row in kGridHeight, which counts on three.
    const ChallengeGameCategory category = kChallengeGameCategories[index];
    AddTrophy(grid, ToString(category), ColorOf(category), kCategoryCaptions[index], CategoryRank(order, category));
  }
  const GameDataClass& data = GameDataManager::GameData();
  AddTrophy(grid, "Daily", kMuted, kDailyCaptions, DailyRank(data.DailyCollectedCount()));
  AddTrophy(grid, "Versus", kSky, kVersusCaptions, VersusRank(data.GetVsModeWinCount()));

  // The grid is 3 * 410 + 2 * 36 = 1302 high and ends at 100 - 651 = -551. The key's middle comes
  // to -662 and its top to -587, one card gap below.
  const float shareY = kGridY - (kGridHeight + kShareSize.y) / 2 - kCardGap;
  Key& share = ui::AddKey(page, "ShareButton", Place::Center({0, shareY}, kShareSize), kChalk);
  share.SetIcon("share").SetLabel("Share", theme::kButtonText);
  share.Clicked.Add(&page.Add<ShareTrophy>(grid, share), &ShareTrophy::Share);
}

}  // namespace zv::menu
