# The libraries of ../Libraries.cmake, under the same names, for the browser. Debian has them for the host only, so
# they are compiled here from its source packages, which ./play --web unpacks.
enable_language(C)
set(CMAKE_C_FLAGS_RELEASE ${CMAKE_CXX_FLAGS_RELEASE})
set(WEB_SOURCES_DIR ${CMAKE_SOURCE_DIR}/build/web-sources CACHE PATH "Holds a folder of sources for each library")

# zv_web_library(<folder> AS <name> INCLUDES <folder>... SOURCES <glob>... [DEFINES <macro>...])
function(zv_web_library folder)
  cmake_parse_arguments(ARG "" "AS" "INCLUDES;SOURCES;DEFINES" ${ARGN})
  list(TRANSFORM ARG_INCLUDES PREPEND ${WEB_SOURCES_DIR}/${folder}/)
  list(TRANSFORM ARG_SOURCES PREPEND ${WEB_SOURCES_DIR}/${folder}/)
  file(GLOB sources ${ARG_SOURCES})
  if(NOT sources)
    message(FATAL_ERROR "There are no sources in ${WEB_SOURCES_DIR}/${folder}; ./play --web fetches them")
  endif()
  add_library(${folder} STATIC ${sources})
  target_include_directories(${folder} SYSTEM PUBLIC ${ARG_INCLUDES})
  target_compile_definitions(${folder} PRIVATE ${ARG_DEFINES})
  target_compile_options(${folder} PRIVATE -w)
  set_target_properties(${folder} PROPERTIES CXX_STANDARD 17)
  add_library(${ARG_AS} ALIAS ${folder})
endfunction()

# zv_include_as(<target> <folder> <path>)
# The users of <target> include <folder>/... from <path>, through a link that shows nothing else beside it.
function(zv_include_as target folder path)
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/include/${folder})
  file(CREATE_LINK ${path} ${CMAKE_BINARY_DIR}/include/${folder}/${folder} SYMBOLIC)
  target_include_directories(${target} SYSTEM INTERFACE ${CMAKE_BINARY_DIR}/include/${folder})
endfunction()

# zv_web_headers(<folder> <header> AS <name>)
# A library that is only headers is the host's own, shown through a link so that the host's C library stays out of sight.
function(zv_web_headers folder header)
  cmake_parse_arguments(ARG "" "AS" "" ${ARGN})
  find_path(${folder}_ROOT ${folder}/${header} PATHS /usr/include /usr/local/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  add_library(${ARG_AS} INTERFACE IMPORTED)
  zv_include_as(${ARG_AS} ${folder} ${${folder}_ROOT}/${folder})
endfunction()

zv_web_headers(glm glm.hpp AS glm::glm)
zv_web_headers(nlohmann json.hpp AS nlohmann_json::nlohmann_json)

zv_web_library(fmtlib AS fmt::fmt INCLUDES include SOURCES src/format.cc)
zv_web_library(box2d AS box2d::box2d INCLUDES include src SOURCES src/*/*.cpp)
zv_web_library(bullet AS PkgConfig::bullet INCLUDES src SOURCES src/bt*All.cpp)
zv_web_library(harfbuzz AS PkgConfig::TEXT INCLUDES src SOURCES src/harfbuzz.cc DEFINES HB_TINY)
zv_web_library(freetype AS freetype::freetype INCLUDES include
  SOURCES src/base/ftbase.c src/base/ftbitmap.c src/base/ftdebug.c src/base/ftinit.c src/base/ftsystem.c
          src/sfnt/sfnt.c src/smooth/smooth.c src/truetype/truetype.c
  DEFINES FT2_BUILD_LIBRARY FT_CONFIG_MODULES_H=<FreeTypeModules.h> FT_CONFIG_OPTIONS_H=<FreeTypeOptions.h>)
target_include_directories(freetype PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(harfbuzz INTERFACE freetype)
# Only SHA-256. Nettle's headers sit at the top of its source, and its users include them as <nettle/...>.
zv_web_library(nettle AS PkgConfig::nettle SOURCES sha256.c sha256-compress.c write-be32.c)
zv_include_as(nettle nettle ${WEB_SOURCES_DIR}/nettle)

add_library(PkgConfig::openal INTERFACE IMPORTED)
target_link_libraries(PkgConfig::openal INTERFACE openal)
