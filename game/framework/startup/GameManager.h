#pragma once

#include <optional>
#include <string>

#include "engine/core/AppLocal.h"
#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "game/framework/bridge/MGSBridge.h"
#include "game/framework/catalogue/Catalogue.h"
#include "game/framework/reporting/TikTokEventKeyHolder.h"

namespace zv {

/// The root of the game's scene. Once remote configuration is there, it starts the managers below it in order, and
/// last the level flow, which opens the main menu. Each manager is reached through its own Instance.
class GameManager : public Component {
 public:
  static inline Ref<GameManager> Instance;
  /// The game cannot get to a first screen, and says so.
  static inline AppLocal<Event<>> Stopped;

  explicit GameManager(TikTokEventKeyHolder levelKeys = {}) : _tikTokEventKeyHolder(std::move(levelKeys)) {}

  static bool Initialized() { return Instance && Instance->_isInitialized; }
  /// Whether a world of the game's own calls the levels, through the bridge below the root.
  static bool IsCallableMGS() { return static_cast<bool>(MGSBridge::Instance); }
  /// Logs why the game cannot go on, and raises Stopped.
  static void Stop(const std::string& error);
  /// Sends the attribution event of that level number, if it has one.
  void ReportLevelReached(int level) const;

 private:
  void OnCreate() override;
  void SetLevelOrderAndInitialize();
  void InitializeGameData();
  void LoadTemplateLists();
  void StartLevelsIfLoaded();

  /// The manager of that kind on or below this object.
  template <class Manager>
  Manager& Find() const;

  TikTokEventKeyHolder _tikTokEventKeyHolder;
  std::optional<MiniGamesPrefabList> _miniGamesPrefabList;
  bool _hasConfiguration = false;
  bool _isInitialized = false;
};

}  // namespace zv
