# Runs the build's include check (-DCHECK=…) on a throw-away tree (-DWORK=…) that holds one
# file with one include, once per case: the includes that could reach past a layer's rules,
# however they are written, must be refused, and the ordinary ones must pass.
# Each case: the file | its include line | pass or refuse.
set(cases
  # Climbing out of the folder, with or without a leading "./", in either quotes, or by an absolute path.
  [=[src/dom/probe.cpp|#include "../shell/main_window_state.h"|refuse]=]
  [=[src/dom/probe.cpp|#include "./../marking/awards.h"|refuse]=]
  [=[src/dom/probe.h|  #  include <./../marking/awards.h>|refuse]=]
  [=[src/content/pages/probe.cpp|#include "./../../marking/awards.h"|refuse]=]
  [=[src/dom/probe.cpp|#include "dom//../../marking/awards.h"|refuse]=]
  [=[src/dom/probe.cpp|#include "/tmp/src/marking/awards.h"|refuse]=]
  [=[tests/unit/probe_test.cpp|#include "unit/../../app/shell/window_place.h"|refuse]=]
  [=[app/shell/probe.cpp|#include <app/../src/marking/awards.h>|refuse]=]
  # The other spellings of the directive, and an include the check cannot read.
  [=[src/dom/probe.cpp|%:include "../marking/awards.h"|refuse]=]
  [=[src/dom/probe.h|#include_next "../marking/awards.h"|refuse]=]
  [=[src/dom/probe.cpp|#/* a */ include "../marking/awards.h"|refuse]=]
  [=[src/dom/probe.cpp|#include AWARDS_HEADER|refuse]=]
  # A folder above in the same layer, through "folder/../" or angle brackets.
  [=[src/content/pages/probe.cpp|#include "pages/../catalogue/tab_switch.h"|refuse]=]
  [=[src/content/pages/probe.cpp|#include <catalogue/tab_switch.h>|refuse]=]
  [=[src/content/topics/probe.cpp|#include <pages/node_tag.h>|refuse]=]
  [=[src/shell/dialogs/probe.cpp|#include "shell/dialogs/../main_window_state.h"|refuse]=]
  [=[src/shell/dialogs/probe.cpp|#include <shell/main_window_state.h>|refuse]=]
  [=[src/shell/dialogs/probe.cpp|#include "shell/dispatch.h"|refuse]=]
  # The window's whole state from the content layer, in either quotes.
  [=[src/content/pages/probe.cpp|#include <window/window_state.h>|refuse]=]
  [=[src/content/topics/probe.h|#include "window/window_state.h"|refuse]=]
  # Ordinary includes.
  [=[src/content/pages/probe.cpp|#include "pages/node_tag.h"|pass]=]
  [=[src/content/pages/probe.cpp|#include <window/page_context.h>|pass]=]
  [=[src/content/catalogue/probe.cpp|#include "pages/node_tag.h"|pass]=]
  [=[src/content/probe.cpp|#include "content_log.h"|pass]=]
  [=[src/shell/probe.cpp|#include "shell/dialogs/help_colour.h"|pass]=]
  [=[src/shell/dialogs/probe.cpp|#include "shell/dialogs/help_colour.h"|pass]=]
  [=[src/content/pages/node_click.cpp|#include "window/window_state.h"|pass]=]
  [=[tests/unit/probe_test.cpp|#include "app/shell/main_window.h"|pass]=]
  [=[src/dom/probe.cpp|#include <QtCore/QString>|pass]=]
  [=[src/dom/probe.cpp|  #  include   <vector>|pass]=]
)

set(wrong "")
foreach(c ${cases})
  string(REPLACE "|" ";" parts "${c}")
  list(GET parts 0 file)
  list(GET parts 1 line)
  list(GET parts 2 expected)
  file(REMOVE_RECURSE ${WORK})
  file(WRITE ${WORK}/${file} "// a probe\n${line}\nint probe();\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${WORK} -P ${CHECK}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  # A refusal names the file and its line: a check that fails for another reason does not
  # count. Runs of blanks are one blank, as the message may be wrapped.
  string(REGEX REPLACE "[ \t\n]+" " " said "${out}")
  string(REGEX REPLACE "[ \t]+" " " named "${file}: ${line}")
  string(FIND "${said}" "${named}" named)
  if(expected STREQUAL "pass" AND NOT rc EQUAL 0)
    list(APPEND wrong "refused, should pass: ${file}: ${line}\n${out}")
  elseif(expected STREQUAL "refuse" AND (rc EQUAL 0 OR named EQUAL -1))
    list(APPEND wrong "not refused: ${file}: ${line}\n${out}")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
if(wrong)
  list(JOIN wrong "\n" text)
  message(FATAL_ERROR "${text}")
endif()
