# The libraries the game library links on the device, beside the NDK's own
# (log, and GLESv2 from the NDK's sysroot). The Android project builds
# libcurl for each ABI and makes it findable (CMAKE_PREFIX_PATH or
# CMAKE_FIND_ROOT_PATH), with the header-only picture codec (stb); they get
# the target names that pkg-config gives them on the desktop, so the
# library's link line is the same.
find_package(CURL REQUIRED)
find_package(Threads REQUIRED)
find_library(FACETFALL_GLESV2 GLESv2 REQUIRED)

function(facetfall_alias name)
  add_library(PkgConfig::${name} INTERFACE IMPORTED)
  target_link_libraries(PkgConfig::${name} INTERFACE ${ARGN})
endfunction()
facetfall_alias(CURL CURL::libcurl)
facetfall_alias(GLESV2 ${FACETFALL_GLESV2})
