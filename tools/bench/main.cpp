/*
 * Reads the command line into BenchOptions, runs the benchmark once and prints its result to
 * standard output, as a table or as JSON.
 */
#include <cstdio>

#include "app/CommandLine.h"
#include "tools/bench/Report.h"

int main(int argc, char** argv) {
  zv::bench::BenchOptions options;
  bool isJson = false;
  CLI::App program("Plays the menu and every game at 540x960, drawing each frame, and says what it cost.",
                   "zelvantra-bench");
  program.add_flag("--json", isJson, "Print JSON in place of a table");
  program.add_flag("--brief", options.isBrief, "Only the menu, the first game played and 100 swaps");
  program.add_option("--swaps", options.swaps, "Game swaps before the count of what is alive (default: 500)")
      ->check(CLI::PositiveNumber)
      ->option_text("N");
  program.add_option("--game", options.games, "Play only this game, such as AimJump (may be given again)")
      ->option_text("TYPE");
  program.add_flag("--console", options.measuresConsole,
                   "Admit the device to the developer console and measure its logs panel with 10,000 lines logged, in "
                   "place of the games");
  // The lambda captures by reference and reads isJson and options when it is called, so it has to
  // run after the arguments have been parsed into them.
  return zv::RunProgram(program, argc, argv, [&] {
    const zv::bench::BenchResult result = zv::bench::RunBench(options);
    // The chosen string is a temporary that lives to the end of this statement, long enough for
    // fputs to read it.
    std::fputs((isJson ? FormatJson(result) : FormatTable(result)).c_str(), stdout);
  });
}
