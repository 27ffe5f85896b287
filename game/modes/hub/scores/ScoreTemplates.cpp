/*
 * Builds the objects that show scores: the best at the top, the live score, the two kinds of
 * result and the bar graph. What belongs to play hangs under `content` and the results under
 * `result`, mostly inactive until their component shows them. The places here and the movements in
 * LeaderboardGraph depend on each other, so change them together.
 */
#include "game/modes/hub/scores/ScoreTemplates.h"

#include "engine/core/Screen.h"
#include "game/kit/Effects.h"
#include "game/kit/Widgets.h"

namespace zv {
namespace {

constexpr float kWidth = Screen::kWidth - 2 * theme::kMargin;
constexpr float kHeadingText = 64;
constexpr float kBestText = 60;
/// How much of the background shows through a caption.
constexpr float kCaptionFade = 0.22f;

// The rows of a result, from its middle.
constexpr float kEmblemRow = 340;
constexpr float kHeadingRow = 165;
constexpr float kFootRow = -175;
// A new best leaves the live score on show above it, so its trophy is smaller and lower than the emblem.
constexpr float kTrophyRow = 285;
constexpr float kTrophySize = 150;
// Raised above a continue offer, the result has no room under the live score: the trophy leads the heading instead.
constexpr Vec2 kTrophyBesideHeading{-250, kHeadingRow + 4};
constexpr float kTrophyBesideHeadingSize = 96;

constexpr int kColumnCount = 7;
constexpr float kColumnPitch = 142;

GameObject& HiddenNode(GameObject& parent, std::string name, const Place& place) {
  GameObject& node = ui::Node(parent, std::move(name), place);
  node.SetActive(false);
  return node;
}

Text& Line(GameObject& panel, std::string name, float y, std::string text, float size, Color color) {
  // The box is 1.3 times as high as the text, 83.2 for a heading of 64. Without wrapping, a long
  // score stays on its one line.
  return kit::Label(panel, std::move(name), Place::Center({0, y}, {kWidth, 1.3f * size}), std::move(text), size, color)
      .SetWrap(false);
}

Text& BigScore(GameObject& panel) { return Line(panel, "Score", 0, "", theme::kBigScoreText, kChalk); }

LeaderboardGraph::Column BuildColumn(GameObject& chart, int index) {
  // Centres the row on the chart: seven columns with a pitch of 142 run from -426 to 426.
  const float x = (index - (kColumnCount - 1) / 2.0f) * kColumnPitch;
  // The pivot at the foot makes a bar grow upwards when LeaderboardGraph sets its height, which
  // starts at 0. The width of 120 leaves a gap of 22 to the next bar.
  const Place foot = Place::Center({x, 0}, {kColumnPitch - 22, 0}).WithPivot({0.5f, 0});
  return {kit::Card(chart, "Bar", foot, kSky).SetRadius(12),
          kit::Label(chart, "Value", Place::Center({x, -36}, {kColumnPitch - 6, 52}), "", 36, kMuted).SetWrap(false)};
}

}  // namespace

HighScore_Controller& BuildHighScore(GameObject& content, Color background) {
  const Color ink = InkOn(background);
  GameObject& label = HiddenNode(content, "HighScore", Place::Top({0, -theme::kCornerInset}, {460, 130}));
  Text& score = kit::Label(label, "Score", Place::BottomRow(40, 80), "", kBestText, ink).SetWrap(false);
  kit::Label(label, "Caption", Place::TopRow(-24, 50), "BEST", 36, Lerp(ink, background, kCaptionFade));
  return label.Add<HighScore_Controller>(score);
}

General_YourScorePanel& BuildYourScore(GameObject& content, GameObject& result, const GameEntry& entry) {
  Text& live = kit::Label(content, "LiveScore", Place::Top({0, -theme::kScoreLine}, {kWidth, 220}), "",
                          theme::kScoreText, InkOn(entry.background));
  // Digits of equal width keep the text from shaking as the score runs.
  live.SetFixedDigits().SetWrap(false).Object().SetActive(false);

  GameObject& panel = HiddenNode(result, "YourScore", Place::Fill());
  Text& score = BigScore(panel);
  const Color accent = ColorOf(entry.category);
  // The frame is 16 larger than the icon on top of it, which leaves a border of 8 on each side.
  kit::Card(panel, "Frame", Place::Center({0, kEmblemRow + 10}, Vec2(216)), kRaised);
  kit::IconTile(panel, "Icon", Place::Center({0, kEmblemRow + 10}, Vec2(200)), entry.icon);
  Line(panel, "Heading", kHeadingRow, "YOUR SCORE", kHeadingText, accent);
  // The component sits on `content` and not on the panel, because it also runs the live score
  // while the panel is hidden.
  return content.Add<General_YourScorePanel>(General_YourScorePanel::Parts{live, panel, score});
}

General_HighscoreEndingPanel& BuildNewBest(GameObject& result, ParticleSystem& confetti, bool isAboveOffer) {
  GameObject& panel = HiddenNode(result, "NewBest", Place::Fill());
  Text& score = BigScore(panel);
  const Place trophyPlace = isAboveOffer ? Place::Center(kTrophyBesideHeading, Vec2(kTrophyBesideHeadingSize))
                                         : Place::Center({0, kTrophyRow}, Vec2(kTrophySize));
  // The trophy is handed over apart from the panel, since it pops in later and with an ease of its
  // own.
  Icon& trophy = kit::Symbol(panel, "Trophy", trophyPlace, "emoji_events", kAmber);
  Line(panel, "Heading", kHeadingRow, "NEW BEST", kHeadingText, kAmber);
  Text& reference = Line(panel, "Reference", kFootRow, "", theme::kBodyText, kMuted);
  return panel.Add<General_HighscoreEndingPanel>(
      General_HighscoreEndingPanel::Parts{trophy.Object(), score, reference, confetti});
}

LeaderboardGraph& BuildLeaderboardGraph(GameObject& result, const General_LeaderboardBehaviour& table) {
  // The confetti is a sibling of the graph, high above it, and not a part of it. HideLeaderboard()
  // destroys both, as they are children of the same object.
  ParticleSystem& confetti = kit::Confetti(ui::Node(result, "Sky", Place::Center({0, 800}, {0, 0})));
  GameObject& graph = HiddenNode(result, "Graph", Place::Fill());
  Line(graph, "Heading", 430, "NEW BEST", kHeadingText, kAmber);

  // This panel is 470 wide and slides up to 245 to either side, so it reaches 480 from the middle.
  // A wider one needs a shorter slide to stay within that.
  GameObject& yours = HiddenNode(graph, "YourPlace", Place::Center({0, 275}, {470, 200}));
  yours.Add<Image>(kRaised).SetRadius(theme::kCardRadius);
  Text& score = kit::Label(yours, "Score", Place::TopRow(-70, 110, 20), "", theme::kTitleText).SetFixedDigits();
  Text& top = kit::Label(yours, "Top", Place::BottomRow(48, 60), "", theme::kSmallText, kAmber).SetFixedDigits();

  // The chart's origin is the line on which the bars stand. The highest bar, 200, puts the marker
  // at 160 and the top of its trophy at 160 + 105 + 45 = 310. That is 165 above the middle of the
  // result, just under the player's panel, whose lower edge is at 175.
  GameObject& chart = ui::Node(graph, "Chart", Place::Center({0, -145}, {0, 0}));
  std::vector<LeaderboardGraph::Column> columns;
  // The order matters: LeaderboardGraph takes the index of a column as its rank, from the worst on
  // the left to the best on the right.
  for (int i = 0; i < kColumnCount; ++i) columns.push_back(BuildColumn(chart, i));
  GameObject& marker = HiddenNode(chart, "Marker", Place::Center({0, 0}));
  kit::Symbol(marker, "Trophy", Place::Center({0, 105}, Vec2(90)), "emoji_events", kAmber);

  return graph.Add<LeaderboardGraph>(table,
                                     LeaderboardGraph::Parts{std::move(columns), yours, score, top, marker, confetti});
}

}  // namespace zv
