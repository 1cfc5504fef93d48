# Runs the build's address check on one value: cmake -DVALUE=... [-DBASE=1]
# [-DSCHEMES=...] -P check_address.cmake fails when the check refuses it.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/AddressCheck.cmake)
if(NOT SCHEMES)
  set(SCHEMES "https|http")
endif()
set(FACETFALL_TRIED_URL "${VALUE}")
if(BASE)
  facetfall_check_address(FACETFALL_TRIED_URL SCHEMES "${SCHEMES}" BASE)
else()
  facetfall_check_address(FACETFALL_TRIED_URL SCHEMES "${SCHEMES}")
endif()
