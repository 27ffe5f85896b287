#include "tools/bench/Process.h"

#include <time.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace zv::bench {
namespace {

constexpr double kKilobytesPerMegabyte = 1024;

/// A line such as "VmRSS:   123456 kB" of /proc/self/status.
double StatusKilobytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field + ":")) return std::stod(line.substr(field.size() + 1));
  }
  throw std::runtime_error("/proc/self/status has no " + field);
}

}  // namespace

double SecondsSinceProcessStart() {
  std::ifstream file("/proc/self/stat");
  std::string stat((std::istreambuf_iterator<char>(file)), {});
  // The name, in parentheses, may hold spaces; the start time is the 20th field after it.
  std::istringstream fields(stat.substr(stat.rfind(')') + 2));
  std::string field;
  for (int index = 0; index < 20; ++index) fields >> field;
  const double startedAfterBoot = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 - startedAfterBoot;
}

double ResidentMegabytes() { return StatusKilobytes("VmRSS") / kKilobytesPerMegabyte; }

double PeakResidentMegabytes() { return StatusKilobytes("VmHWM") / kKilobytesPerMegabyte; }

}  // namespace zv::bench
