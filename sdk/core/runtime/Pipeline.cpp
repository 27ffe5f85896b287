#include "sdk/core/runtime/Pipeline.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "sdk/core/TembrixSDK.h"

namespace zv::sdk {
namespace {

void CallAll(const std::vector<Pipeline::Callback>& callbacks) {
  const size_t count = callbacks.size();
  for (size_t i = 0; i < count; ++i) {
    // A copy, because a callback that breaks the rule below moves the list from under itself.
    if (const Pipeline::Callback callback = callbacks[i]) callback();
    if (callbacks.size() != count) throw std::logic_error("A callback added to the pipeline that it runs in");
  }
}

}  // namespace

struct Pipeline::State {
  std::vector<Condition> successConditions;
  std::vector<Condition> failConditions;
  std::vector<Callback> successCallbacks;
  std::vector<Callback> failCallbacks;
  std::vector<ListenerId> frameBindings;
  bool runOnce = true;
  bool evaluated = false;
};

Pipeline::Pipeline() : _state(std::make_shared<State>()) {}

Pipeline& Pipeline::AddSuccessCondition(Condition condition) {
  _state->successConditions.push_back(std::move(condition));
  return *this;
}

Pipeline& Pipeline::AddFailCondition(Condition condition) {
  _state->failConditions.push_back(std::move(condition));
  return *this;
}

Pipeline& Pipeline::AddSuccessCallback(Callback callback) {
  _state->successCallbacks.push_back(std::move(callback));
  return *this;
}

Pipeline& Pipeline::AddFailCallback(Callback callback) {
  _state->failCallbacks.push_back(std::move(callback));
  return *this;
}

Pipeline& Pipeline::SetRunOnce() {
  _state->runOnce = true;
  return *this;
}

Pipeline& Pipeline::SetRunRepeatedly() {
  _state->runOnce = false;
  return *this;
}

Pipeline& Pipeline::BindEvaluationToVantorUpdate() {
  _state->frameBindings.push_back(TembrixSDK::AddListener(events::kOnUpdate, [self = *this] { self.Evaluate(); }));
  return *this;
}

Pipeline& Pipeline::UnbindEvaluationFromVantorUpdate() {
  if (!_state->frameBindings.empty()) {
    TembrixSDK::RemoveListener(events::kOnUpdate, _state->frameBindings.back());
    _state->frameBindings.pop_back();
  }
  return *this;
}

void Pipeline::Evaluate() const {
  const std::shared_ptr<State> state = _state;  // A callback may destroy this handle.
  if (state->runOnce && state->evaluated) return;

  const auto holds = [](const Condition& condition) { return condition(); };
  if (std::none_of(state->failConditions.begin(), state->failConditions.end(), holds) &&
      std::all_of(state->successConditions.begin(), state->successConditions.end(), holds)) {
    state->evaluated = true;
    CallAll(state->successCallbacks);
  } else {
    CallAll(state->failCallbacks);
    state->evaluated = true;
  }
}

}  // namespace zv::sdk
