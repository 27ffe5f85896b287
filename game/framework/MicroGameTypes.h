#pragma once

#include "engine/core/NamedEnum.h"

namespace zv {

/// The rewards and side games that can open around a game. Level orders hold the numbers: only append.
ZV_NAMED_ENUM(MicroGameTypes, RewardedObjectPopupCharacterRW, MysteryBox, Spinner, RewardedObjectPopupItemWithMoney,
              RewardedObjectPopupCharacterWithMoney, RewardedObjectPopupItemRW, Toolset, Chestroom, ChestroomKeySystem,
              ProgressionSystem, CustomizableCharacterPopupRW, CustomizableCharacterPopupWithMoney);

/// The kind that a level order's code asks for. Codes count from 1; 0 and -1 ask for none.
constexpr std::optional<MicroGameTypes> MicroGameFromCode(int code) { return EnumFromInt<MicroGameTypes>(code - 1); }

}  // namespace zv
