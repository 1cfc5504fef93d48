# The libraries of the platform layer on the device. The Android project
# builds them for each ABI and makes them findable (CMAKE_PREFIX_PATH or
# CMAKE_FIND_ROOT_PATH); they get the target names that pkg-config gives
# them on the desktop, so the library's link line is the same.
find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_image REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
find_package(CURL REQUIRED)
find_package(Threads REQUIRED)
find_library(FACETFALL_LIBMD md REQUIRED)
find_path(FACETFALL_LIBMD_INCLUDE md5.h REQUIRED)
find_library(FACETFALL_GLESV2 GLESv2 REQUIRED)

function(facetfall_alias name)
  add_library(PkgConfig::${name} INTERFACE IMPORTED)
  target_link_libraries(PkgConfig::${name} INTERFACE ${ARGN})
endfunction()
facetfall_alias(SDL2 SDL2::SDL2)
facetfall_alias(SDL2_IMAGE SDL2_image::SDL2_image)
facetfall_alias(SDL2_MIXER SDL2_mixer::SDL2_mixer)
facetfall_alias(CURL CURL::libcurl)
facetfall_alias(GLESV2 ${FACETFALL_GLESV2})
facetfall_alias(LIBMD ${FACETFALL_LIBMD})
target_include_directories(PkgConfig::LIBMD INTERFACE ${FACETFALL_LIBMD_INCLUDE})
