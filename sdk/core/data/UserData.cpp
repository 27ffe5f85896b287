#include "sdk/core/data/UserData.h"

#include <map>
#include <set>
#include <stdexcept>

#include "engine/app/Application.h"
#include "engine/core/AppLocal.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFile.h"
#include "sdk/core/TembrixSDK.h"
#include "sdk/core/utilities/SerializingUtility.h"
#include "sdk/core/utilities/Utf16.h"

namespace zv::sdk {
namespace {

/// The file is one JSON object in UTF-16.
struct Store {
  Store() {
    file.Load([this](const std::string& bytes) {
      const std::string text = Utf16::Decode(bytes);
      const Value document = text.empty() ? Value() : SerializingUtility::FromJson(text);
      if (document.IsNull()) return;
      if (!document.Is<ValueMap>()) throw std::invalid_argument("It is not a JSON object");
      values = document.As<ValueMap>();
    });
  }

  std::string TakeBytes() {
    hasChanges = false;
    return Utf16::Encode(SerializingUtility::ToJson(values));
  }

  SaveFile file{std::string(UserData::kFileName)};
  ValueMap values;
  std::map<std::string, Event<const Value&>> altered;
  std::set<std::string> takenOverKeys;
  std::set<std::string, std::less<>> mistypedKeys;
  bool hasChanges = false;
  bool isQuitting = false;
};

AppLocal<Store> store;

void SaveIfChanged() {
  if (store->hasChanges) return store->file.Save(store->TakeBytes());
  store->file.RetryIfDue();
}

bool IsFirstTakeOver(std::string_view key) { return store->takenOverKeys.emplace(key).second; }

}  // namespace

void UserData::Init() {
  Values();
  TembrixSDK::AddListener(events::kOnLateUpdate, SaveIfChanged);
  TembrixSDK::AddListener(events::kOnApplicationFocusFalse, ForceSyncSaveData);
  TembrixSDK::AddListener(events::kOnApplicationPauseTrue, ForceSyncSaveData);
  TembrixSDK::AddListener(events::kOnApplicationQuit, [] {
    store->isQuitting = true;
    SaveIfChanged();
  });
}

void UserData::Save(std::string_view key, Value value) {
  store->values[key] = value;
  store->hasChanges = true;
  // In these two states no frame may ever end again.
  if (store->isQuitting || Application::Current().IsPaused()) SaveIfChanged();
  Altered(key).Raise(value);
}

int UserData::Load(std::string_view key, int defaultValue, bool takeOver) {
  if (takeOver && IsFirstTakeOver(key)) Save(key, Preferences::GetInt(key, defaultValue));
  return Load(key, defaultValue);
}

float UserData::Load(std::string_view key, float defaultValue, bool takeOver) {
  if (takeOver && IsFirstTakeOver(key)) Save(key, Preferences::GetFloat(key, defaultValue));
  return Load(key, defaultValue);
}

std::string UserData::Load(std::string_view key, const std::string& defaultValue, bool takeOver) {
  if (takeOver && IsFirstTakeOver(key)) Save(key, Preferences::GetString(key, defaultValue));
  return Load(key, defaultValue);
}

void UserData::ForceSyncSaveData() { store->file.SaveNow(store->TakeBytes()); }

void UserData::DeleteUserData() {
  store->file.Delete();
  Preferences::DeleteAll();
  Application::Current().RequestQuit();
}

const ValueMap& UserData::Values() { return store->values; }

void UserData::ReportMistyped(std::string_view key, const char* reason) {
  if (!store->mistypedKeys.emplace(key).second) return;
  Log::Warning("{} holds \"{}\" as a value of another type ({}); using the default", kFileName, key, reason);
}

Event<const Value&>& UserData::Altered(std::string_view key) { return store->altered[std::string(key)]; }

}  // namespace zv::sdk
