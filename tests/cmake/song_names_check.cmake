# The song tables keep a bank's folder and file name, and the documents named
# after it, cut to their fields' widths, with keys of the whole names beside
# them. Read or written anywhere but in the one module that knows this
# (bank/bank_of_row), a SubDir, Bank, PDF or TXT field, or an Ext twin, hands
# the cut text to a tool: a folder chosen by its whole name matches no row, a
# document gets another's extension, a bank row is taken for a memory. This
# check fails on any other source that names those fields to the table
# engine: as an argument ("SUBDIR", {"BANK", …}) or in a filter clause
# (SubDirExt="…"; the all-matching ="*" is no read of a name). The keys of
# the whole names count too: a folder is chosen by its key only beside its
# cut name, in the module's clause. A line whose
# text only looks so (a caption "Bank", the word TXT in a bank's bytes) says
# "not a song-table field" in its comment. No source is let off.

cmake_policy(VERSION 3.16)
include(${CMAKE_CURRENT_LIST_DIR}/source_lines.cmake)

function(brk_any_case word out_var)
  set(pattern "")
  string(LENGTH "${word}" length)
  math(EXPR last "${length} - 1")
  foreach(i RANGE ${last})
    string(SUBSTRING "${word}" ${i} 1 c)
    string(TOUPPER "${c}" upper)
    string(TOLOWER "${c}" lower)
    if(upper STREQUAL lower)
      string(APPEND pattern "${c}")
    else()
      string(APPEND pattern "<l>${upper}${lower}<r>")
    endif()
  endforeach()
  set(${out_var} "${pattern}" PARENT_SCOPE)
endfunction()

set(names "")
foreach(word SUBDIREXT SUBDIRKEY SUBDIR BANKEXT BANKKEY BANK PDF TXT)
  brk_any_case(${word} w)
  list(APPEND names "${w}")
endforeach()
list(JOIN names "|" name_alternatives)
# The lines arrive with brackets spelled <l> and <r>; so do the patterns.
set(name_pattern "(${name_alternatives})")
string(REPLACE "<l>" "[" name_class "${name_pattern}")
string(REPLACE "<r>" "]" name_class "${name_class}")
set(argument_pattern "[({,][ \t]*\"${name_class}\"[ \t]*[,)}]")
set(filter_pattern "(^|[^A-Za-z_])${name_class}[ \t]*(=|<>)[ \t]*\\\\\"")
# A name kept in a constant or variable is a read waiting to happen, so it
# counts as one; listen.dbf's fields, which share the names but keep names
# whole, are named only through its kListen…Field constants.
set(held_name_pattern "[^=!<>]=[ \t]*\"${name_class}\"[ \t]*([;,)}]|<s>)")
set(listen_field_pattern "kListen[A-Za-z]*Field[ \t]*=[ \t]*\"${name_class}\"")
set(all_rows_pattern "${name_class}[ \t]*=[ \t]*\\\\\"\\*\\\\\"")
# Texts that are no field names: captions, kinds of link, the table's own
# field definitions.
set(quoted_text_pattern
    "(QStringLiteral|QLatin1String|QLatin1StringView|QByteArrayLiteral|caption|tr|character)\\([ \t]*\"[^\"]*\"")

set(module "bank/bank_of_row.h" "bank/bank_of_row.cpp")

set(folders platform foundation bank songdb playlist batch midi script musicfinder sync capture perform app tools)
set(findings "")
foreach(folder IN LISTS folders)
  file(GLOB_RECURSE files LIST_DIRECTORIES false
       "${BRK_SOURCE_DIR}/${folder}/*.h" "${BRK_SOURCE_DIR}/${folder}/*.cpp")
  foreach(path IN LISTS files)
    file(RELATIVE_PATH rel "${BRK_SOURCE_DIR}" "${path}")
    if(rel IN_LIST module)
      continue()
    endif()
    file(READ "${path}" content)
    string(REGEX REPLACE "[^\n]*// not a song-table field[^\n]*" "" coarse "${content}")
    string(REGEX REPLACE "${quoted_text_pattern}" "" coarse "${coarse}")
    string(REGEX REPLACE "${all_rows_pattern}" "" coarse "${coarse}")
    string(REGEX REPLACE "${listen_field_pattern}" "" coarse "${coarse}")
    if(NOT coarse MATCHES "${argument_pattern}" AND NOT coarse MATCHES "${filter_pattern}"
       AND NOT coarse MATCHES "${held_name_pattern}")
      continue()
    endif()
    brk_source_lines("${content}" lines)
    set(number 0)
    set(found "")
    foreach(line IN LISTS lines)
      math(EXPR number "${number} + 1")
      if(line MATCHES "// not a song-table field")
        continue()
      endif()
      string(REGEX REPLACE "//.*$" "" line "${line}")
      string(REGEX REPLACE "${quoted_text_pattern}" "" line "${line}")
      string(REGEX REPLACE "${all_rows_pattern}" "" line "${line}")
      string(REGEX REPLACE "${listen_field_pattern}" "" line "${line}")
      if(line MATCHES "${argument_pattern}" OR line MATCHES "${filter_pattern}" OR line MATCHES "${held_name_pattern}")
        string(STRIP "${line}" shown)
        string(APPEND found "${rel}:${number}: ${shown}\n")
      endif()
    endforeach()
    string(APPEND findings "${found}")
  endforeach()
endforeach()

if(findings)
  message(FATAL_ERROR "The song tables' name fields read or written outside bank/bank_of_row "
                      "(use its names, links and row tests):\n${findings}")
endif()
