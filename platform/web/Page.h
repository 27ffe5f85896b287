#pragma once

#include <emscripten/val.h>

#include <string>
#include <string_view>

namespace zv::platform {

/// One of the objects that page/main.js hands to the program: "launcher", "screen", "storage", "downloads",
/// "network" or "device". Their methods never throw, since C++ could not catch it.
inline emscripten::val PagePart(const char* name) { return emscripten::val::module_property("page")[name]; }

/// The bytes as a Uint8Array that is good for one call. A std::string would cross as UTF-8 text.
inline emscripten::val AsBytes(std::string_view bytes) {
  return emscripten::val(emscripten::typed_memory_view(bytes.size(), reinterpret_cast<const uint8_t*>(bytes.data())));
}

}  // namespace zv::platform
