# Every source of the game core: the subsystem folders, which reach each
# other both ways (screens open the puzzle board and the puzzle board opens
# screens).
set(FACETFALL_CORE_DIRS framework graphics puzzle widgets motion screens storage sound services)
set(FACETFALL_CORE_SOURCES)
foreach(dir ${FACETFALL_CORE_DIRS})
  file(GLOB_RECURSE _dir_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
  list(APPEND FACETFALL_CORE_SOURCES ${_dir_sources})
endforeach()
