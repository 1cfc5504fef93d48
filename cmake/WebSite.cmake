# Puts the web site together (cmake -P): SITE, PAGE, RESOURCES, GAME_JS.
# The resources go under res/ with res/index.txt, one "size path" line a
# file, which tells the page what exists before it asks the server.
if(NOT IS_DIRECTORY "${RESOURCES}")
  message(FATAL_ERROR "no resources in '${RESOURCES}': build the native asset generator first (scripts/web does)")
endif()
file(MAKE_DIRECTORY "${SITE}/res")

file(GLOB _page_files "${PAGE}/*")
get_filename_component(_game_dir "${GAME_JS}" DIRECTORY)
get_filename_component(_game_name "${GAME_JS}" NAME_WE)
foreach(f ${_page_files} "${GAME_JS}" "${_game_dir}/${_game_name}.wasm")
  get_filename_component(_name "${f}" NAME)
  file(COPY_FILE "${f}" "${SITE}/${_name}" ONLY_IF_DIFFERENT)
endforeach()

# The contact sheet and the manifest describe the pictures for people; the
# game never opens them.
file(GLOB_RECURSE _resources RELATIVE "${RESOURCES}" "${RESOURCES}/*")
list(FILTER _resources EXCLUDE REGEX "^(contact-sheet\\.png|MANIFEST\\.txt)$")
list(SORT _resources)
set(_index "")
foreach(r ${_resources})
  get_filename_component(_folder "${SITE}/res/${r}" DIRECTORY)
  file(MAKE_DIRECTORY "${_folder}")
  file(COPY_FILE "${RESOURCES}/${r}" "${SITE}/res/${r}" ONLY_IF_DIFFERENT)
  file(SIZE "${RESOURCES}/${r}" _size)
  string(APPEND _index "${_size} ${r}\n")
endforeach()
file(WRITE "${SITE}/res/index.txt.new" "${_index}")
file(COPY_FILE "${SITE}/res/index.txt.new" "${SITE}/res/index.txt" ONLY_IF_DIFFERENT)
file(REMOVE "${SITE}/res/index.txt.new")
