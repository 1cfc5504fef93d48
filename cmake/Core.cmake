# The game core: every subsystem folder in one static library, because the
# subsystems reach each other both ways (screens open the puzzle board and the
# puzzle board opens screens). Tests and the app link it whole.
set(FACETFALL_CORE_DIRS framework graphics puzzle widgets motion screens storage sound services)
set(_core_sources)
foreach(dir ${FACETFALL_CORE_DIRS})
  file(GLOB_RECURSE _dir_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
  list(APPEND _core_sources ${_dir_sources})
endforeach()

add_library(facetfall_core STATIC ${_core_sources})
target_include_directories(facetfall_core PUBLIC ${CMAKE_SOURCE_DIR} ${FACETFALL_SETTINGS_DIR})
target_link_libraries(facetfall_core PUBLIC ff_platform)
facetfall_warnings(facetfall_core)
