#pragma once

#include <string>

#include "engine/core/NamedEnum.h"

namespace zv {

/// Every game, the main menu included. Saves and remote settings hold both the names and the numbers: only append.
ZV_NAMED_ENUM(MiniGameTypes, DrawCircle, DrawSquare, DrawStar, DrawTriangle, MainMenu, TapTap, ImpossibleRun,
              ShapeMemory, ColorBlind, GreenLight, TapOnTime, FindCenter, TargetHitter, SpikeBounce, LaserSlice,
              PopTileReflex, StackerArcade, SpinningFirework, FingerRodeo, FlipPancake, RocketTwist, ChimpTest, Dodge,
              SpinBouncer, AirCatch, BalanceIt, Slice, ImpossibleCurling, CatchTheFly, StackMove, RotateCollect,
              ChallengeModeDrawACircle, AimJump, QuickMath, ColorMaster);

/// The game's number in letters, as spreadsheets count columns: "A" to "Z", then "AA" onwards.
std::string LetterCode(MiniGameTypes game);

/// The game with that upper-case letter code, or nothing.
std::optional<MiniGameTypes> GameFromLetterCode(std::string_view code);

}  // namespace zv
