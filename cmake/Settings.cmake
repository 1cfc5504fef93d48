# Settings of the build: outside addresses and shared constants. None of them
# is a literal in the code; they reach it through the generated BuildSettings.h.
set(FACETFALL_TERMS_URL "https://facetfall.example.org/terms" CACHE STRING "terms of use page")
set(FACETFALL_PRIVACY_URL "https://facetfall.example.org/privacy" CACHE STRING "privacy policy page")
set(FACETFALL_STORE_URL "https://facetfall.example.org/store" CACHE STRING "store page of the game (rating prompt)")
set(FACETFALL_MAKER_URL "https://facetfall.example.org/" CACHE STRING "maker's page behind the more-games button")
set(FACETFALL_NEWS_URL "https://facetfall.example.org/news" CACHE STRING "news page")

set(FACETFALL_SETTINGS_DIR "${CMAKE_BINARY_DIR}/generated")
configure_file(${CMAKE_SOURCE_DIR}/cmake/BuildSettings.h.in ${FACETFALL_SETTINGS_DIR}/BuildSettings.h @ONLY)
