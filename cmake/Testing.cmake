include(GoogleTest)
find_package(GTest REQUIRED)

# facetfall_test(<name> LABEL <subsystem> SOURCES ... [CORE <target>] [LIBS ...] [ENV ...])
# One GoogleTest executable, its cases discovered into CTest under the label.
# It links the game as the static facetfall_core, or as CORE (the library
# for a Java host). GL and audio run headless through SDL's offscreen and
# dummy drivers.
function(facetfall_test name)
  cmake_parse_arguments(T "" "LABEL;CORE" "SOURCES;LIBS;ENV" ${ARGN})
  if(NOT T_CORE)
    set(T_CORE facetfall_core)
  endif()
  add_executable(${name} ${T_SOURCES})
  # Tests read the pictures the game writes with a decoder of their own, and
  # check its digests against an MD5 of their own.
  target_link_libraries(${name} PRIVATE ${T_CORE} GTest::gtest GTest::gmock GTest::gtest_main
                                        PkgConfig::SDL2_IMAGE PkgConfig::LIBMD ${T_LIBS})
  target_compile_definitions(${name} PRIVATE
    FACETFALL_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    FACETFALL_RESOURCE_DIR="${FACETFALL_RESOURCE_DIR}")
  facetfall_warnings(${name})
  # Mesa's software rasteriser starts a thread per CPU the machine shows;
  # two are plenty for a test's small pictures, and with many more the leak
  # checker's thread suspender has been seen to crash at exit.
  set(_env
    SDL_VIDEODRIVER=offscreen
    SDL_AUDIODRIVER=dummy
    LP_NUM_THREADS=2
    LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0
    ${T_ENV})
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    TEST_LIST ${name}_TESTS
    PROPERTIES LABELS "${T_LABEL}")
  # The environment is a list, which the discovery script would split into
  # separate arguments; it is set on the discovered tests from a file of our own.
  set(_env_file "${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cmake")
  file(WRITE "${_env_file}"
    "if(${name}_TESTS)\n  set_tests_properties(\${${name}_TESTS} PROPERTIES ENVIRONMENT \"${_env}\")\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${_env_file}")
endfunction()
