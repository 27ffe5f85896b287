#pragma once

#include <exception>
#include <memory>
#include <string>

#include "platform/Platform.h"

namespace zv::services {

/// What a job on the worker came to: its value, or the message of what it threw.
template <class T>
struct JobResult {
  T value{};
  std::string error;
};

/// Runs `work` on the worker, then `done` with its JobResult on the main thread.
template <class Work, class Done>
void RunJob(platform::Platform& platform, Work work, Done done) {
  auto result = std::make_shared<JobResult<decltype(work())>>();
  platform.RunInBackground(
      [result, work = std::move(work)] {
        try {
          result->value = work();
        } catch (const std::exception& failure) {
          result->error = failure.what();
        }
      },
      [result, done = std::move(done)] { done(*result); });
}

}  // namespace zv::services
