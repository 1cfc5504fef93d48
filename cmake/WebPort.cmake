# The web port, built beside the native game by emscripten's toolchain in a
# build tree of its own (build/web/build), with the site put together in
# build/web/site from the native asset generator's resources. scripts/web
# builds this target and copies the site to build-web/.
option(FACETFALL_WEB "Build the web port with emscripten and test it in headless Chromium" ON)
if(FACETFALL_SANITIZE)
  # The sanitizer build checks the native code; the page is built once, by dev.
  set(FACETFALL_WEB OFF)
endif()
if(NOT FACETFALL_WEB)
  return()
endif()

find_program(FACETFALL_EMCMAKE emcmake)
find_program(FACETFALL_NODE node)
find_program(FACETFALL_NPM npm)
find_program(FACETFALL_CHROMIUM chromium)
find_path(FACETFALL_ACORN_DIR acorn/package.json PATHS /usr/share/nodejs NO_DEFAULT_PATH)
foreach(tool FACETFALL_EMCMAKE FACETFALL_NODE FACETFALL_NPM FACETFALL_CHROMIUM FACETFALL_ACORN_DIR)
  if(NOT ${tool})
    message(FATAL_ERROR "The web port needs emscripten, node-acorn, nodejs, npm and chromium "
                        "(scripts/setup installs them), or configure with -DFACETFALL_WEB=OFF")
  endif()
endforeach()
get_filename_component(_emscripten_root "${FACETFALL_EMCMAKE}" REALPATH)
get_filename_component(_emscripten_root "${_emscripten_root}" DIRECTORY)
set(FACETFALL_EMSCRIPTEN_TOOLCHAIN "${_emscripten_root}/cmake/Modules/Platform/Emscripten.cmake")
if(NOT EXISTS "${FACETFALL_EMSCRIPTEN_TOOLCHAIN}")
  set(FACETFALL_EMSCRIPTEN_TOOLCHAIN "/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake")
endif()

set(FACETFALL_WEB_DIR "${CMAKE_BINARY_DIR}/web")
set(FACETFALL_WEB_SITE_DIR "${FACETFALL_WEB_DIR}/site")
# emscripten's optimiser finds Debian's acorn through NODE_PATH.
set(_web_env ${CMAKE_COMMAND} -E env "NODE_PATH=${FACETFALL_ACORN_DIR}")

include(ExternalProject)
ExternalProject_Add(facetfall_web
  PREFIX "${FACETFALL_WEB_DIR}/steps"
  SOURCE_DIR "${CMAKE_SOURCE_DIR}"
  BINARY_DIR "${FACETFALL_WEB_DIR}/build"
  CONFIGURE_COMMAND ${_web_env} ${CMAKE_COMMAND} -S <SOURCE_DIR> -B <BINARY_DIR> -G Ninja
    -DCMAKE_TOOLCHAIN_FILE=${FACETFALL_EMSCRIPTEN_TOOLCHAIN}
    -DCMAKE_BUILD_TYPE=Release
    -DFACETFALL_STB_INCLUDE_DIR=${FACETFALL_STB_INCLUDE_DIR}
    -DFACETFALL_WEB_RESOURCES=${FACETFALL_RESOURCE_DIR}
    -DFACETFALL_WEB_SITE=${FACETFALL_WEB_SITE_DIR}
    -DFACETFALL_TERMS_URL=${FACETFALL_TERMS_URL}
    -DFACETFALL_PRIVACY_URL=${FACETFALL_PRIVACY_URL}
    -DFACETFALL_STORE_URL=${FACETFALL_STORE_URL}
    -DFACETFALL_MAKER_URL=${FACETFALL_MAKER_URL}
    -DFACETFALL_NEWS_URL=${FACETFALL_NEWS_URL}
    -DFACETFALL_SCORES_URL=${FACETFALL_SCORES_URL}
    -DFACETFALL_SCORE_SECRET=${FACETFALL_SCORE_SECRET}
  BUILD_COMMAND ${_web_env} ${CMAKE_COMMAND} --build <BINARY_DIR>
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON
  DEPENDS facetfall_assets)
