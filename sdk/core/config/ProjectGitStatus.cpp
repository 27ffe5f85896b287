#include "sdk/core/config/ProjectGitStatus.h"

#include "engine/assets/Assets.h"
#include "engine/core/AppLocal.h"
#include "engine/core/Log.h"
#include "sdk/core/utilities/SerializingUtility.h"

namespace zv::sdk {
namespace {

constexpr std::string_view kResourcePath = "GitData/gitRevisions.json";

struct Revisions {
  Revisions() {
    if (const auto json = Assets::ReadFile(kResourcePath)) byName = SerializingUtility::FromJson(*json).As<ValueMap>();
  }

  ValueMap byName{{"ERROR", "ERROR"}};
};

AppLocal<Revisions> revisions;

}  // namespace

const ValueMap& ProjectGitStatus::GitRevisions() { return revisions->byName; }

void ProjectGitStatus::LogRevisions() { Log::Error("{}", SerializingUtility::ToJson(GitRevisions())); }

}  // namespace zv::sdk
