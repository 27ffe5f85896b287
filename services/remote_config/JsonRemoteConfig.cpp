#include "services/remote_config/JsonRemoteConfig.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "platform/Files.h"
#include "platform/Network.h"
#include "services/Background.h"

namespace zv::services {
namespace {

using platform::Folder;

// Longer than the game waits for the values, so that a slow answer still fills the cache for the next start.
constexpr float kRequestTimeout = 60;
// Writing a value back as text recurses, so outside input must not choose the depth.
constexpr int kDeepestNesting = 64;

std::optional<RemoteValues> Parse(const std::string& text) {
  bool isTooDeep = false;
  const auto checkDepth = [&](int depth, auto, auto&) { return !(isTooDeep |= depth > kDeepestNesting); };
  const auto json = nlohmann::ordered_json::parse(text, checkDepth, false);
  if (isTooDeep || !json.is_object()) return std::nullopt;

  RemoteValues values;
  for (const auto& [key, value] : json.items()) {
    if (!value.is_null()) values[key].text = value.is_string() ? value.get<std::string>() : value.dump();
  }
  return values;
}

void LogFailure(const std::string& reason) { Log::Warning("Remote configuration was not fetched: {}", reason); }

}  // namespace

JsonRemoteConfig::JsonRemoteConfig(platform::Platform& platform, std::string source)
    : _platform(platform), _source(std::move(source)) {}

bool JsonRemoteConfig::IsWebAddress(std::string_view source) { return source.find("://") != std::string_view::npos; }

void JsonRemoteConfig::Fetch(std::function<void()> done) {
  if (_source.empty()) {
    done();
  } else if (IsWebAddress(_source)) {
    FetchFromWeb(std::move(done));
  } else {
    FetchFromFile(std::move(done));
  }
}

void JsonRemoteConfig::FetchFromWeb(std::function<void()> done) {
  const platform::WebRequest request{.url = _source, .jsonBody = "", .timeoutSeconds = kRequestTimeout};
  _platform.GetNetwork().Send(request, [this, done](const platform::WebResponse& response) {
    if (response.Succeeded()) {
      Accept(response.body);
    } else {
      LogFailure(response.status == 0 ? response.error : fmt::format("status {}", response.status));
    }
    done();
  });
}

void JsonRemoteConfig::FetchFromFile(std::function<void()> done) {
  RunJob(
      _platform, [&files = _platform.GetFiles(), path = _source] { return files.ReadPath(path); },
      [this, done](const auto& read) {
        if (read.value) {
          Accept(*read.value);
        } else {
          LogFailure(read.error.empty() ? "there is no file " + _source : read.error);
        }
        done();
      });
}

void JsonRemoteConfig::Accept(const std::string& json) {
  _fetched = Parse(json);
  if (!_fetched) return LogFailure("it is not a JSON object");

  RunJob(
      _platform,
      [&files = _platform.GetFiles(), json] {
        if (files.Read(Folder::Data, kCacheFile) != json) files.Replace(Folder::Data, kCacheFile, json);
        return true;
      },
      [](const auto& write) {
        if (!write.value) Log::Warning("Remote configuration was not cached: {}", write.error);
      });
}

void JsonRemoteConfig::Activate(std::function<void(Activation)> done) {
  if (_fetched) {
    _active = *std::exchange(_fetched, std::nullopt);
    return done(Activation::NewValues);
  }
  if (_source.empty()) return done(Activation::NothingNew);

  RunJob(
      _platform,
      [&files = _platform.GetFiles()] {
        const std::optional<std::string> cached = files.Read(Folder::Data, kCacheFile);
        return cached ? Parse(*cached) : std::optional(RemoteValues{});
      },
      [this, done](const auto& cache) {
        if (!cache.value) {
          Log::Warning("The cached remote configuration cannot be used ({}); playing without it",
                       cache.error.empty() ? "it is not a JSON object" : cache.error);
        } else if (_active.empty()) {  // A fetch that ended meanwhile has brought newer values than the cache's.
          _active = *cache.value;
        }
        done(Activation::NothingNew);
      });
}

}  // namespace zv::services
