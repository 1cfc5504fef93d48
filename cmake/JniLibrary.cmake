# libfacetfall.so: the whole game for a Java host application, which loads
# it (JNI_OnLoad installs the JNI host bridge of platform/jni) and runs it
# through the natives of the engine's Java class (platform/jni/java). The
# sources of the core and the portable platform that see the host's types,
# the device port and the game's application (app/, with its entry in
# app/device/) are compiled again for it, with FACETFALL_JNI, so that the
# exported Java_... functions take JNI's own types; the rest of the core and
# the platform is shared with the game (cmake/CoreShared.cmake). The desktop's window, event loop, audio and C++ host are not part
# of it, and it spawns no program.
include(${CMAKE_SOURCE_DIR}/cmake/CoreShared.cmake)

if(ANDROID)
  find_package(JNI REQUIRED)
else()
  find_package(JNI REQUIRED COMPONENTS JVM)
endif()

file(GLOB _jni_app_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/app/*.cpp" "${CMAKE_SOURCE_DIR}/app/device/*.cpp")

add_library(facetfall_jni SHARED
  $<TARGET_OBJECTS:facetfall_core_shared> ${FACETFALL_CORE_HOST_TYPED_SOURCES} ${_jni_app_sources}
  $<TARGET_OBJECTS:ff_platform_shared> ${FACETFALL_PLATFORM_HOST_TYPED_SOURCES}
  ${FACETFALL_PLATFORM_CURL_SOURCES} ${FACETFALL_PLATFORM_JNI_SOURCES})
set_target_properties(facetfall_jni PROPERTIES OUTPUT_NAME facetfall)
target_compile_definitions(facetfall_jni PUBLIC FACETFALL_JNI)
target_include_directories(facetfall_jni PUBLIC ${CMAKE_SOURCE_DIR} ${FACETFALL_SETTINGS_DIR})
target_include_directories(facetfall_jni SYSTEM PRIVATE ${FACETFALL_STB_INCLUDE_DIR})
target_link_libraries(facetfall_jni
  PUBLIC JNI::JNI
  PRIVATE PkgConfig::GLESV2 PkgConfig::CURL Threads::Threads)
if(ANDROID)
  target_link_libraries(facetfall_jni PRIVATE log)
endif()
# Every symbol the library needs is in it or in the libraries above; the VM
# would otherwise find out only when it loads the library.
target_link_options(facetfall_jni PRIVATE -Wl,--no-undefined)
facetfall_warnings(facetfall_jni)

# The engine's Java class, for the hosts that compile it with their own
# (a phone's project, the tests).
set(FACETFALL_ENGINE_JAVA_DIR "${FACETFALL_PLATFORM_DIR}/jni/java")
