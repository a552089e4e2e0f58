# Every include names its header from a root the build knows ("pages/node_tag.h",
# "app/shell/twips.h"), so that the layers' include paths decide what a file may see. A path
# with "." or ".." in it, or from "/", would find a header through the including file's own
# folder instead, past those paths: it is refused anywhere in the tree, in either quotes, and
# so is an include that names no path (a macro), which cannot be checked. The rules below on
# the folders of one layer apply to the path whatever its quotes.
# cmake -DROOT=<source tree> -P check_includes.cmake

# The files checked, below ROOT; the build reads this list too, to run the check again when
# one of them changes.
set(include_checked_globs
  src/*.cpp src/*.h app/*.cpp app/*.h driver/*.cpp driver/*.h server/*.cpp server/*.h
  tests/*.cpp tests/*.h bench/*.cpp bench/*.h tools/*.cpp tools/*.h)
if(INCLUDE_CHECK_GLOBS_ONLY)
  return()
endif()

# What a folder may not include (a regular expression on the path, after its opening quote or
# bracket), but for the includes allowed and the files excepted ("-": none), and why.
set(rule_files "")
set(rule_except_files "")
set(rule_refused "")
set(rule_allowed "")
set(rule_why "")
function(rule files except_files refused allowed why)
  foreach(v files except_files refused allowed why)
    list(APPEND rule_${v} "${${v}}")
    set(rule_${v} "${rule_${v}}" PARENT_SCOPE)
  endforeach()
endfunction()
# A folder never includes the folders above it in its layer.
set(above "a folder above in the same layer")
rule("^src/shell/dialogs/" - "shell/" "shell/dialogs/" "${above}")
rule("^src/content/topics/" - "(pages|catalogue)/" - "${above}")
rule("^src/content/pages/" - "catalogue/" - "${above}")
# The content layer is handed narrow contexts (src/window), never the window's state: only the
# registry that turns the state into them and the node and tab clicks include it.
rule("^src/content/" "/(exercise_kinds|node_click|tab_switch)\\.cpp$" "window/window_state\\.h[\">]" -
     "the window's whole state (take a context of src/window instead)")
# The marking is handed the exercise on screen and what it needs of the window, never the state.
rule("^src/marking/" - "window/window_state\\.h[\">]" -
     "the window's whole state (take window/marking_window.h instead)")
list(LENGTH rule_files rule_count)
math(EXPR last_rule "${rule_count} - 1")
list(JOIN rule_files "|" any_rule_files)

# Any spelling of the directive: "%:" for "#", a comment between, include_next, import.
set(directive "^[ \t]*(#|%:)[ \t]*(/\\*.*\\*/[ \t]*)?(include|import)[a-z_]*[ \t]*")
# A path in its normal form: names joined by single "/", none of them "." or "..".
set(name "[A-Za-z0-9_+-][A-Za-z0-9_.+-]*")
set(normal "${directive}(\"${name}(/${name})*\"|<${name}(/${name})*>)")

set(globs "")
foreach(g ${include_checked_globs})
  list(APPEND globs ${ROOT}/${g})
endforeach()
file(GLOB_RECURSE sources ${globs})
set(refused "")
foreach(f ${sources})
  file(RELATIVE_PATH rel ${ROOT} ${f})
  file(STRINGS ${f} lines REGEX "${directive}")
  set(odd ${lines})
  list(FILTER odd EXCLUDE REGEX "${normal}")
  # A ";" splits a line in two here: only the half with the directive counts.
  list(FILTER odd INCLUDE REGEX "${directive}")
  foreach(line ${odd})
    list(APPEND refused "  ${rel}: ${line}\n    (not a plain path: \".\" or \"..\" in it, from \"/\", or a macro; name the header from its root)")
  endforeach()
  if(NOT rel MATCHES "${any_rule_files}")
    continue()
  endif()
  foreach(i RANGE ${last_rule})
    list(GET rule_files ${i} files)
    list(GET rule_except_files ${i} except)
    if(NOT rel MATCHES "${files}" OR (NOT except STREQUAL "-" AND rel MATCHES "${except}"))
      continue()
    endif()
    list(GET rule_refused ${i} no)
    list(GET rule_allowed ${i} yes)
    list(GET rule_why ${i} why)
    set(broken ${lines})
    list(FILTER broken INCLUDE REGEX "${directive}[\"<]${no}")
    if(NOT yes STREQUAL "-")
      list(FILTER broken EXCLUDE REGEX "${directive}[\"<]${yes}")
    endif()
    foreach(line ${broken})
      list(APPEND refused "  ${rel}: ${line}\n    (${why})")
    endforeach()
  endforeach()
endforeach()

if(refused)
  list(JOIN refused "\n" text)
  message(FATAL_ERROR "Includes that reach past the layers' rules (ARCHITECTURE.md, Layers):\n${text}")
endif()
