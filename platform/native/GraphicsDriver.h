#pragma once

namespace zv::platform {

/// Keeps the loaded OpenGL driver in memory until the process ends. Mesa holds a few allocations in static variables,
/// which the leak sanitizer reports if the driver is unloaded before it looks.
void KeepGraphicsDriverLoaded();

}  // namespace zv::platform
