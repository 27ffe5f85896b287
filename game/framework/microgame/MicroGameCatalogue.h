#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "game/framework/microgame/MicroGameOpenCondition.h"

namespace zv {

class MicroGameManager;
using MicroGameTemplate = Template<MicroGameManager>;

/// A kind that takes part, with its rule.
struct MicroGameConditionWrapper {
  MicroGameTypes Kind;
  MicroGameOpenCondition CanBeOpenedCondition;
};

/// The micro games that the application has. A kind that is not here never opens.
struct MicroGamesPrefabList {
  static constexpr const char* kAddress = "lists/MicroGames";

  /// The address of the kind's template; empty when it has none.
  const std::string& Of(MicroGameTypes kind) const { return MicroGamePrefabs.at(static_cast<size_t>(kind)); }
  /// Null for a kind that takes no part.
  const MicroGameOpenCondition* ConditionOf(MicroGameTypes kind) const;

  std::vector<std::string> MicroGamePrefabs = std::vector<std::string>(kEnumCount<MicroGameTypes>);
  /// In the order in which those that stay open during play are opened.
  std::vector<MicroGameConditionWrapper> Conditions;
};

/// Registers a kind's template as an asset and adds it to the list, under the kind's own rule unless given another.
void RegisterMicroGame(MicroGameTypes kind, MicroGameTemplate microGame,
                       std::optional<MicroGameOpenCondition> condition = {});

}  // namespace zv
