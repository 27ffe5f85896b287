#pragma once

#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/storage/SaveFile.h"
#include "sdk/analytics/playtime/PlaytimeSession.h"

namespace zv::sdk {

/// Measures how long new players take to touch the screen. Until the first touch ever, each session reports once a
/// second for a minute, to the server in the setting "telemetryHost"; without that setting nothing is sent.
class PlaytimeEvents : public Component {
 public:
  static void Init();

 private:
  void OnCreate() override;
  void OnUpdate() override;

  /// Returns whether this session is to be reported.
  bool OpenSession();
  void ProcessFirstTouch();
  void SendWebRequest() const;
  std::string GenerateJsonFromPlayerData() const;
  void WriteSessionDataToDisk() { _file.Save(_session.ToFile()); }

  static constexpr const char* kSessionFileName = "playtime2.dat";

  SaveFile _file{kSessionFileName};
  PlaytimeSession _session;
  DateTime _sessionStart = Time::UtcNow();
  int _reportCount = 0;
};

}  // namespace zv::sdk
