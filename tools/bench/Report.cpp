/*
 * Turns one finished BenchResult into text, either an aligned table or indented JSON, each ending
 * in a newline and ready to print as it stands. Both walk the scenes in the order they are held,
 * then add the figures for the whole run. They only read the result. Each P99 getter copies and
 * partly sorts its samples when called, so percentiles are worked out while the text is built.
 */
#include "tools/bench/Report.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace zv::bench {
namespace {

// Keeps two decimals: 1.237 becomes 123.7, rounds to 124 and gives 1.24. A half goes away from
// zero.
double Rounded(double value) { return std::round(value * 100) / 100; }

nlohmann::json ToJson(const Harness::Stats& stats) {
  return {{"objects", stats.objects},
          {"tweens", stats.tweens},
          {"routines", stats.routines},
          {"subscriptions", stats.subscriptions}};
}

std::string FormatStats(const Harness::Stats& stats) {
  return fmt::format("{} objects, {} tweens, {} routines, {} subscriptions", stats.objects, stats.tweens,
                     stats.routines, stats.subscriptions);
}

}  // namespace

std::string FormatTable(const BenchResult& result) {
  // The widths must match those of the row format below, or the headings drift from their figures.
  // They are minimums: a scene name longer than 15 characters is kept whole and pushes the rest of
  // its row to the right.
  std::string table = fmt::format("{:<15} {:>6} {:>10} {:>7} {:>10} {:>8} {:>9} {:>5} {:>8} {:>7} {:>6}\n", "scene",
                                  "frames", "update p99", "cpu p99", "device p99", "swap p99", "frame p99", "draws",
                                  "vertices", "replace", "worker");
  for (const SceneCost& scene : result.scenes) {
    table += fmt::format("{:<15} {:>6} {:>10.2f} {:>7.2f} {:>10.2f} {:>8.2f} {:>9.2f} {:>5} {:>8} {:>7.2f} {:>6.2f}\n",
                         scene.Name(), scene.Frames(), scene.UpdateP99(), scene.CpuP99(), scene.DeviceP99(),
                         scene.FinishP99(), scene.FrameP99(), scene.MostDrawCalls(), scene.MostVertices(),
                         scene.LongestSwap(), scene.SwapWorker());
  }
  table +=
      "(milliseconds; update and cpu are the main thread's processor time for the update, and for it and the building\n"
      " of the drawing; device the processor time of the graphics device's calls that clear and draw the triangles;\n"
      " swap the wait for the picture, frame the whole frame and replace the longest frame of swapping to the scene\n"
      " and away from it, in real time; vertices the most in a frame; worker the jobs that those swaps queued, such\n"
      " as decoding art ahead, which run beside the frames while the scene before stays up)\n";
  table += fmt::format("first frame {:.0f} ms after the process started; {:.1f} MB above an empty graphics context\n",
                       result.firstFrameMs, result.memoryMb);
  table += fmt::format("alive in the first game, at the least, over its first visits: {}\n",
                       FormatStats(result.aliveAtFirstVisits));
  table +=
      fmt::format("and over its last visits, to swap {}: {}\n", result.swaps, FormatStats(result.aliveAtLastVisits));
  return table;
}

std::string FormatJson(const BenchResult& result) {
  // Made an array at the outset, so that a result with no scenes gives [] and not null.
  nlohmann::json scenes = nlohmann::json::array();
  for (const SceneCost& scene : result.scenes) {
    // swapMs is the wait for the picture, the table's "swap p99", while replaceMs is the longest
    // frame of changing scenes, the table's "replace". The update's percentile is in the table
    // alone.
    scenes.push_back({{"name", scene.Name()},
                      {"frames", scene.Frames()},
                      {"cpuMsP99", Rounded(scene.CpuP99())},
                      {"frameMsP99", Rounded(scene.FrameP99())},
                      {"deviceMsP99", Rounded(scene.DeviceP99())},
                      {"drawCalls", scene.MostDrawCalls()},
                      {"vertices", scene.MostVertices()},
                      {"swapMs", Rounded(scene.FinishP99())},
                      {"replaceMs", Rounded(scene.LongestSwap())},
                      {"swapWorkerMs", Rounded(scene.SwapWorker())}});
  }
  const nlohmann::json report{{"scenes", scenes},
                              {"firstFrameMs", Rounded(result.firstFrameMs)},
                              {"memoryMb", Rounded(result.memoryMb)},
                              {"swaps", result.swaps},
                              {"aliveAtFirstVisits", ToJson(result.aliveAtFirstVisits)},
                              {"aliveAtLastVisits", ToJson(result.aliveAtLastVisits)}};
  // dump ends without a newline, so one is added. This JSON type sorts its keys, so they come out
  // in alphabetical order and not as listed above.
  return report.dump(2) + "\n";
}

}  // namespace zv::bench
