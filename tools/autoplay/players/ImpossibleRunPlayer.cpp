#include "game/kit/TapToStart.h"
#include "game/minigames/impossible_run/ImpossibleRun_GamePlay.h"
#include "game/minigames/impossible_run/Runner.h"
#include "game/minigames/impossible_run/Track.h"
#include "tools/autoplay/Player.h"

namespace zv::autoplay {
namespace {

using impossible_run::ImpossibleRun_GamePlay;
using impossible_run::ImpossibleRun_Man;

constexpr float kFrame = Harness::kFrameSeconds;
constexpr Vec2 kThumb{540, 700};
/// A careful player's slip, in seconds.
constexpr float kTimingError = 0.045f;

/// How far ahead of the hurdle's middle the runner's middle is best to be when the jump begins: it then passes over
/// the bar at the top of the jump.
float TakeOff(const ImpossibleRun_Man& runner) { return runner.RunSpeed() * runner.JumpTime(); }

/// Sets off, then watches the next hurdle come and jumps so as to pass it at the top, judging the speed and the
/// rhythm of the jump as they were a moment ago.
void Run(Player& player) {
  const Ref<ImpossibleRun_GamePlay> rules = player.Find<ImpossibleRun_GamePlay>();  // The run may be left meanwhile.
  const Ref<ImpossibleRun_Man> runner = player.Find<ImpossibleRun_Man>();
  player.React();
  player.Hands().Tap(kThumb);
  std::optional<float> tapIn;
  const GameObject* planned = nullptr;
  while (player.IsPlaying() && rules && runner && !runner->HasEnded()) {
    const float x = runner->Distance();
    const GameObject* next = nullptr;
    for (const GameObject* hurdle : rules->Hurdles()) {
      if (hurdle->LocalPosition().x > x) {
        next = hurdle;
        break;
      }
    }
    if (tapIn && (*tapIn -= kFrame) <= 0) {
      player.Hands().Down(kThumb);
      player.Hands().Up();
      tapIn.reset();
    } else if (!tapIn && next && next != planned && !runner->IsJumping() && runner->RunSpeed() > 0) {
      // Once the hurdle is a reaction time and a little more away, the moment to jump is planned.
      const float lead = player.GetSkill().reactionTime;
      const float wait = (next->LocalPosition().x - x - TakeOff(*runner)) / runner->RunSpeed();
      if (wait < lead + 0.1f) {
        tapIn = std::max(wait + player.Error(kTimingError), 0.0f);
        planned = next;
      }
    }
    player.Hands().Step();
  }
  player.Hands().Step();
}

const Strategy kStrategy(MiniGameTypes::ImpossibleRun, Run);

}  // namespace
}  // namespace zv::autoplay
