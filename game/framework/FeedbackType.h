#pragma once

#include <vector>

#include "engine/core/NamedEnum.h"

namespace zv {

/// A way in which the score display celebrates a gain or mourns a loss.
ZV_NAMED_ENUM(FeedbackType, None, TextFeedback, ImageParticleFeedback, EmojiFeedback, ParticleFeedback);

using FeedbackTypes = std::vector<FeedbackType>;

}  // namespace zv
