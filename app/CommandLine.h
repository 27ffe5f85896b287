#pragma once

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <filesystem>
#include <functional>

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

/// Loads the settings from a file, if there is one, and returns its text. Throws, saying what to do, when it is
/// unusable.
inline std::string LoadSettingsFile(const std::string& path) {
  try {
    std::string text = platform::ReadWholeFile(path).value_or("{}");
    Settings::Load(text);
    return text;
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(
        fmt::format("cannot use the settings in {} ({}); mend or remove the file", path, error.what()));
  }
}

inline std::string FolderOf(const std::string& file) { return std::filesystem::absolute(file).parent_path(); }

}  // namespace zv
