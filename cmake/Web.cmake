# The game for a web page, built with emscripten: facetfall.js and
# facetfall.wasm, and the page's site folder around them (scripts/web).
#   FACETFALL_WEB_RESOURCES  the native asset generator's output (build/resources)
#   FACETFALL_WEB_SITE       where the site is put together (page, .js, .wasm, res/)
set(FACETFALL_WEB_RESOURCES "" CACHE PATH "resources made by the native asset generator")
set(FACETFALL_WEB_SITE "${CMAKE_BINARY_DIR}/site" CACHE PATH "the static site")

include(${CMAKE_SOURCE_DIR}/cmake/CoreSources.cmake)
include(${CMAKE_SOURCE_DIR}/cmake/PlatformSources.cmake)

add_library(ff_platform STATIC ${FACETFALL_PLATFORM_PORTABLE_SOURCES} ${FACETFALL_PLATFORM_WEB_SOURCES}
  ${FACETFALL_PLATFORM_CPPHOST_SOURCES})
target_include_directories(ff_platform PUBLIC ${CMAKE_SOURCE_DIR} ${FACETFALL_SETTINGS_DIR})
target_include_directories(ff_platform SYSTEM PRIVATE ${FACETFALL_STB_INCLUDE_DIR})
facetfall_warnings(ff_platform)

add_library(facetfall_core STATIC ${FACETFALL_CORE_SOURCES})
target_include_directories(facetfall_core PUBLIC ${CMAKE_SOURCE_DIR} ${FACETFALL_SETTINGS_DIR})
target_link_libraries(facetfall_core PUBLIC ff_platform)
facetfall_warnings(facetfall_core)

file(GLOB _app_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/app/*.cpp" "${CMAKE_SOURCE_DIR}/app/web/*.cpp")
add_executable(facetfall ${_app_sources})
target_link_libraries(facetfall PRIVATE facetfall_core)
facetfall_warnings(facetfall)
set_target_properties(facetfall PROPERTIES SUFFIX ".js")
# WebGL 1 is GL ES 2; the page, not emscripten's shell, starts the module
# (Module is set up by app/web/page/facetfall-page.js before this file runs).
target_link_options(facetfall PRIVATE
  -sENVIRONMENT=web
  -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=1
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
  -sFETCH=1
  -sEXIT_RUNTIME=0
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free
  -sEXPORTED_RUNTIME_METHODS=callMain,ccall,cwrap,FS,UTF8ToString,stringToUTF8,lengthBytesUTF8
  -lhtml5.js)

# The site: the page of our own, the game's two files and the resources.
set(_page_dir "${CMAKE_SOURCE_DIR}/app/web/page")
file(GLOB _page_files CONFIGURE_DEPENDS "${_page_dir}/*")
add_custom_target(facetfall_site ALL
  COMMAND ${CMAKE_COMMAND} -DSITE=${FACETFALL_WEB_SITE} -DPAGE=${_page_dir}
          -DRESOURCES=${FACETFALL_WEB_RESOURCES} -DGAME_JS=$<TARGET_FILE:facetfall>
          -P ${CMAKE_SOURCE_DIR}/cmake/WebSite.cmake
  DEPENDS facetfall ${_page_files}
  COMMENT "Putting the web site together in ${FACETFALL_WEB_SITE}"
  VERBATIM)

# The browser test's page of the HTTP client (tests/web/page), beside the
# game in the build, not in the site.
add_executable(web_http_test ${CMAKE_SOURCE_DIR}/tests/web/page/HttpClientPage.cpp)
target_link_libraries(web_http_test PRIVATE ff_platform)
facetfall_warnings(web_http_test)
set_target_properties(web_http_test PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/test-pages")
target_link_options(web_http_test PRIVATE -sENVIRONMENT=web -sFETCH=1 -sALLOW_MEMORY_GROWTH=1 -lhtml5.js)
