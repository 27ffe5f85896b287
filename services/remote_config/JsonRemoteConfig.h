#pragma once

#include <optional>
#include <string>

#include "platform/Platform.h"
#include "services/Background.h"
#include "services/remote_config/RemoteConfigService.h"

namespace zv::services {

/// Remote configuration from one JSON object in a file or at an https address. The last good one is kept in the data
/// folder, and serves when a fetch fails.
class JsonRemoteConfig : public RemoteConfigService {
 public:
  static constexpr const char* kCacheFile = "remoteConfig.cache.json";

  /// With an empty `source` there are no values, not even cached ones.
  JsonRemoteConfig(platform::Platform& platform, std::string source);

  /// Fetched over the network rather than read as a file. The privacy page names the host of such a source.
  static bool IsWebAddress(std::string_view source);

  void Fetch(std::function<void()> done) override;
  void Activate(std::function<void(Activation)> done) override;
  const RemoteValues& ActiveValues() const override { return _active; }

 private:
  /// A configuration's text and what it says.
  struct Fetched {
    std::string text;
    RemoteValues values;
  };

  void FetchFromWeb(std::function<void()> done);
  void FetchFromFile(std::function<void()> done);
  void Accept(const JobResult<Fetched>& parsed, const std::function<void()>& done);
  void LogFailure(const std::string& reason) const;

  platform::Platform& _platform;
  std::string _source;
  std::optional<RemoteValues> _fetched;
  RemoteValues _active;
};

}  // namespace zv::services
