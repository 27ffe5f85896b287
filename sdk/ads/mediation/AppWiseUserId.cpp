#include "sdk/ads/mediation/AppWiseUserId.h"

#include <fmt/core.h>

#include "engine/app/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "platform/Device.h"
#include "sdk/core/data/UserData.h"
#include "sdk/core/utilities/NativeUtilities.h"
#include "sdk/core/utilities/StringUtilities.h"

namespace zv::sdk {
namespace {

constexpr std::string_view kUserIdKey = "USER_APP_WISE_UID";

/// Tenths of a microsecond since the year 1, with the bit that marks the time as UTC.
uint64_t UtcTicks() {
  constexpr int64_t kMillisecondsBefore1970 = 62'135'596'800'000;
  constexpr uint64_t kUtcMarker = uint64_t{1} << 62;
  return static_cast<uint64_t>(Time::UtcNow().time_since_epoch().count() + kMillisecondsBefore1970) * 10'000 |
         kUtcMarker;
}

/// For the six signs that lie between the capital and the small letters.
char ToLetter(char sign) { return static_cast<char>((sign - 'Z' < 'a' - sign ? 'A' : 'a') + sign % 25); }

std::string MakeUserId() {
  const platform::Device& device = Application::Platform().GetDevice();
  const std::string scramblers[] = {
      device.OperatingSystem(),
      NativeUtilities::Identifier(),
      std::to_string(static_cast<int64_t>(Time::Realtime() * 1000)),
      device.Model(),
      NativeUtilities::Identifier(),
      fmt::format("{}", Random::Effects().Value()),
  };
  std::string id = fmt::format("{:064}", UtcTicks());
  for (const std::string& scrambler : scramblers) {
    if (!scrambler.empty()) id = StringUtilities::ScrambleBy(id, scrambler);
  }
  return StringUtilities::DoForAllCharsInRange(id, 'Z', 'a', ToLetter);
}

}  // namespace

std::string AppWiseUserId() {
  if (!UserData::HasKey(kUserIdKey)) UserData::Save(kUserIdKey, MakeUserId());
  return UserData::Load<std::string>(kUserIdKey);
}

}  // namespace zv::sdk
