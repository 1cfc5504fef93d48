# Every target of the project compiles warning-free with these.
function(facetfall_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()
