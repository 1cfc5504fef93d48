# The game core: every subsystem folder in one static library, because the
# subsystems reach each other both ways. Tests and the app link it whole.
include(${CMAKE_SOURCE_DIR}/cmake/CoreSources.cmake)

add_library(facetfall_core STATIC ${FACETFALL_CORE_SOURCES})
target_include_directories(facetfall_core PUBLIC ${CMAKE_SOURCE_DIR} ${FACETFALL_SETTINGS_DIR})
target_link_libraries(facetfall_core PUBLIC ff_platform)
facetfall_warnings(facetfall_core)
