# The host's string and object types are JNI's own in the library for a Java
# host and stand-ins of the same shape in the other builds, so a source that
# sees them (through platform/HostJni.h, or a header that includes it) is
# compiled once for each. Every other source is compiled once, position-
# independent, and shared by the game and the library.
include_guard(GLOBAL)

set(_facetfall_host_typed_headers platform/HostJni.h)

# True in <out> when <file> includes a header that shows the host's types.
function(facetfall_sees_host_types file out)
  set(_found FALSE)
  file(STRINGS "${file}" _includes REGEX "^#include \"")
  foreach(line ${_includes})
    string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" _included "${line}")
    if(_included IN_LIST _facetfall_host_typed_headers)
      set(_found TRUE)
    endif()
  endforeach()
  set(${out} ${_found} PARENT_SCOPE)
endfunction()

# Every header of the tree that shows the host's types, found by following
# includes until no more are found.
include(${CMAKE_SOURCE_DIR}/cmake/CoreSources.cmake)
set(_facetfall_headers)
foreach(dir platform app ${FACETFALL_CORE_DIRS})
  file(GLOB_RECURSE _dir_headers RELATIVE "${CMAKE_SOURCE_DIR}" CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.h")
  list(APPEND _facetfall_headers ${_dir_headers})
endforeach()
set(_grew TRUE)
while(_grew)
  set(_grew FALSE)
  foreach(header ${_facetfall_headers})
    if(NOT header IN_LIST _facetfall_host_typed_headers)
      facetfall_sees_host_types("${CMAKE_SOURCE_DIR}/${header}" _sees)
      if(_sees)
        list(APPEND _facetfall_host_typed_headers ${header})
        set(_grew TRUE)
      endif()
    endif()
  endforeach()
endwhile()

# facetfall_split_by_host_types(<sources> <typed out> <shared out>): the
# sources in the list named <sources>, parted into those that see the host's
# types and the rest.
function(facetfall_split_by_host_types sources typed_out shared_out)
  set(_typed)
  set(_shared)
  foreach(source ${${sources}})
    facetfall_sees_host_types("${source}" _sees)
    if(_sees)
      list(APPEND _typed ${source})
    else()
      list(APPEND _shared ${source})
    endif()
  endforeach()
  set(${typed_out} ${_typed} PARENT_SCOPE)
  set(${shared_out} ${_shared} PARENT_SCOPE)
endfunction()
