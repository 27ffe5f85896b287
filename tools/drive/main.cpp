/*
 * Runs the game without a window, driven by commands on standard input. main parses the options,
 * with the time and size checked by the functions here, and Drive then sets up the harness and
 * answers line by line until the input ends.
 */
#include <iostream>

#include "app/Boot.h"
#include "app/CommandLine.h"
#include "app/LogFile.h"
#include "engine/core/DateText.h"
#include "engine/core/TextFormat.h"
#include "platform/native/FolderLock.h"
#include "tools/autoplay/ConsoleAdmission.h"
#include "tools/drive/Driver.h"

namespace zv {
namespace {

constexpr int kLongestSide = 8192;

DateTime ParseNow(const std::string& text) {
  if (const std::optional<DateTime> now = ParseDate(text, kIsoDateTime)) return *now;
  throw CLI::ValidationError("--now", "write it as 2026-01-31T09:00:00Z");
}

platform::WindowMetrics ParseSize(const std::string& text) {
  const size_t cross = text.find('x');
  // "540x960" splits at index 3 into 540 and 960. A part that does not parse counts as 0, and so
  // does the height when there is no x, so the one range check below refuses them all. Both sides
  // must be from 1 to 8192.
  const int width = ParseInt(text.substr(0, cross)).value_or(0);
  const int height = cross == text.npos ? 0 : ParseInt(text.substr(cross + 1)).value_or(0);
  if (std::min(width, height) > 0 && std::max(width, height) <= kLongestSide) return {width, height};
  throw CLI::ValidationError("--size", "write it as 540x960");
}

void Drive(HarnessOptions options, const std::string& settingsFile, bool admitsConsole) {
  SettingsFile settings;
  if (!settingsFile.empty()) {
    settings = LoadSettingsFile(settingsFile);
    options.settingsJson = settings.text;
    options.settingsDir = FolderOf(settingsFile);
  }
  std::optional<platform::FolderLock> dataLock;
  // Taken before the harness is made and, being declared first, released after it is gone, so the
  // folder stays locked for as long as the harness uses it.
  if (!options.dataDir.empty()) dataLock.emplace(options.dataDir);

  Harness harness(options);
  const LogFile log(harness.Platform(), false);
  // Waits until the log file has been set up, though the settings were loaded earlier.
  settings.ReportProblem();
  ApplicationSetup setup = MakeGameSetup();
  if (admitsConsole) autoplay::AdmitToConsole(harness, setup);
  // Declared last and so destroyed first: its destructor quits the application while the harness
  // and log still exist.
  drive::Driver driver(harness, std::move(setup));
  // endl flushes after each answer, so a program at the other end of a pipe can wait for it before
  // sending the next command.
  for (std::string line; std::getline(std::cin, line);) std::cout << driver.Answer(line) << std::endl;
}

}  // namespace
}  // namespace zv

int main(int argc, char** argv) {
  zv::HarnessOptions options;
  std::string settingsFile;
  bool admitsConsole = false;
  CLI::App program("The game with no window and a fake clock. Reads a command a line and answers each in JSON.",
                   "zelvantra-drive");
  program.add_option("--data-dir", options.dataDir, "Saves and log (default: a temporary folder)")->option_text("DIR");
  program.add_option("--settings", settingsFile, "The settings file")->check(CLI::ExistingFile)->option_text("FILE");
  program.add_option("--seed", options.seed, "The random seed (default: 1)")->option_text("N");
  program.add_option_function<std::string>(
      "--now", [&](const std::string& text) { options.now = zv::ParseNow(text); },
      "The time at the start (default: 2026-01-31T09:00:00Z)");
  program.add_option_function<std::string>(
      "--size", [&](const std::string& text) { options.window = zv::ParseSize(text); },
      "The window in pixels (default: 540x960)");
  program.add_flag("--console", admitsConsole, "Admits the device to the developer console, as a developer's own is");
  return zv::RunProgram(program, argc, argv, [&] { zv::Drive(options, settingsFile, admitsConsole); });
}
