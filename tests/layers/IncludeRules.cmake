# cmake -DROOT=<source tree> -P IncludeRules.cmake
#
# The arrows between the folders point one way. This fails, naming every
# include that points the wrong way:
#   - a game folder includes SDL, GL, EGL, curl, JNI or emscripten headers,
#     which only platform/ may use;
#   - platform/ includes a game folder;
#   - base/ includes a game folder: it is the bottom of the house;
#   - a lower layer (graphics, widgets, motion, storage, sound, services)
#     includes a framework header other than framework/Board.h;
#   - storage/ includes puzzle/;
#   - framework/ includes puzzle/ or screens/: it reaches the screens it
#     starts through framework/ScreenLinks.h;
#   - puzzle/ and screens/ include each other: they reach each other
#     through framework/ScreenLinks.h.
cmake_minimum_required(VERSION 3.25)
if(NOT ROOT)
  message(FATAL_ERROR "usage: cmake -DROOT=<source tree> -P IncludeRules.cmake")
endif()

set(_game_folders base framework graphics puzzle widgets motion screens storage sound services app)
set(_lower_folders graphics widgets motion storage sound services)
set(_platform_headers "^(SDL|GLES2/|GLES3/|GL/|EGL/|KHR/|curl/|jni\\.h|emscripten)")

set(_sources)
foreach(folder ${_game_folders} platform)
  file(GLOB_RECURSE _found RELATIVE "${ROOT}" "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
  list(APPEND _sources ${_found})
endforeach()

set(_count 0)
function(_forbidden file number line why)
  message("${file}:${number}: ${line}  -- ${why}")
  math(EXPR _next "${_count} + 1")
  set(_count ${_next} PARENT_SCOPE)
endfunction()

foreach(file ${_sources})
  string(REGEX MATCH "^[^/]+" from "${file}")
  file(STRINGS "${ROOT}/${file}" _lines)
  set(number 0)
  foreach(line IN LISTS _lines)
    math(EXPR number "${number} + 1")
    if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]+)")
      continue()
    endif()
    set(kind "${CMAKE_MATCH_1}")
    set(header "${CMAKE_MATCH_2}")
    if(kind STREQUAL "<")
      if(NOT from STREQUAL "platform" AND header MATCHES "${_platform_headers}")
        _forbidden("${file}" ${number} "${line}" "only platform/ includes the platform's libraries")
      endif()
      continue()
    endif()
    string(REGEX MATCH "^[^/]+" to "${header}")
    if(to STREQUAL from OR NOT to IN_LIST _game_folders)
      continue()
    endif()
    if(from STREQUAL "platform")
      _forbidden("${file}" ${number} "${line}" "platform/ never includes a game folder")
    elseif(from STREQUAL "base")
      _forbidden("${file}" ${number} "${line}" "base/ includes nothing of the game")
    elseif(from IN_LIST _lower_folders AND to STREQUAL "framework" AND NOT header STREQUAL "framework/Board.h")
      _forbidden("${file}" ${number} "${line}" "lower layers include framework/Board.h alone")
    elseif(from STREQUAL "framework" AND (to STREQUAL "puzzle" OR to STREQUAL "screens"))
      _forbidden("${file}" ${number} "${line}" "framework/ reaches the screens through framework/ScreenLinks.h")
    elseif(from STREQUAL "storage" AND to STREQUAL "puzzle")
      _forbidden("${file}" ${number} "${line}" "storage/ does not include puzzle/")
    elseif((from STREQUAL "puzzle" AND to STREQUAL "screens") OR (from STREQUAL "screens" AND to STREQUAL "puzzle"))
      _forbidden("${file}" ${number} "${line}" "puzzle/ and screens/ meet through framework/ScreenLinks.h")
    endif()
  endforeach()
endforeach()

if(_count GREATER 0)
  message(FATAL_ERROR "${_count} includes point the wrong way between the folders")
endif()
list(LENGTH _sources _read)
message(STATUS "the includes of ${_read} files keep to the layers")
