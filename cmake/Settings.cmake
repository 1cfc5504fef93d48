# Settings of the build: outside addresses and shared constants. None of them
# is a literal in the code; they reach it through the generated BuildSettings.h.
set(FACETFALL_TERMS_URL "https://facetfall.example.org/terms" CACHE STRING "terms of use page")
set(FACETFALL_PRIVACY_URL "https://facetfall.example.org/privacy" CACHE STRING "privacy policy page")
set(FACETFALL_STORE_URL "https://facetfall.example.org/store" CACHE STRING "store page of the game (rating prompt)")
set(FACETFALL_MAKER_URL "https://facetfall.example.org/" CACHE STRING "maker's page behind the more-games button")
set(FACETFALL_NEWS_URL "https://facetfall.example.org/news" CACHE STRING "news page")
set(FACETFALL_SCORES_URL "https://facetfall.example.org/" CACHE STRING "base address of the high-score service, ending in /")
# Shared with the high-score service, which checks the signature of every
# submission with it; a build for the real service passes the real value.
set(FACETFALL_SCORE_SECRET "000000000" CACHE STRING "9-digit constant shared with the high-score service")
if(NOT FACETFALL_SCORE_SECRET MATCHES "^[0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9]$")
  message(FATAL_ERROR "FACETFALL_SCORE_SECRET must be exactly 9 decimal digits")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/AddressCheck.cmake)
foreach(_address TERMS PRIVACY MAKER NEWS)
  facetfall_check_address(FACETFALL_${_address}_URL SCHEMES "https|http")
endforeach()
facetfall_check_address(FACETFALL_STORE_URL SCHEMES "https|http|market")
facetfall_check_address(FACETFALL_SCORES_URL SCHEMES "https|http" BASE)

set(FACETFALL_SETTINGS_DIR "${CMAKE_BINARY_DIR}/generated")
configure_file(${CMAKE_SOURCE_DIR}/cmake/BuildSettings.h.in ${FACETFALL_SETTINGS_DIR}/BuildSettings.h @ONLY)
