# Fills build/assets, the folder that the game reads: art rasterised from SVG, fonts from the system's packages, and
# every other file under assets/ as it is.
set(ZELVANTRA_ASSETS_DIR ${CMAKE_BINARY_DIR}/assets)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(rasterise ${RSVG_CONVERT} --output)
if(EMSCRIPTEN)
  # Flat art looks the same in 256 colours, and is a fraction of the download.
  find_program(PNGQUANT pngquant REQUIRED)
  set(rasterise sh -c "${RSVG_CONVERT} \"$1\" | ${PNGQUANT} --nofs --strip - >\"$0\"")
endif()

# zv_asset(<source> <name in build/assets> [<command>...]) makes one file; without a command, by copying.
function(zv_asset source name)
  set(output ${ZELVANTRA_ASSETS_DIR}/${name})
  set(command ${CMAKE_COMMAND} -E copy ${source} ${output})
  if(ARGN)
    set(command ${ARGN} ${output} ${source})
  endif()
  cmake_path(GET output PARENT_PATH folder)
  file(MAKE_DIRECTORY ${folder})
  add_custom_command(OUTPUT ${output} COMMAND ${command} DEPENDS ${source} COMMENT "Asset ${name}" VERBATIM)
  set(asset_files ${asset_files} ${output} PARENT_SCOPE)
endfunction()

# Emscripten would look for the host's files inside its own root.
macro(zv_find_shared_file variable name folder)
  find_file(${variable} ${name} PATHS /usr/share /usr/local/share PATH_SUFFIXES ${folder}
            NO_CMAKE_FIND_ROOT_PATH REQUIRED)
endmacro()

file(GLOB_RECURSE asset_sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/assets ${CMAKE_SOURCE_DIR}/assets/*)
foreach(name ${asset_sources})
  if(name MATCHES "^(art/.*)\\.svg$")
    zv_asset(${CMAKE_SOURCE_DIR}/assets/${name} ${CMAKE_MATCH_1}.png ${rasterise})
  else()
    zv_asset(${CMAKE_SOURCE_DIR}/assets/${name} ${name})
  endif()
endforeach()

zv_find_shared_file(TEXT_FONT Quicksand-Bold.ttf fonts/truetype/quicksand)
zv_find_shared_file(PLAIN_FONT Quicksand-Medium.ttf fonts/truetype/quicksand)
zv_find_shared_file(ICON_FONT MaterialIcons-Regular.ttf fonts/truetype/material-design-icons-iconfont)
zv_find_shared_file(FALLBACK_FONT wqy-microhei.ttc fonts/truetype/wqy)
foreach(font ${TEXT_FONT} ${PLAIN_FONT} ${ICON_FONT} ${FALLBACK_FONT})
  cmake_path(GET font FILENAME name)
  zv_asset(${font} fonts/${name})
endforeach()

add_custom_target(zv_assets ALL DEPENDS ${asset_files})
