# The game core: every subsystem folder in one static library, because the
# subsystems reach each other both ways. Tests and the app link it whole.
# Its sources that never see the host's types are compiled once, position-
# independent, and shared with the library for a Java host.
include(${CMAKE_SOURCE_DIR}/cmake/CoreShared.cmake)

add_library(facetfall_core STATIC $<TARGET_OBJECTS:facetfall_core_shared> ${FACETFALL_CORE_HOST_TYPED_SOURCES})
target_include_directories(facetfall_core PUBLIC ${CMAKE_SOURCE_DIR} ${FACETFALL_SETTINGS_DIR})
target_link_libraries(facetfall_core PUBLIC ff_platform)
facetfall_warnings(facetfall_core)
