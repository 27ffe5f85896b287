/*
 * Turns an AdDescription into JSON and back, with two tables of member pointers that drive both
 * directions, so a field added to a table is both written and read.
 */
#include "services/ads/AdRecords.h"

#include <nlohmann/json.hpp>

#include "engine/core/ParseJson.h"

namespace zv::services {
namespace {

constexpr std::pair<const char*, std::string AdDescription::*> kTextFields[] = {
    {"auctionId", &AdDescription::auctionId},       {"adUnit", &AdDescription::adUnit},
    {"country", &AdDescription::country},           {"ab", &AdDescription::ab},
    {"segmentName", &AdDescription::segmentName},   {"adNetwork", &AdDescription::adNetwork},
    {"instanceName", &AdDescription::instanceName}, {"instanceId", &AdDescription::instanceId},
    {"precision", &AdDescription::precision},       {"encryptedCPM", &AdDescription::encryptedCPM},
};

constexpr std::pair<const char*, std::optional<double> AdDescription::*> kMoneyFields[] = {
    {"revenue", &AdDescription::revenue},
    {"lifetimeRevenue", &AdDescription::lifetimeRevenue},
};

}  // namespace

std::string AdDescription::ToJson() const {
  nlohmann::json object;
  for (const auto& [key, field] : kTextFields) object[key] = this->*field;
  for (const auto& [key, field] : kMoneyFields) {
    // An amount that is not known is written as null, not 0, and FromJson reads null back as an
    // empty optional.
    object[key] = this->*field ? nlohmann::json(*(this->*field)) : nlohmann::json();
  }
  // With `replace`, text that is not valid UTF-8 gets replacement characters; the default handler
  // would throw.
  return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<AdDescription> AdDescription::FromJson(std::string_view json) {
  auto object = ParseJsonOrDiscarded<nlohmann::json>(json);
  if (!object.is_object()) return std::nullopt;

  AdDescription ad;
  for (const auto& [key, field] : kTextFields) {
    // For a missing key the non-const operator[] adds a null, which fails the type test, so the
    // field keeps its default.
    if (object[key].is_string()) ad.*field = object[key].get<std::string>();
  }
  for (const auto& [key, field] : kMoneyFields) {
    if (object[key].is_number()) ad.*field = object[key].get<double>();
  }
  return ad;
}

}  // namespace zv::services
