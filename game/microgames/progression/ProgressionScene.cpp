/*
 * Builds the progression bar and the pieces it makes on demand. Build lays out the card, the track
 * and the components, and hands AddPoint, AddEndPoint and AddAchievement over as factories, so
 * that points are created once the length of a cycle is known. Each piece gets an animator and an
 * event relay on its own object, and its Open clip ends with the event "Closed", by which its
 * component learns that the animation is over.
 */
#include "game/microgames/progression/ProgressionScene.h"

#include "engine/render/effects/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "game/framework/feedback/SoundManager.h"
#include "game/kit/Effects.h"
#include "game/kit/Widgets.h"
#include "game/microgames/progression/ProgressionSystemMicroGame.h"

namespace zv::progression {
namespace {

/// Left of the joker key and its hint bubble, in the row that games leave to the hub.
constexpr Vec2 kBarSize{420, 112};
// The x is the bar's middle: 30 + 420 / 2 = 240 leaves 30 free on its left.
constexpr Vec2 kBarAt{30 + kBarSize.x / 2, theme::kCornerInset};
constexpr float kInset = 26;
constexpr float kPointSize = 44;
constexpr float kEndPointSize = 96;
constexpr float kOpenTime = 0.45f;
constexpr float kBadgeSize = 340;
constexpr float kShowTime = 1.9f;
// The opacity of the end point's badge until the cycle is completed.
constexpr float kUnearned = 0.4f;

/// The badges in the order in which they are earned.
const std::vector<std::string> kBadges = {"progression/badge_bronze", "progression/badge_silver",
                                          "progression/badge_gold"};

/// "StartOpened" shows the point filled; "Open" fills it, and ends with the event "Closed".
Animator& AnimateFill(GameObject& point, GameObject& fill, const std::function<void()>& onFilled, float seconds) {
  // Until one of the clips runs, the fill has no size and the point looks hollow.
  fill.SetLocalScale(0);
  auto& animator = point.Add<Animator>().Unscaled();
  animator.AddClip("StartOpened", 0.01f).Scale(fill, {{0, 1}});
  // The fixed keys at 0.1 and 0.12 s must come before the one at 0.6 of the length, so `seconds`
  // has to stay above 0.2. At 0.45 s the point swells to its largest at 0.27 s.
  animator.AddClip("Open", seconds)
      .Scale(point, {{0, 1}, {0.12f, 0.85f, Ease::OutQuad}, {seconds * 0.6f, 1.25f, Ease::OutQuad}, {seconds, 1}})
      .Scale(fill, {{0.1f, 0}, {seconds * 0.6f, 1, Ease::OutBack}})
      .CallAt(0.12f, onFilled)
      .EventAt(seconds, "Closed");
  return animator;
}

ProgressionSystemProgressionPoint& AddPoint(GameObject& bar) {
  GameObject& point = ui::Node(bar, "Point", Place::Center(Vec2(kPointSize)));
  ui::Node(point, "Hollow").Add<Image>(kInk).SetCircle();
  ui::Node(point, "Ring").Add<Image>(kMuted.WithAlpha(0.7f)).SetCircle().SetOutline(6);
  GameObject& fill = ui::Node(point, "Fill").Add<Image>(kMint).SetCircle().Object();
  kit::Symbol(fill, "Check", Place::Fill(6), "check", kInk);
  const auto filled = [] { SoundManager::PlayOneShot(SoundTypes::ColorBlind_Correct, {.volume = 0.8f}); };
  Animator& animator = AnimateFill(point, fill, filled, kOpenTime);
  auto& relay = point.Add<AnimEventTriggerDetector>();
  return point.Add<ProgressionSystemProgressionPoint>(animator, relay);
}

// Returned as the base type, so that the bar can keep the end point in one list with the ordinary
// points and treat them alike.
ProgressionSystemProgressionPoint& AddEndPoint(GameObject& bar) {
  GameObject& point = ui::Node(bar, "EndPoint", Place::Center(Vec2(kEndPointSize)));
  ui::Node(point, "Back").Add<Image>(kInk).SetCircle();
  ui::Node(point, "Ring").Add<Image>(kAmber.Darker(0.45f)).SetCircle().SetOutline(8);
  Image& badge = ui::Node(point, "Badge", Place::Fill(10)).Add<Image>();
  badge.Object().SetOpacity(kUnearned);
  GameObject& fill = ui::Node(point, "Fill").Add<Image>(kAmber).SetCircle().SetOutline(8).Object();
  // `badge` refers to the component on the node, not to a local object, so the callback may hold
  // it after this function returns.
  const auto filled = [&badge] {
    badge.Object().SetOpacity(1);
    SoundManager::PlayOneShot(SoundTypes::Score);
  };
  Animator& animator = AnimateFill(point, fill, filled, kOpenTime * 1.4f);
  // StartOpened does not call `filled`, so a point that is shown filled from the start needs the
  // badge's full opacity in the clip itself.
  animator.AddClip("StartOpened", 0.01f).Scale(fill, {{0, 1}}).Opacity(badge.Object(), {{0, 1}});
  auto& relay = point.Add<AnimEventTriggerDetector>();
  return point.Add<ProgressionSystemBarEndPoint>(animator, relay, badge);
}

/// Rays that turn behind the badge.
void AddRays(GameObject& show) {
  GameObject& rays = ui::Node(show, "Rays", Place::Center(Vec2(kBadgeSize * 1.9f)));
  ui::Node(rays, "Glow", Place::Center(Vec2(kBadgeSize * 1.2f)))
      .Add<Image>(kAmber.WithAlpha(0.35f))
      .SetCircle()
      .SetSoftness(90);
  // Twelve arms, 30 degrees apart, make the full circle. Each arm turns about its middle and
  // carries its beam near the top edge, which spreads the beams around the badge.
  for (int ray = 0; ray < 12; ++ray) {
    GameObject& arm = ui::Node(rays, "Ray" + std::to_string(ray));
    arm.SetLocalEuler({0, 0, 30.0f * static_cast<float>(ray)});
    ui::Node(arm, "Beam", Place::Top({0, -30}, {24, kBadgeSize * 0.45f})).Add<Image>(kAmber).SetCircle();
  }
}

/// The badge that a cycle has earned comes up large in the middle, with confetti, and shrinks away.
ProgressionSystemAchievement& AddAchievement(GameObject& ui) {
  GameObject& show = ui::Node(ui, "Achievement", Place::Center({0, 180}, Vec2(kBadgeSize)));
  AddRays(show);
  Image& badge = ui::Node(show, "Badge").Add<Image>();
  kit::Pill(show, "Title", Place::Bottom({0, -90}, {0, 96}), "New badge!", kAmber);
  // The confetti hangs on `ui` and not on `show`, so it does not shrink or fade with the badge.
  ParticleSystem& confetti = kit::Confetti(ui);
  GameObject& rays = *show.Find("Rays");
  auto& animator = show.Add<Animator>().Unscaled();
  // The badge is at full size from 0.4 to 1.45 s, shrinks to a quarter by 1.9 s and fades only in
  // the last 0.2 s. The rays turn throughout, at an even speed.
  animator.AddClip("Open", kShowTime)
      .Scale(show, {{0, 0}, {0.4f, 1, Ease::OutBack}, {kShowTime - 0.45f, 1}, {kShowTime, 0.25f, Ease::InQuad}})
      .Opacity(show, {{kShowTime - 0.2f, 1}, {kShowTime, 0}})
      .Turn(rays, {{0, 0}, {kShowTime, 70, Ease::Linear}})
      .CallAt(0.05f,
              [&confetti] {
                SoundManager::PlayOneShot(SoundTypes::Leaderboard);
                confetti.Play();
              })
      .EventAt(kShowTime, "Closed");
  auto& relay = show.Add<AnimEventTriggerDetector>();
  return show.Add<ProgressionSystemAchievement>(animator, relay, badge);
}

MicroGameManager& Build(GameObject& root) {
  GameObject& content = kit::ContentArea(ui::CanvasNode(root, "Canvas", theme::kBesidePlayOrder));
  GameObject& ui = ui::Node(content, "ProgressionUI");
  Image& card = kit::Card(ui, "ProgressionBar", Place::BottomLeft(kBarAt, kBarSize), kBoard.WithAlpha(0.9f));
  card.SetCircle();
  // The insets leave 420 - 2 * 26 = 368 for the points. Four ordinary points fit there at full
  // size; five stand 51.5 apart, and ProgressionSystemBar::Spread shrinks them to about 0.9.
  GameObject& points = ui::Node(card.Object(), "Points", Place::Fill({kInset, 0, kInset, 0}));
  // The track runs from the middle of the first full-size point to the middle of the end point,
  // and is 12 thick. It is added before the bar makes its points, so they lie over it.
  ui::Node(points, "Track", Place::Fill({kPointSize / 2, kBarSize.y / 2 - 6, kEndPointSize / 2, kBarSize.y / 2 - 6}))
      .Add<Image>(kInk)
      .SetCircle();
  auto& bar = points.Add<ProgressionSystemBar>(AddPoint, AddEndPoint);
  auto& progressionUI = ui.Add<ProgressionSystemUI>(AddAchievement, bar);
  return root.Add<ProgressionSystemMicroGame>(progressionUI, kBadges);
}

}  // namespace

MicroGameTemplate ProgressionScene() { return {"ProgressionSystem", Build}; }

}  // namespace zv::progression
