/*
 * Loads a JSON object of settings from the web or a file and keeps a copy for later runs. Fetch
 * parses in a background job and leaves the result in _fetched; ActiveValues changes only when
 * Activate moves it to _active. When no fetched values are waiting, Activate reads the cache file
 * instead. A failed fetch is logged and still calls done, so the caller should go on to Activate
 * either way.
 */
#include "services/remote_config/JsonRemoteConfig.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/ParseJson.h"
#include "platform/Files.h"
#include "platform/Network.h"
#include "services/Background.h"

namespace zv::services {
namespace {

using platform::Folder;

// Longer than the game waits for the values, so that a slow answer still fills the cache for the next start.
constexpr float kRequestTimeout = 60;

/// Throws std::runtime_error for a text that is not one JSON object.
RemoteValues Parse(const std::string& text) {
  const auto json = ParseJson<nlohmann::ordered_json>(text);
  if (!json.is_object()) throw std::runtime_error("not a JSON object");

  RemoteValues values;
  for (const auto& [key, value] : json.items()) {
    // Strings lose their quotes and all else keeps its JSON form, so 45 and "45" both become 45,
    // and [1] becomes [1]. A null is skipped, which makes the key look absent.
    if (!value.is_null()) values[key].text = value.is_string() ? value.get<std::string>() : value.dump();
  }
  return values;
}

}  // namespace

JsonRemoteConfig::JsonRemoteConfig(platform::Platform& platform, std::string source)
    : _platform(platform), _source(std::move(source)) {}

// Any scheme counts, while a plain path such as config/remote.json is read as a file.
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
    if (!response.Succeeded()) {
      // Status 0 is taken to mean that no HTTP answer came, so the network's own error is logged
      // in place of a status.
      LogFailure(response.status == 0 ? response.error : fmt::format("status {}", response.status));
      return done();
    }
    // A large answer takes a while to parse, which the worker does while the game goes on.
    RunJob(
        _platform,
        [text = response.body] {
          return Fetched{text, Parse(text)};
        },
        [this, done](const JobResult<Fetched>& parsed) { Accept(parsed, done); });
  });
}

void JsonRemoteConfig::FetchFromFile(std::function<void()> done) {
  RunJob(
      _platform,
      [&files = _platform.GetFiles(), path = _source] {
        std::optional<std::string> text = files.ReadPath(path);
        // Throwing is how a job reports failure: the text arrives in Accept as parsed.error, just
        // like a parse error.
        if (!text) throw std::runtime_error("there is no such file");
        RemoteValues values = Parse(*text);
        return Fetched{std::move(*text), std::move(values)};
      },
      [this, done](const JobResult<Fetched>& read) { Accept(read, done); });
}

// Both ways of fetching end here, back from the job. On an error _fetched is left alone, so values
// from an earlier fetch that still wait for Activate are not lost.
void JsonRemoteConfig::Accept(const JobResult<Fetched>& parsed, const std::function<void()>& done) {
  if (!parsed.error.empty()) {
    LogFailure(parsed.error);
    return done();
  }
  _fetched = parsed.value.values;
  // The caller is answered before the cache is written, so a slow disk does not hold up the start.
  // _fetched has to be set by now, since done may call Activate at once.
  done();

  RunJob(
      _platform,
      [&files = _platform.GetFiles(), json = parsed.value.text] {
        // The file is rewritten only if the text has changed. It keeps the text as received, so a
        // later run reads it through the same Parse.
        if (files.Read(Folder::Data, kCacheFile) != json) files.Replace(Folder::Data, kCacheFile, json);
        return true;
      },
      [](const auto& write) {
        if (!write.value) Log::Warning("Remote configuration was not cached: {}", write.error);
      });
}

void JsonRemoteConfig::LogFailure(const std::string& reason) const {
  Log::Warning("Remote configuration was not fetched from {} ({}); the game goes on with the last good one, if any",
               _source, reason);
}

void JsonRemoteConfig::Activate(std::function<void(Activation)> done) {
  if (_fetched) {
    // The exchange takes the values out, so NewValues is reported once for each fetch that brought
    // some.
    _active = *std::exchange(_fetched, std::nullopt);
    return done(Activation::NewValues);
  }
  if (_source.empty()) return done(Activation::NothingNew);

  RunJob(
      _platform,
      [&files = _platform.GetFiles()] {
        const std::optional<std::string> cached = files.Read(Folder::Data, kCacheFile);
        // A missing cache, as on a first run, is no error and gives an empty set of values.
        return cached ? Parse(*cached) : RemoteValues{};
      },
      [this, done](const auto& cache) {
        if (!cache.error.empty()) {
          Log::Warning("The cached remote configuration cannot be used ({}); playing without it", cache.error);
        } else if (_active.empty()) {  // A fetch that ended meanwhile has brought newer values than the cache's.
          _active = cache.value;
        }
        // Reached after a bad cache as well: the game then plays with whatever is active, possibly
        // nothing.
        done(Activation::NothingNew);
      });
}

}  // namespace zv::services
