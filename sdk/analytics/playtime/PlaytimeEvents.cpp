/*
 * Runs a component that reports a new player's session until the first touch. OnCreate decides
 * from the session file whether to report at all, sends the first report and saves the session.
 * OnUpdate sends the later reports and watches for the touch, which sends a last report, is saved
 * and ends the reporting. The touch flag in the session and the report count steer all this.
 */
#include "sdk/analytics/playtime/PlaytimeEvents.h"

#include <fmt/core.h>

#include "engine/app/Application.h"
#include "engine/core/TextFormat.h"
#include "engine/input/Touches.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Settings.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Network.h"
#include "sdk/core/TembrixSDK.h"
#include "sdk/core/data/UserData.h"
#include "sdk/core/utilities/NativeUtilities.h"
#include "sdk/core/utilities/SerializingUtility.h"

namespace zv::sdk {
namespace {

// Includes the report sent by OnCreate; the one for the first touch comes on top.
constexpr int kMaxEventCount = 60;
constexpr std::string_view kDefaultPort = ":54325";

bool IsInDataFolder(std::string_view name) {
  try {
    return Application::Platform().GetFiles().Read(platform::Folder::Data, name).has_value();
  } catch (const std::exception&) {
    return true;  // It is there, but cannot be read.
  }
}

}  // namespace

void PlaytimeEvents::Init() { Scene::Root().AddChild("PlaytimeEvents").Add<PlaytimeEvents>(); }

void PlaytimeEvents::OnCreate() {
  if (!OpenSession()) return Object().Destroy();
  SendWebRequest();
  _reportCount = 1;
  // The file gets the number of the next run, while the number in memory stays, so the reports of
  // one session all carry the same number.
  WriteSessionDataToDisk();
}

bool PlaytimeEvents::OpenSession() {
  if (IsInDataFolder(kSessionFileName)) {
    const bool isRead = _file.Load([this](const std::string& bytes) { _session = PlaytimeSession::FromFile(bytes); });
    return isRead && !_session.hasTouched;
  }
  _session = PlaytimeSession::First();
  // Whoever has user data has played before.
  _session.hasTouched = IsInDataFolder(UserData::kFileName);
  // With the flag on disk, the next run ends at the session file and does not look for user data
  // again.
  if (_session.hasTouched) WriteSessionDataToDisk();
  return !_session.hasTouched;
}

void PlaytimeEvents::OnUpdate() {
  if (_session.hasTouched) return;
  // A touch counts only in the frame in which it begins and once the app is ready for it. Before
  // that it is ignored and the timed reports go on.
  if (Touches::Count() > 0 && Touches::All().back().began && TembrixSDK::IsEventEmitted(events::kAppReadyToInteract)) {
    ProcessFirstTouch();
  } else if (_reportCount < kMaxEventCount && Time::UnscaledNow() >= _reportCount) {
    // Each frame sends at most one timed report, so a stall is caught up frame by frame: with a
    // count of 3 at 8.2 seconds, the next six frames send one each.
    ++_reportCount;
    SendWebRequest();
  }
}

void PlaytimeEvents::ProcessFirstTouch() {
  _session.hasTouched = true;
  SendWebRequest();
  WriteSessionDataToDisk();
}

void PlaytimeEvents::SendWebRequest() const {
  const std::string host = Settings::GetHost("telemetryHost");
  if (host.empty()) return;
  // An IPv6 address in brackets contains colons without naming a port, so a host that ends with
  // the bracket still gets the default port.
  const bool namesPort = host.find(':') != host.npos && !host.ends_with(']');
  // A report that is lost is not worth a retry, so the answer is not looked at.
  Application::Platform().GetNetwork().Send(
      {.url = fmt::format("https://{}{}/event", host, namesPort ? "" : kDefaultPort),
       .jsonBody = GenerateJsonFromPlayerData()},
      [](const platform::WebResponse&) {});
}

std::string PlaytimeEvents::GenerateJsonFromPlayerData() const {
  const platform::Device& device = Application::Platform().GetDevice();
  const ValueMap fields = {
      {"game_id", NativeUtilities::Identifier()},
      {"user_id", _session.userId},
      {"session_num", _session.number},
      {"clock_time", FormatNumber(std::chrono::duration<float>(Time::UtcNow() - _sessionStart).count())},
      {"first_touch", _session.hasTouched},
      {"version_number", NativeUtilities::AppVersion()},
      {"device_model", device.Model()},
      {"os", device.OperatingSystem()},
      {"game_time", FormatNumber(static_cast<float>(Time::UnscaledNow()))},
  };

  // The server expects every value as a text, and exactly this spacing.
  std::string members;
  for (const auto& [key, value] : fields) {
    members +=
        fmt::format("{}\"{}\": {}", members.empty() ? "" : ",", key, SerializingUtility::ToJson(value.ToString()));
  }
  return "{" + members + "}";
}

}  // namespace zv::sdk
