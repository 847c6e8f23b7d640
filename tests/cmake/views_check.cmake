# Each window's views of the perform layer (the interfaces in the headers
# below) have exactly one implementation in the program, in a window folder
# (a ui/ folder), and no file of the classes implementing them grows past 400
# lines: a view implemented twice drifts apart, and one adapter over many
# windows is what the split undid. The interfaces the perform layer implements
# itself (the song table's rows, the ways out, the shortcut bar's texts) are
# not views.
#
# BRK_SOURCE_DIR is the tree to search; the check fails naming each view and
# the files that implement it, or each file that is too long.

cmake_minimum_required(VERSION 3.20)

set(headers perform/perform_host.h perform/main_timers_host.h perform/display_mode_host.h
            perform/display_exit_host.h perform/call_pages_view.h)
set(not_views SongRows DisplayExits ShortcutBarTexts)
set(folders platform foundation bank songdb playlist batch midi script musicfinder
            sync capture perform app tools)
set(max_lines 400)

set(views "")
foreach(header IN LISTS headers)
  file(STRINGS "${BRK_SOURCE_DIR}/${header}" declarations REGEX "^class [A-Za-z0-9_]+ {")
  foreach(line IN LISTS declarations)
    string(REGEX REPLACE "^class ([A-Za-z0-9_]+) {.*$" "\\1" name "${line}")
    if(NOT name IN_LIST not_views)
      list(APPEND views "${name}")
    endif()
  endforeach()
endforeach()
if(NOT views)
  message(FATAL_ERROR "No view interfaces found in ${headers}")
endif()

set(sources "")
foreach(folder IN LISTS folders)
  file(GLOB_RECURSE files LIST_DIRECTORIES false "${BRK_SOURCE_DIR}/${folder}/*.h")
  list(APPEND sources ${files})
endforeach()

set(findings "")
set(adapters "")
foreach(view IN LISTS views)
  set(found "")
  foreach(path IN LISTS sources)
    # Outside the perform layer a view is named with its namespace; other
    # layers have classes of the same name (midi::BeatDisplayView).
    file(RELATIVE_PATH rel "${BRK_SOURCE_DIR}" "${path}")
    if(rel MATCHES "^perform/")
      set(prefix "")
    else()
      set(prefix "perform::")
    endif()
    file(STRINGS "${path}" hits REGEX "public ${prefix}${view}([ \t,{]|$)")
    if(hits)
      list(APPEND found "${rel}")
    endif()
  endforeach()
  list(LENGTH found count)
  if(NOT count EQUAL 1)
    string(REPLACE ";" ", " shown "${found}")
    string(APPEND findings "${view}: ${count} implementations (${shown}); it wants exactly one, beside its window\n")
  elseif(NOT found MATCHES "^[a-z_]+/ui/")
    string(APPEND findings "${view}: implemented in ${found}, outside a window folder (ui/)\n")
  endif()
  list(APPEND adapters ${found})
endforeach()

list(REMOVE_DUPLICATES adapters)
foreach(header IN LISTS adapters)
  string(REGEX REPLACE "\\.h$" ".cpp" source "${header}")
  foreach(rel IN ITEMS "${header}" "${source}")
    if(EXISTS "${BRK_SOURCE_DIR}/${rel}")
      file(STRINGS "${BRK_SOURCE_DIR}/${rel}" lines)
      list(LENGTH lines count)
      if(count GREATER max_lines)
        string(APPEND findings "${rel}: ${count} lines, over ${max_lines}; split the views by concern\n")
      endif()
    endif()
  endforeach()
endforeach()

if(findings)
  message(FATAL_ERROR "Window views out of place:\n${findings}")
endif()
list(LENGTH views view_count)
message(STATUS "${view_count} views, each implemented once beside its window")
