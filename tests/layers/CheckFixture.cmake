# cmake -DRULES=<IncludeRules.cmake> -DFIXTURE=<folder> -P CheckFixture.cmake
#
# The include check run over a small tree that breaks each rule once or
# twice beside includes that are allowed: it must fail, and name exactly the
# places listed in the tree's expected.txt (file:line, one a line).
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${FIXTURE} -P ${RULES}
                RESULT_VARIABLE result ERROR_VARIABLE report OUTPUT_QUIET)
if(result EQUAL 0)
  message(FATAL_ERROR "the include check passed a tree that breaks its rules")
endif()
file(STRINGS "${FIXTURE}/expected.txt" expected)
string(REGEX MATCHALL "[^\n]+:[0-9]+: [^\n]*  -- " named "${report}")
list(LENGTH named namedCount)
list(LENGTH expected expectedCount)
foreach(place ${expected})
  string(FIND "${report}" "${place}: " at)
  if(at EQUAL -1)
    message(SEND_ERROR "the include check did not name ${place}")
  endif()
endforeach()
if(NOT namedCount EQUAL expectedCount)
  message(FATAL_ERROR "the include check named ${namedCount} places, ${expectedCount} expected:\n${report}")
endif()
