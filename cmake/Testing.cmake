include(GoogleTest)
find_package(GTest REQUIRED)

# facetfall_test(<name> LABEL <subsystem> SOURCES ... [LIBS ...] [ENV ...])
# One GoogleTest executable, its cases discovered into CTest under the label.
# GL and audio run headless through SDL's offscreen and dummy drivers.
function(facetfall_test name)
  cmake_parse_arguments(T "" "LABEL" "SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE facetfall_core GTest::gtest GTest::gmock GTest::gtest_main ${T_LIBS})
  target_compile_definitions(${name} PRIVATE
    FACETFALL_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    FACETFALL_RESOURCE_DIR="${FACETFALL_RESOURCE_DIR}")
  facetfall_warnings(${name})
  set(_env
    SDL_VIDEODRIVER=offscreen
    SDL_AUDIODRIVER=dummy
    LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0
    ${T_ENV})
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS "${T_LABEL}" ENVIRONMENT "${_env}")
endfunction()
