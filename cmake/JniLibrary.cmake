# libfacetfall.so: the game for a Java host application, which loads it
# (JNI_OnLoad installs the JNI host bridge of platform/jni) and answers
# through the exported Java_com_kelvane_... functions. The core and the
# platform layer are compiled again for it, with FACETFALL_JNI, so that those
# functions take JNI's own types. The desktop's window, event loop and C++
# host are not part of it: the Java host owns the window.
include(${CMAKE_SOURCE_DIR}/cmake/CoreSources.cmake)

if(ANDROID)
  find_package(JNI REQUIRED)
else()
  find_package(JNI REQUIRED COMPONENTS JVM)
endif()

include(${CMAKE_SOURCE_DIR}/cmake/PlatformSources.cmake)
# Until the device has its own, the desktop's audio engine and link opener
# stand in for them.
set(_jni_platform_sources
  ${FACETFALL_PLATFORM_PORTABLE_SOURCES} ${FACETFALL_PLATFORM_CURL_SOURCES} ${FACETFALL_PLATFORM_JNI_SOURCES}
  "${FACETFALL_PLATFORM_DIR}/desktop/AudioEngine.cpp" "${FACETFALL_PLATFORM_DIR}/desktop/UrlOpener.cpp")

add_library(facetfall_jni SHARED ${FACETFALL_CORE_SOURCES} ${_jni_platform_sources})
set_target_properties(facetfall_jni PROPERTIES OUTPUT_NAME facetfall)
target_compile_definitions(facetfall_jni PUBLIC FACETFALL_JNI)
target_include_directories(facetfall_jni PUBLIC ${CMAKE_SOURCE_DIR} ${FACETFALL_SETTINGS_DIR})
target_include_directories(facetfall_jni SYSTEM PRIVATE ${FACETFALL_STB_INCLUDE_DIR})
target_link_libraries(facetfall_jni
  PUBLIC JNI::JNI
  PRIVATE PkgConfig::SDL2 PkgConfig::SDL2_MIXER PkgConfig::GLESV2 PkgConfig::CURL Threads::Threads)
if(ANDROID)
  target_link_libraries(facetfall_jni PRIVATE log)
endif()
# Every symbol the library needs is in it or in the libraries above; the VM
# would otherwise find out only when it loads the library.
target_link_options(facetfall_jni PRIVATE -Wl,--no-undefined)
facetfall_warnings(facetfall_jni)
