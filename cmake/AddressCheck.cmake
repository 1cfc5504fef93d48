# The addresses go into string literals and are opened or extended as they
# stand, so each is checked here rather than found broken in the game: a
# scheme the game opens and a host, no quote, backslash, blank or control
# character, and a final "/" on a base address that paths are appended to.
function(facetfall_check_address name)
  cmake_parse_arguments(A "BASE" "SCHEMES" "" ${ARGN})
  set(value "${${name}}")
  if(NOT value MATCHES "^(${A_SCHEMES})://[^/]")
    message(FATAL_ERROR "${name} (\"${value}\") must begin with one of ${A_SCHEMES} followed by :// and a host")
  endif()
  if(NOT value MATCHES "^[!-~]+$" OR value MATCHES "[\"\\\\]")
    message(FATAL_ERROR "${name} (\"${value}\") must not hold quotes, backslashes, blanks or control characters")
  endif()
  if(A_BASE AND NOT value MATCHES "/$")
    message(FATAL_ERROR "${name} (\"${value}\") is a base address and must end in /")
  endif()
endfunction()
