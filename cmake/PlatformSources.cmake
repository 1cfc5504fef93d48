# The platform layer's sources, by folder: the portable half every port
# shares (GL ES 2 and the C library), the ports, the libcurl client the
# desktop and the device share, and the host written in C++ that the desktop
# and the page share (the device's host is the Java one).
set(FACETFALL_PLATFORM_DIR "${CMAKE_SOURCE_DIR}/platform")
file(GLOB FACETFALL_PLATFORM_PORTABLE_SOURCES CONFIGURE_DEPENDS "${FACETFALL_PLATFORM_DIR}/*.cpp")
file(GLOB FACETFALL_PLATFORM_DESKTOP_SOURCES CONFIGURE_DEPENDS "${FACETFALL_PLATFORM_DIR}/desktop/*.cpp")
file(GLOB FACETFALL_PLATFORM_CURL_SOURCES CONFIGURE_DEPENDS "${FACETFALL_PLATFORM_DIR}/curl/*.cpp")
file(GLOB FACETFALL_PLATFORM_CPPHOST_SOURCES CONFIGURE_DEPENDS "${FACETFALL_PLATFORM_DIR}/cpphost/*.cpp")
file(GLOB FACETFALL_PLATFORM_WEB_SOURCES CONFIGURE_DEPENDS "${FACETFALL_PLATFORM_DIR}/web/*.cpp")
file(GLOB FACETFALL_PLATFORM_JNI_SOURCES CONFIGURE_DEPENDS "${FACETFALL_PLATFORM_DIR}/jni/*.cpp")

# The picture codec is a header-only library; its one implementation unit
# is ours (platform/StbImage.cpp).
find_path(FACETFALL_STB_INCLUDE_DIR stb_image.h PATH_SUFFIXES stb REQUIRED)
