# OpenGL ES, which a browser has built in, and stb's PNG reader and writer.
add_library(zv_graphics INTERFACE)
find_path(STB_INCLUDE_DIR stb_image.h PATHS /usr/include /usr/local/include PATH_SUFFIXES stb
          NO_CMAKE_FIND_ROOT_PATH REQUIRED)
target_include_directories(zv_graphics SYSTEM INTERFACE ${STB_INCLUDE_DIR})

if(EMSCRIPTEN)
  include(cmake/web/Libraries.cmake)
  return()
endif()

find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(box2d REQUIRED)
pkg_check_modules(bullet REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(openal REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(alsa REQUIRED IMPORTED_TARGET alsa)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
pkg_check_modules(TEXT REQUIRED IMPORTED_TARGET freetype2 harfbuzz)
pkg_check_modules(nettle REQUIRED IMPORTED_TARGET nettle)

pkg_check_modules(Gles REQUIRED IMPORTED_TARGET glesv2)
target_link_libraries(zv_graphics INTERFACE PkgConfig::Gles)
