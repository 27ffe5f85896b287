#pragma once

#include <string>

#include "tools/bench/Bench.h"

namespace zv::bench {

/// A table for people to read.
std::string FormatTable(const BenchResult& result);
/// {"scenes": [{"name", "cpuMsP99", "frameMsP99", "drawCalls", "swapMs"}], "firstFrameMs", "memoryMb"}, with the
/// longest frame of swapping into and out of each scene, and the counts of what was alive, beside them.
std::string FormatJson(const BenchResult& result);

}  // namespace zv::bench
