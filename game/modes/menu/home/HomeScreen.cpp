/*
 * Builds the home screen in code and reports presses as events, leaving the response to its
 * listeners. The constructor makes the fixed parts and an empty, hidden row for the modes. The
 * optional mode keys are added to that row afterwards, and Enter comes last, since it animates the
 * keys it finds.
 */
#include "game/modes/menu/home/HomeScreen.h"

#include <array>
#include <chrono>

#include "engine/core/Time.h"
#include "engine/ui/Layouts.h"
#include "game/framework/config/GameConfig.h"
#include "game/kit/Logo.h"
#include "game/kit/Motion.h"
#include "game/modes/menu/home/JokerButtonMainMenu.h"

namespace zv::menu {
namespace {

constexpr float kTopRowHeight = 250;  ///< The corner keys, and the level below them.
constexpr float kBottomMargin = 48;
// With two rows of categories the weights add up to 2.62, so the logo gets about 24 percent of the
// spare height.
constexpr float kLogoWeight = 0.62f;  ///< Its share of the spare height; a row of categories has 1.
constexpr float kModeRowHeight = 190;
constexpr float kPlayHeight = 210;
constexpr float kPlayText = 96;
// Seconds between one key's start and the next: the fourth key starts after 0.09.
constexpr float kEntryStagger = 0.03f;
/// The month on the calendar leaf: the red of a wall calendar, dark enough to read on chalk.
constexpr Color kCalendarRed = Color::Hex(0xC2372E);

/// The content's height on a 9:16 screen, and how much of any further height stays free above and below the column.
constexpr float kShortestContent = 1920 - theme::kBannerHeight;
constexpr float kSpareAbove = 0.22f;
constexpr float kSpareBelow = 0.16f;

// The anchors take a share of the whole height, and the insets take back that share of the
// shortest height, so only the excess counts. At the shortest height the column leaves 48 below
// and 250 above. With 200 more it leaves 32 more below and 44 more above, and gains the other 124
// itself.
Place ColumnPlace() {
  return Place::Between({0, kSpareBelow}, {1, 1 - kSpareAbove},
                        {theme::kMargin, kBottomMargin - kSpareBelow * kShortestContent, theme::kMargin,
                         kTopRowHeight - kSpareAbove * kShortestContent});
}

// The height stays 0 for the category rows, which are made Flexible and get theirs from the
// column.
GameObject& AddRow(GameObject& column, std::string name, float height = 0) {
  return ui::Node(column, std::move(name), Place::Center({0, height})).Add<Row>(theme::kGap).SetStretch().Object();
}

Key& AddTile(GameObject& row, std::string name, Color color) {
  Key& key = ui::AddKey(row, std::move(name), Place::Center({0, 0}), color).SetRadius(theme::kCardRadius);
  // The tiles of a row carry equal weight, so two share its width in halves and a single one fills
  // it.
  key.Object().Add<Flexible>();
  return key;
}

}  // namespace

HomeScreen::HomeScreen() : _column(ui::Node(Object(), "Home", ColumnPlace())) {
  if (GameConfig::HintButtonOn()) JokerButtonMainMenu::AddTo(Object(), kit::CornerPlace(kit::Corner::TopLeft));
  kit::IconKey(Object(), "TrophyButton", kit::CornerPlace(kit::Corner::TopRight, 1), "emoji_events", kAmber)
      .Clicked.Add(this, [this] { TrophyClicked.Raise(); });

  _column.Add<Column>(theme::kGap).SetStretch();
  GameObject& masthead = ui::Node(_column, "Masthead", Place::Center({0, 0})).Add<Flexible>(kLogoWeight).Object();
  kit::Logo(masthead, Place::Center({-12, 8}, kit::kLogoSize));

  // Takes the categories in pairs, one row for each pair. Their number has to be even, or the
  // second key would read past the end of the array.
  for (size_t first = 0; first < kChallengeGameCategories.size(); first += 2) {
    GameObject& row = AddRow(_column, "Categories").Add<Flexible>().Object();
    AddCategoryKey(row, kChallengeGameCategories[first]);
    AddCategoryKey(row, kChallengeGameCategories[first + 1]);
  }

  // Created here to keep its place between the categories and Play, although its keys come later,
  // if at all.
  _modes = &AddRow(_column, "Modes", kModeRowHeight);
  _modes->SetActive(false);

  ui::AddKey(_column, "PlayButton", Place::Center({960, kPlayHeight}), kChalk)
      .SetIcon("play_arrow", 130)
      .SetLabel("Play", kPlayText)
      .Clicked.Add(this, [this] { PlayClicked.Raise(); });
}

void HomeScreen::AddCategoryKey(GameObject& row, ChallengeGameCategory category) {
  // This one name serves as the object's name, the visible label and, through ArtOf, the picture's
  // path. Changing the text of a category therefore also calls for a picture of the new name.
  const std::string name(ToString(category));
  Key& key = AddTile(row, name, ColorOf(category));
  // Picture and label are placed in fractions of the face, because the tile's height varies with
  // the screen. The label ends at 0.35 and the picture starts at 0.37, so they never overlap.
  kit::Picture(key.Face(), "Art", Place::Between({0.17f, 0.37f}, {0.83f, 0.88f}), ArtOf(category), kInk);
  kit::Label(key.Face(), "Label", Place::Between({0, 0.08f}, {1, 0.35f}), name, theme::kButtonText, kInk);
  key.Clicked.Add(this, [this, category] { CategoryClicked.Raise(category); });
}

Key& HomeScreen::AddModeKey(std::string name) {
  // The first mode key brings the row into the layout, and the categories and the logo give up the
  // height for it.
  _modes->SetActive(true);
  return AddTile(*_modes, std::move(name), kRaised);
}

Key& HomeScreen::AddDailyKey() {
  static constexpr std::array<const char*, 12> kMonths = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                          "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
  // Cuts the local time down to its day. The date is read once, as the key is built, and the leaf
  // does not change while the menu stays open.
  const std::chrono::year_month_day today(std::chrono::floor<std::chrono::days>(Time::LocalNow()));
  Key& key = AddModeKey("DailyButton");
  GameObject& leaf =
      kit::Card(key.Face(), "Calendar", Place::Center({-122, 0}, {104, 112}), kChalk).SetRadius(20).Object();
  // Months count from 1 and the array from 0: March is 3 and reads entry 2, "MAR".
  kit::Label(leaf, "Month", Place::TopRow(-22, 36), kMonths[static_cast<unsigned>(today.month()) - 1], 36, kCalendarRed)
      .SetWrap(false);
  kit::Label(leaf, "Day", Place::BottomRow(36, 64), std::to_string(static_cast<unsigned>(today.day())), 60, kInk)
      .SetWrap(false);
  kit::Label(key.Face(), "Label", Place::Center({68, 0}, {240, 100}), "Daily", 60);
  return key;
}

Key& HomeScreen::AddVersusKey() {
  Key& key = AddModeKey("VersusButton");
  kit::Label(key.Face(), "Sign", Place::Center({-122, 0}, {120, 100}), "VS", 76, kSky);
  kit::Label(key.Face(), "Label", Place::Center({68, 0}, {240, 100}), "Versus", 60);
  return key;
}

void HomeScreen::Enter() {
  int index = 0;
  // Searches the column alone, so the corner keys take no part and use up no delay.
  for (Key* key : _column.GetAllInChildren<Key>()) kit::PopIn(key->Object()).SetDelay(kEntryStagger * index++);
}

std::string ArtOf(ChallengeGameCategory category) { return "menu/" + std::string(ToString(category)); }

}  // namespace zv::menu
