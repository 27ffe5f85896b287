/*
 * Runs the game as a desktop program. main turns the arguments into Options and lets RunProgram
 * call Play, which builds the platform, the log file and the application, then loops over frames
 * until the application wants to quit.
 */
#include <random>

#include "app/Boot.h"
#include "app/CommandLine.h"
#include "app/LogFile.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/UserFolders.h"

namespace zv {
namespace {

struct Options {
  std::string dataDir;
  std::string settingsFile = platform::UserConfigFolder() + "/settings.json";
  bool isVerbose = false;
};

// With a data folder of /tmp/z, saves and state both go to /tmp/z and temporary files to
// /tmp/z/cache. The settings folder follows the settings file in either case.
platform::FolderPaths ChooseFolders(const Options& options) {
  const bool isDefault = options.dataDir.empty();
  return {.assets = platform::FindAssetsFolder(),
          .data = isDefault ? platform::UserDataFolder() : options.dataDir,
          .state = isDefault ? platform::UserStateFolder() : options.dataDir,
          .temporary = isDefault ? platform::UserCacheFolder() : options.dataDir + "/cache",
          .settings = FolderOf(options.settingsFile)};
}

void RunUntilQuit(Application& application, platform::DesktopPlatform& desktop) {
  // The time is subtracted as doubles and only the small difference is narrowed to float, which
  // keeps frame times precise after a long run.
  for (double previous = desktop.Uptime(); !application.WantsToQuit();) {
    const double now = desktop.Uptime();
    application.RunFrame(static_cast<float>(now - std::exchange(previous, now)), true);
    if (application.IsPaused()) {
      desktop.GetWindow().Idle();
    } else {
      desktop.GetWindow().Present();
    }
  }
}

// The order matters: a settings problem is reported once the log file listens, and the locals die
// in reverse, so the log outlives the application and the platform outlives both.
void Play(const Options& options) {
  const SettingsFile settings = LoadSettingsFile(options.settingsFile);
  platform::DesktopPlatform desktop(ChooseFolders(options));
  const LogFile log(desktop, options.isVerbose);
  settings.ReportProblem();

  ApplicationSetup setup = MakeGameSetup();
  // random_device yields 32 bits a call, so two draws fill the high and low halves.
  setup.seed = uint64_t{std::random_device()()} << 32 | std::random_device()();
  Log::Info("Zelvantra {}, seed {}", setup.version, setup.seed);
  Application application(desktop, std::move(setup));
  RunUntilQuit(application, desktop);
}

}  // namespace
}  // namespace zv

int main(int argc, char** argv) {
  // Declared before the program, which keeps references to its members and writes the parsed
  // values there.
  zv::Options options;
  CLI::App program("Draw a perfect circle, and play more one-finger games.", "zelvantra");
  program.set_version_flag("--version", "zelvantra " ZELVANTRA_VERSION, "Print the version and exit");
  program.add_flag("--verbose", options.isVerbose, "Print the log to the terminal");
  program.add_option("--data-dir", options.dataDir, "Keep saves and the log in this folder")->option_text("DIR");
  program.add_option("--settings", options.settingsFile, "Read this file in place of " + options.settingsFile)
      ->check(CLI::ExistingFile)
      ->option_text("FILE");
  return zv::RunProgram(program, argc, argv, [&] { zv::Play(options); });
}
