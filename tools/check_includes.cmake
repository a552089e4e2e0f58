# Refuses an include that climbs out of its folder with "../": every include names its
# folder from a root the build knows ("pages/node_tag.h", "app/shell/twips.h"), so the
# layers' include paths decide what a file may see. Run by the build on every source, with the
# rules below on the folders of one layer and on what the content layer may include of the window.

# Appends to the list `out` each of `files` with an include matching `pattern` (what follows
# "#include"), and the lines that match.
function(includes_matching out pattern)
  set(found ${${out}})
  foreach(f ${ARGN})
    file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*${pattern}")
    if(lines)
      list(APPEND found "${f}: ${lines}")
    endif()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

function(refuse found why)
  if(found)
    list(JOIN found "\n" text)
    message(FATAL_ERROR "${why}:\n${text}")
  endif()
endfunction()

file(GLOB_RECURSE sources
     ${ROOT}/src/*.cpp ${ROOT}/src/*.h ${ROOT}/app/*.cpp ${ROOT}/app/*.h ${ROOT}/driver/*.cpp ${ROOT}/driver/*.h
     ${ROOT}/server/*.cpp ${ROOT}/server/*.h ${ROOT}/tests/*.cpp ${ROOT}/tests/*.h ${ROOT}/bench/*.cpp ${ROOT}/bench/*.h
     ${ROOT}/tools/*.cpp ${ROOT}/tools/*.h)
set(parent "")
includes_matching(parent "[\"<][.][.]/" ${sources})
refuse("${parent}" "Includes with \"../\" (name the folder from its root instead)")

# Folders of one layer include one way: a folder never includes the folders above it in its
# layer (FOLDER=what it may not include, as the include names it).
set(one_way
  "src/shell/dialogs=shell/[^d]"
  "src/content/topics=(pages|catalogue)/"
  "src/content/pages=catalogue/")
set(upward "")
foreach(rule ${one_way})
  string(REPLACE "=" ";" parts "${rule}")
  list(GET parts 0 folder)
  list(GET parts 1 above)
  file(GLOB_RECURSE inner ${ROOT}/${folder}/*.cpp ${ROOT}/${folder}/*.h)
  includes_matching(upward "\"${above}" ${inner})
endforeach()
refuse("${upward}" "Includes of a folder above in the same layer")

# The content layer is handed narrow contexts (src/window), never the window's state: only the
# registry that turns the state into them and the node and tab clicks include it.
file(GLOB_RECURSE content ${ROOT}/src/content/*.cpp ${ROOT}/src/content/*.h)
list(FILTER content EXCLUDE REGEX "/(exercise_kinds|node_click|tab_switch)\\.cpp$")
set(whole "")
includes_matching(whole "\"window/window_state\\.h\"" ${content})
refuse("${whole}" "Content files that include the window's state (take a context of src/window instead)")

# The marking is handed the exercise on screen and what it needs of the window
# (window/marking_window.h), never the window's state.
file(GLOB_RECURSE marking ${ROOT}/src/marking/*.cpp ${ROOT}/src/marking/*.h)
set(whole "")
includes_matching(whole "\"window/window_state\\.h\"" ${marking})
refuse("${whole}" "Marking files that include the window's state (take window/marking_window.h instead)")
