/*
 * Plays the timed show that leads from Play to the chosen game. The constructor only lays out the
 * scene; QuickPlaySequenceStarter then schedules everything, with delays that count from that
 * call. The outcome is settled beforehand, so both versions end in Land with the chosen game, and
 * Finished is raised by a timer of its own.
 */
#include "game/modes/menu/reel/QuickPlayTransitionPanel_Controller.h"

#include "game/framework/feedback/SoundManager.h"
#include "game/kit/Motion.h"

namespace zv::menu {
namespace {

// Seconds from the press of Play.
constexpr float kFlickerStart = 0.25f;
constexpr float kSpinStart = 1;
constexpr float kSoundStart = 1.45f;
// The reel stops at 1 + 4 = 5 seconds, which leaves half a second to show the result.
constexpr float kLoadTime = 5.5f;

constexpr float kSpinTime = 4;
constexpr float kFlickerTime = 4;
constexpr float kFlickerInterval = 0.5f;
constexpr float kSoundPitch = 0.6f;

/// Heights are from the middle of the panel, or of the window for the reel.
struct Version {
  float headlineY;
  float cabinetY;
  float windowHeight;
  float reelY;
  Reel::Settings reel;
};

constexpr Version kFirstVersion{
    480, -30, 470, 50, {.steps = 71, .changesGames = true, .iconScale = 0.85f, .look = {240, {272, 120}, 46}}};
// With changesGames off the four icons keep their games, and the one that arrives at step 66
// carries the chosen game from the start. The look gives no name size, so only the main icon shows
// a name.
constexpr Version kSecondVersion{
    680, -490, 250, 0, {.steps = 66, .changesGames = false, .iconScale = 0.65f, .look = {280}}};
constexpr QuickPlayGameIcon_Controller::Look kMainIconLook{500, {860, 150}, theme::kTitleText};
constexpr float kMainIconY = 240;
constexpr float kMainIconFinalScale = 1.1f;

const Version& VersionOf(bool isSecond) { return isSecond ? kSecondVersion : kFirstVersion; }

}  // namespace

QuickPlayTransitionPanel_Controller::QuickPlayTransitionPanel_Controller(const GameEntry& chosen, bool isSecondVersion)
    : _chosen(chosen),
      _headline(kit::Label(Object(), "Headline", Place::MiddleRow(VersionOf(isSecondVersion).headlineY, 130),
                           "Your next game…", theme::kTitleText)),
      _cabinet(
          Cabinet::AddTo(Object(), {0, VersionOf(isSecondVersion).cabinetY}, VersionOf(isSecondVersion).windowHeight)),
      _reel(ui::Node(_cabinet.Window(), "Reel", Place::Center({0, VersionOf(isSecondVersion).reelY}, {0, 0}))
                .Add<Reel>(VersionOf(isSecondVersion).reel, chosen)) {
  // The pointer stays null in the first version, which is how QuickPlaySequenceStarter tells the
  // two apart.
  if (!isSecondVersion) return;
  _mainIconSecondVariation = &ui::Node(Object(), "MainIcon", Place::Center({0, kMainIconY}, {0, 0}))
                                  .Add<QuickPlayGameIcon_Controller>(kMainIconLook);
  _mainIconSecondVariation->ShowRandomGame();
}

void QuickPlayTransitionPanel_Controller::QuickPlaySequenceStarter() {
  kit::PopIn(_cabinet.Object(), 0.45f).SetDelay(0.15f);
  Tween::DelayedCall(Object(), kSoundStart,
                     [] { SoundManager::PlayOneShot(SoundTypes::OpponentSearchSound, {.pitch = kSoundPitch}); });

  const Tween spin = Tween::Value(Object(), 0, 1, kSpinTime, [this](float progress) { _reel.SetProgress(progress); });
  spin.SetDelay(kSpinStart).SetEase(Ease::InOutCubic);
  spin.OnComplete([this] { _reel.DimNeighbours(); });
  if (_mainIconSecondVariation) {
    FlickerMainIcon();
  } else {
    // The centre icon is looked up when the spin ends, since each step brings another of the four
    // to the middle.
    spin.OnComplete([this] { Land(_reel.CenterIcon(), 1); });
  }
  Tween::DelayedCall(Object(), kLoadTime, [this] { Finished.Raise(_chosen.type); });
}

void QuickPlayTransitionPanel_Controller::FlickerMainIcon() {
  const auto flicker = [this](float seconds) {
    // Lets one change through for each half second begun: just after 0, 0.5 and so on up to 3.5,
    // eight in all. At 4 the counter is 8 and the test holds back a ninth.
    if (seconds <= _mainIconChangeCounter * kFlickerInterval) return;
    ++_mainIconChangeCounter;
    _mainIconSecondVariation->ShowRandomGame();
    _mainIconSecondVariation->ScaleMinimalFinal();
  };
  // The main icon lands at 0.25 + 4 = 4.25 seconds, so the celebration starts while the small reel
  // still rolls out until 5.
  Tween::Value(Object(), 0, kFlickerTime, kFlickerTime, flicker).SetDelay(kFlickerStart).OnComplete([this] {
    _mainIconSecondVariation->UpdateInformation(_chosen);
    Land(*_mainIconSecondVariation, kMainIconFinalScale);
  });
}

void QuickPlayTransitionPanel_Controller::Land(QuickPlayGameIcon_Controller& icon, float scale) {
  icon.ScaleFinal(scale);
  _cabinet.Celebrate();
  kit::PopIn(_headline.SetText("Let's play!").SetColor(kMint).Object());
}

}  // namespace zv::menu
