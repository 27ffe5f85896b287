/*
 * Keeps the texts and reference scores of the games in one constant table and finds a game's row
 * by its number. The rows live as long as the program, so the pointers handed out, and the texts
 * in them, need no owner and never expire. GameConfig draws the game descriptions from here. Since
 * the search compares each row's game, the order of the rows carries no meaning and a new one may
 * go anywhere.
 */
#include "game/framework/config/GameFacts.h"

namespace zv {
namespace {

using enum MiniGameTypes;

// The columns follow the fields of GameFacts: game, description, score format, reference score,
// share text. In a score format the digits after the point set the precision, so 96.44 under
// "{0:0.0}%" reads 96.4%, and the unit is part of the format. In a share text {1} marks the score.
// DrawCircle writes its own percent sign after it while FindCenter has a bare {1}, so the text put
// in has to suit the row. MainMenu and ChallengeModeDrawACircle have empty formats and a reference
// score of 0.
constexpr GameFacts kFacts[] = {
    {DrawCircle, "Draw a Perfect Circle!", "{0:0.0}%", 96, "My best circle is {1}% perfect, can you beat that? {0}"},
    {DrawSquare, "Draw a Perfect Square!", "{0:0.0}%", 95, "My best square is {1}% perfect, can you beat that? {0}"},
    {DrawStar, "Draw a Perfect Star!", "{0:0.0}%", 90, "My best star is {1}% perfect, can you beat that? {0}"},
    {DrawTriangle, "Draw a Perfect Triangle!", "{0:0.0}%", 94,
     "My best triangle is {1}% perfect, can you beat that? {0}"},
    {MainMenu, "$Main Menu!", "", 0, ""},
    {TapTap, "Tap As Much As You Can!", "{0:0}", 95, "My highest tap count on Tap Tap is {1}, can you beat that? {0}"},
    {ImpossibleRun, "Run As Far As You Can!", "{0:0.0} ft", 225,
     "My furthest distance on Impossible Run is {1}, can you beat that? {0}"},
    {ShapeMemory, "Remember & Rebuild Lineups!", "{0:0}", 7,
     "My high score on Shape Memory is {1}, can you beat that? {0}"},
    {ColorBlind, "Tap On Different Color!", "{0:0}", 25, "My high score on Color Blind is {1}, can you beat that? {0}"},
    {GreenLight, "Tap As Soon As The Green Light Is On!", "{0:0.000}sec", 0.1f,
     "My fastest reaction time on Green Light is {1}, can you beat that? {0}"},
    {TapOnTime, "Tap On Exact Time", "{0:0} msec", 50, "My closest time on Tap On Time is {1}, can you beat that? {0}"},
    {FindCenter, "Mark The Centers Of The Figures!", "{0:0.0}%", 95,
     "My best percentage on Find Center is {1}, can you beat that? {0}"},
    {TargetHitter, "Don't Miss Any Target!", "{0:0}", 140,
     "My high score on Target Hitter is {1}, can you beat that? {0}"},
    {SpikeBounce, "Avoid Spikes While Bouncing Of The Wall", "{0:0}", 13,
     "My high score on Spike Bounce is {1}, can you beat that? {0}"},
    {LaserSlice, "Slice As Much As You Can!", "{0:0}", 20,
     "My high score on Laser Slice is {1}, can you beat that? {0}"},
    {PopTileReflex, "Tap On Black Tiles!", "{0:0}", 160,
     "My high score on Pop Tile Reflex is {1}, can you beat that? {0}"},
    {StackerArcade, "Tap At The Right Time To Reach The Top!", "{0:0}", 20,
     "My high score on Stacker Arcade is {1}, can you beat that? {0}"},
    {SpinningFirework, "Hit The Next Target With Shuttle", "{0:0}", 9,
     "My high score on Spinning Shuttle is {1}, can you beat that? {0}"},
    {FingerRodeo, "Keep Your Finger In The Circle", "{0:0} sec", 40,
     "My longest time on Finger Rodeo is {1}, can you beat that? {0}"},
    {FlipPancake, "Flip Pancake", "{0:0}", 9, "My high score on Flip Pancake is {1}, can you beat that? {0}"},
    {RocketTwist, "Tap At The Right Time And Go Up!", "{0:0}", 8,
     "My high score on Arrow is {1}, can you beat that? {0}"},
    {ChimpTest, "Sort Right!", "{0:0}", 9, "My high score on Chimp Test is {1}, can you beat that? {0}"},
    {Dodge, "Drag And Hold To Avoid The Obstacles", "{0:0}", 40,
     "My longest time on Dodge is {1}, can you beat that? {0}"},
    {SpinBouncer, "Spin And Don't Fall Down!", "{0:0}", 30,
     "My high score on Spin Bouncer is {1}, can you beat that? {0}"},
    {AirCatch, "Don't Miss Any Target!", "{0:0}", 27, "My high score on Air Catch is {1}, can you beat that? {0}"},
    {BalanceIt, "Keep Balance And Don't Drop Anything!", "{0:0.00}sec", 15,
     "My longest time on Balance It is {1}, can you beat that? {0}"},
    {Slice, "Cut The Object To 4 Equal Parts", "{0:0.0}%", 94, "My best score on Slice is {1}, can you beat that? {0}"},
    {ImpossibleCurling, "Push The Curling Stone To The Flag", "{0:0.00} ft", 1,
     "My closest distance on Impossible Curling is {1}, can you beat that? {0}"},
    {CatchTheFly, "Catch The Fly As Soon As Possible!", "{0:0.00}sec", 1,
     "My shortest time on Catch The Fly is {1}, can you beat that? {0}"},
    {StackMove, "Press And Hold To Stack", "{0:0}", 15, "My high score on Stack Move is {1}, can you beat that? {0}"},
    {RotateCollect, "Rotate & Collect", "{0:0}", 35,
     "My high score on Rotate & Collect is {1}, can you beat that? {0}"},
    {ChallengeModeDrawACircle, "Beat Your Opponent", "", 0, ""},
    {AimJump, "Drag And Drop To Go Up!", "{0:0}", 13, "My high score on Aim Jump is {1}, can you beat that? {0}"},
    {QuickMath, "Choose The Greater One!", "{0:0}", 20, "My high score on Quick Math is {1}, can you beat that? {0}"},
    {ColorMaster, "Choose The Color Of Text!", "{0:0}", 17,
     "My high score on Color Master is {1}, can you beat that? {0}"},
};
// Stops the build when a game is added to the enum without a row here, or a row is removed while
// its game stays. It compares counts only, so each game still has to be given exactly one row by
// hand.
static_assert(std::size(kFacts) == kEnumCount<MiniGameTypes>);

}  // namespace

// Goes through the table from the top, which is short enough to need no index. With two rows for
// one game, the upper one would answer.
const GameFacts* GameFacts::Of(MiniGameTypes game) {
  for (const GameFacts& facts : kFacts) {
    // The loop variable must stay a reference: with a copy, this would be the address of a local
    // that ends with the loop pass.
    if (facts.game == game) return &facts;
  }
  // Callers have to test for this, as GetMiniGameDescription does when it answers with an empty
  // line.
  return nullptr;
}

}  // namespace zv
