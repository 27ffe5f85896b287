/*
 * Lists the libraries loaded in the process and pins those whose file names look like a Mesa
 * driver. It finds only what is loaded already, so it has to run after the driver.
 */
#include "platform/native/GraphicsDriver.h"

#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>

namespace zv::platform {

void KeepGraphicsDriverLoaded() {
  std::vector<std::string> libraries;
  dl_iterate_phdr(
      [](dl_phdr_info* library, size_t, void* list) {
        static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
        // Zero asks for the next library; another value would end the walk.
        return 0;
      },
      &libraries);
  for (const std::string& path : libraries) {
    const bool isDriver = path.ends_with("_dri.so") || path.find("_mesa.so") != std::string::npos;
    // NOLOAD brings in nothing new, and NODELETE marks the library already there to stay.
    if (isDriver) dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
  }
}

}  // namespace zv::platform
