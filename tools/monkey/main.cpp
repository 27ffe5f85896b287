/*
 * Turns the command line into a run of consecutive seeds, and their outcome into an exit code. The
 * options are parsed into locals of main, which the callback handed to RunProgram captures by
 * reference and passes to PlaySeeds. A Fault ends only its own seed: it is printed with a command
 * to replay it, and the next seed starts on a new Harness.
 */
#include <iostream>

#include "app/CommandLine.h"
#include "tools/monkey/Monkey.h"

namespace zv {
namespace {

/// Plays each seed in a fresh data folder, and answers each with a line. Returns whether all of them held.
bool PlaySeeds(uint64_t firstSeed, int seedCount, double minutes, const std::string& remoteFile,
               const std::string& program) {
  const std::string remoteValues = remoteFile.empty() ? "" : platform::ReadWholeFile(remoteFile).value_or("");
  const std::string replayRemote = remoteFile.empty() ? "" : fmt::format(" --remote-config {}", remoteFile);
  bool allHeld = true;
  // A first seed of 5 with a count of 3 plays 5, 6 and 7.
  for (uint64_t seed = firstSeed; seed < firstSeed + seedCount; ++seed) {
    HarnessOptions options = monkey::Monkey::OptionsFor(seed);
    options.remoteValuesJson = remoteValues;
    Harness hands(options);
    try {
      monkey::Monkey(hands, seed).Play(minutes * 60);
      std::cout << fmt::format("seed {}: {} minutes without a fault", seed, minutes) << std::endl;
    } catch (const monkey::Fault& fault) {
      // Only a Fault is caught here; any other exception leaves the loop, and the later seeds go
      // unplayed.
      allHeld = false;
      // The command leaves out --seeds, whose default of 1 replays just this seed.
      std::cout << fmt::format("seed {}: {}\nReplay it with: {} --seed {} --minutes {}{}", seed, fault.what(), program,
                               seed, minutes, replayRemote)
                << std::endl;
    }
  }
  return allHeld;
}

}  // namespace
}  // namespace zv

int main(int argc, char** argv) {
  uint64_t seed = 1;
  int seedCount = 1;
  double minutes = 5;
  CLI::App program("Plays the whole game at random, with several fingers, and stops at the first fault.",
                   "zelvantra-monkey");
  program.add_option("--seed", seed, "The first seed (default: 1)")->option_text("N");
  program.add_option("--seeds", seedCount, "How many seeds, one after the other (default: 1)")
      ->check(CLI::PositiveNumber)
      ->option_text("N");
  program.add_option("--minutes", minutes, "Game time a seed (default: 5)")
      ->check(CLI::PositiveNumber)
      ->option_text("M");
  std::string remoteFile;
  program.add_option("--remote-config", remoteFile, "A remote configuration that every seed fetches")
      ->check(CLI::ExistingFile)
      ->option_text("FILE");
  bool allHeld = true;
  const int status = zv::RunProgram(program, argc, argv,
                                    [&] { allHeld = zv::PlaySeeds(seed, seedCount, minutes, remoteFile, argv[0]); });
  // A nonzero status wins over the seeds' result; with status 0, one fault among them gives 1.
  return status != 0 ? status : allHeld ? 0 : 1;
}
