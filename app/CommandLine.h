#pragma once

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <filesystem>
#include <functional>

#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "platform/native/OpenFile.h"

// What the programs that start from a terminal share. Heavy: for main.cpp files only.
namespace zv {

/// Parses the arguments, calls `run` and returns the exit status. Any failure is one line on the terminal.
inline int RunProgram(CLI::App& program, int argc, char** argv, const std::function<void()>& run) {
  try {
    program.parse(argc, argv);
    run();
    return 0;
  } catch (const CLI::Success& request) {  // --help and --version
    return program.exit(request);
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "{0}: {1}; see {0} --help\n", program.get_name(), error.what());
    return 2;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", program.get_name(), error.what());
    return 1;
  }
}

/// The settings file as it was read.
struct SettingsFile {
  std::string text = "{}";
  /// Why the file could not be used, if it could not; the game then plays without settings.
  std::string problem;

  /// Says the problem on the terminal and in the log, once the log is open.
  void ReportProblem() const {
    if (problem.empty()) return;
    fmt::print(stderr, "{}\n", problem);
    Log::Error("{}", problem);
  }
};

/// Loads the settings from a file, if there is one. One that cannot be used leaves every setting at its default, which
/// calls no host.
inline SettingsFile LoadSettingsFile(const std::string& path) {
  SettingsFile file;
  try {
    file.text = platform::ReadWholeFile(path).value_or("{}");
    Settings::Load(file.text);
  } catch (const std::runtime_error& error) {
    file = {.problem = fmt::format("cannot use the settings in {} ({}); playing without them until the file is "
                                   "mended or removed",
                                   path, error.what())};
    Settings::Load(file.text);
  }
  return file;
}

inline std::string FolderOf(const std::string& file) { return std::filesystem::absolute(file).parent_path(); }

}  // namespace zv
