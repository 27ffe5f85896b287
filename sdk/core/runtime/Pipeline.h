#pragma once

#include <functional>
#include <memory>

namespace zv::sdk {

/// A decision that is set up once and taken on demand or every frame. Copies name the same pipeline.
///
///     _show = Pipeline::Create().AddSuccessCondition(isLoaded).AddSuccessCallback(show).SetRunRepeatedly();
class Pipeline {
 public:
  using Condition = std::function<bool()>;
  using Callback = std::function<void()>;

  /// An empty pipeline that decides once.
  Pipeline();
  static Pipeline Create() { return {}; }

  /// All of these must hold.
  Pipeline& AddSuccessCondition(Condition condition);
  /// Any of these forbids success. They are asked first.
  Pipeline& AddFailCondition(Condition condition);
  Pipeline& AddSuccessCallback(Callback callback);
  Pipeline& AddFailCallback(Callback callback);
  /// Only the first evaluation counts, whether it succeeds or fails.
  Pipeline& SetRunOnce();
  Pipeline& SetRunRepeatedly();

  /// Evaluates every frame, and keeps the pipeline alive, until it is unbound.
  Pipeline& BindEvaluationToVantorUpdate();
  Pipeline& UnbindEvaluationFromVantorUpdate();

  /// Asks the conditions in order, no further than needed, and runs the callbacks of the outcome.
  void Evaluate() const;

 private:
  struct State;

  std::shared_ptr<State> _state;
};

}  // namespace zv::sdk
