# The sources of the core and of the portable platform that never see the
# host's types (cmake/HostTypes.cmake), each compiled once for the game and
# the library for a Java host alike.
include_guard(GLOBAL)
include(${CMAKE_SOURCE_DIR}/cmake/HostTypes.cmake)
include(${CMAKE_SOURCE_DIR}/cmake/PlatformSources.cmake)

facetfall_split_by_host_types(FACETFALL_CORE_SOURCES FACETFALL_CORE_HOST_TYPED_SOURCES _core_shared)
facetfall_split_by_host_types(FACETFALL_PLATFORM_PORTABLE_SOURCES FACETFALL_PLATFORM_HOST_TYPED_SOURCES _platform_shared)

add_library(facetfall_core_shared OBJECT ${_core_shared})
add_library(ff_platform_shared OBJECT ${_platform_shared})
foreach(target facetfall_core_shared ff_platform_shared)
  set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR} ${FACETFALL_SETTINGS_DIR})
  target_link_libraries(${target} PRIVATE PkgConfig::GLESV2)
  facetfall_warnings(${target})
endforeach()
target_include_directories(ff_platform_shared SYSTEM PRIVATE ${FACETFALL_STB_INCLUDE_DIR})
target_link_libraries(ff_platform_shared PRIVATE PkgConfig::CURL Threads::Threads)
