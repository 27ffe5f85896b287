# What every source file shares: includes from the project's root, and one precompiled header.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(zv_precompiled OBJECT ${CMAKE_BINARY_DIR}/precompiled.cpp)
target_precompile_headers(zv_precompiled PRIVATE
  <algorithm> <array> <chrono> <cmath> <functional> <map> <memory> <optional> <span> <string> <string_view>
  <unordered_map> <variant> <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

add_library(zv_common INTERFACE)
target_include_directories(zv_common INTERFACE ${CMAKE_SOURCE_DIR})
target_link_libraries(zv_common INTERFACE fmt::fmt glm::glm)
if(EMSCRIPTEN)
  # Catching is off by default there, and costs size and time: the outside libraries do without.
  target_compile_options(zv_common INTERFACE -fexceptions)
  target_link_options(zv_common INTERFACE -fexceptions)
  # Its standard library has coroutines only as an experiment, which its compiler warns of.
  target_compile_options(zv_common INTERFACE -Wno-deprecated-experimental-coroutine)
endif()
target_link_libraries(zv_precompiled PRIVATE zv_common)

# zv_layer(<target> [FOLDERS <folder>...] [USES <target>...] [HIDES <library>...])
# A static library of every .cpp file but main.cpp below FOLDERS (default: this folder). USES are the layers beneath
# it; HIDES are outside libraries that its headers do not show.
function(zv_layer target)
  cmake_parse_arguments(ARG "" "" "FOLDERS;USES;HIDES" ${ARGN})
  if(NOT ARG_FOLDERS)
    set(ARG_FOLDERS .)
  endif()
  list(TRANSFORM ARG_FOLDERS APPEND /*.cpp)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_FOLDERS})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    set(sources ${CMAKE_BINARY_DIR}/precompiled.cpp)
  endif()
  add_library(${target} STATIC ${sources})
  target_link_libraries(${target} PUBLIC zv_common ${ARG_USES} PRIVATE ${ARG_HIDES})
  target_precompile_headers(${target} REUSE_FROM zv_precompiled)
endfunction()
