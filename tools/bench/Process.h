#pragma once

namespace zv::bench {

/// Seconds since this process started, to the kernel's tick (a hundredth of a second).
double SecondsSinceProcessStart();
/// The memory that the process holds now, and the most that it has held, in megabytes.
double ResidentMegabytes();
double PeakResidentMegabytes();

}  // namespace zv::bench
