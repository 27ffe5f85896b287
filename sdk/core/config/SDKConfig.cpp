#include "sdk/core/config/SDKConfig.h"

#include <stdexcept>

#include "engine/core/AppLocal.h"
#include "engine/storage/Settings.h"
#include "sdk/core/utilities/StringUtilities.h"

namespace zv::sdk {
namespace {

using Entries = std::map<SDKConfigKeys, SDKConfig::Entry>;

/// The keys, tokens and ids are made up: a release that talks to real services gets its own from the settings.
Entries Defaults() {
  using enum SDKConfigKeys;
  using namespace std::string_literals;
  return {
      {STR_IRON_SRC_APP_KEY_IOS, "000000001"s},
      {STR_IRON_SRC_APP_KEY_ANDROID, "000000002"s},
      {STR_IRON_SRC_URL_PRIVACY_POLICY, ""s},  // Without an address the game shows its own privacy page.
      {STR_IRON_SRC_URL_TERMS_OF_SERVICE, ""s},
      {STR_IRON_SRC_ATT_DESCR_EN, "Please allow for personalized advertisement and game experience"s},
      {STR_IRON_SRC_ATT_DESCR_DE, "Bitte erlauben Sie personalisierte Werbung und ein personalisiertes Spielerlebnis"s},
      {STR_IRON_SRC_ATT_DESCR_ES, "Permita publicidad personalizada y experiencia de juego"s},
      {STR_IRON_SRC_ATT_DESCR_FR, "Veuillez permettre une publicité personnalisée et une expérience de jeu"s},
      {STR_IRON_SRC_ATT_DESCR_JA, "パーソナライズされた広告とゲーム体験を考慮してください"s},
      {STR_IRON_SRC_ATT_DESCR_KO, "개인화된 광고 및 게임 경험을 허용해주세요."s},
      {STR_IRON_SRC_ATT_DESCR_CH_SIMP, "请允许个性化广告和游戏体验"s},
      {STR_IRON_SRC_ATT_DESCR_CH_TRAD, "請允許個性化廣告和遊戲體驗"s},
      {INT_INTERSTITIAL_SHOW_GAP, 30},
      {INT_INTERSTITIAL_SHOW_GAP_AFTER_REWARDED, 30},
      {STR_ADJUST_APP_TOKEN, "exampletoken"s},
      {ARRAY_INT_AD_REQUEST_GAPS, std::vector{1, 2, 4, 8, 16, 32, 64}},
      {STR_ADJUST_INTERSTITIAL_EVENT_ID, "intads"s},
      {STR_ADJUST_INTERSTITIAL_OPP_EVENT_ID, "intopp"s},
      {STR_ADJUST_BANNER_EVENT_ID, "banner"s},
      {STR_ADJUST_REWARDED_EVENT_ID, "rewads"s},
      {STR_ADJUST_REWARDED_OPP_EVENT_ID, "rewopp"s},
      {STR_ADJUST_UCS_ID, "status"s},
      {STR_ADJUST_REMOTE_CONFIG_ID, "config"s},
      {STR_ADJUST_FACEBOOK_ILRD_EVENT_ID, ""s},
      {STR_APPLE_APP_ID, "1234567890"s},
      {STR_FACEBOOK_APP_ID, "123456789012345"s},
      {STR_FACEBOOK_APP_NAME, "Zelvantra"s},
      {STR_FACEBOOK_CLIENT_TOKEN, std::string(32, '1')},
      {STR_GAMEANALYTICS_GAME_KEY_ANDROID, std::string(32, '2')},
      {STR_GAMEANALYTICS_SECRET_KEY_ANDROID, std::string(40, '3')},
      {STR_GAMEANALYTICS_GAME_KEY_IOS, std::string(32, '4')},
      {STR_GAMEANALYTICS_SECRET_KEY_IOS, std::string(40, '5')},
      {STR_ADMOB_APP_ID_ANDROID, "example-ad-app-1"s},
      {STR_ADMOB_APP_ID_IOS, "example-ad-app-2"s},
      {BOOL_RESET_INTERSTITIAL_GAP_AFTER_REWARDED, std::monostate()},
      {BOOL_SHOW_BANNER_AUTOMATICALLY, std::monostate()},
      {COLOR_BANNER_BACKGROUND_COLOR, kWhite},
      {STR_BANNER_CUSTOM_POSITION, std::monostate()},
      {STR_APP_NAME_EN, "Zelvantra"s},
      {STR_APP_NAME_CH, "Zelvantra"s},
      {STR_SPECIAL_FORMATTED_ROAS_GOAL_POINTS, "roas02=0.2&roas03=0.3&roas04=0.4"s},
      {STR_SPECIAL_FORMATTED_LEVEL_COMPLETE_GOAL_POINTS, ""s},
  };
}

struct Table {
  Table() {
    for (auto& [key, entry] : entries) {
      if (auto* text = std::get_if<std::string>(&entry)) *text = Settings::GetString(ToString(key), *text);
    }
  }

  Entries entries = Defaults();
};

AppLocal<Table> table;

}  // namespace

SDKConfig::Pairs SDKConfig::GetSpecialFormattedConfigSafe(SDKConfigKeys key, Pairs defaultValue) {
  const auto text = GetConfigSafe<std::string>(key);
  if (text.find_first_not_of(" \t\r\n") == text.npos) return defaultValue;

  Pairs pairs;
  for (const std::string& part : StringUtilities::Split(text, "&")) {
    const std::vector<std::string> pieces = StringUtilities::Split(part, "=");
    if (pieces.size() < 2) throw std::invalid_argument(std::string(ToString(key)) + " has a part without '='");
    pairs.emplace_back(pieces[0], pieces[1]);
  }
  return pairs;
}

void SDKConfig::SetConfig(SDKConfigKeys key, Entry value) { table->entries[key] = std::move(value); }

const Entries& SDKConfig::GetDictionary() { return table->entries; }

}  // namespace zv::sdk
