# Outside the windows' ui/ folders the code names things by what they hold:
# a control's name (CheckBox15, Edit2) says which box showed a value, not what
# it is, and one name means different things in different windows. Window
# classes and their controls live in ui/ folders (and the program's entry,
# app/main.cpp, which creates the windows). Core types carry no Delphi-style
# T prefix either.

set(control_names
  "CheckBox|Edit|SpinEdit|ComboBox|ListBox|Label|Button|Memo|Timer|RadioGroup|TForm"
  "|ToggleBox|BitBtn|GroupBox|TabControl|Panel|Image|DBGrid|HeaderControl|TrackBar"
  "|StringGrid|PageControl")
string(CONCAT control_pattern "(" ${control_names} ")[0-9]+")
set(type_pattern "(^|[^A-Za-z0-9_])(class|struct|enum|union|typedef|using)[ \t]+(class[ \t]+|struct[ \t]+)?T[A-Z][A-Za-z0-9_]*")

include(${CMAKE_CURRENT_LIST_DIR}/source_lines.cmake)

set(folders platform foundation bank songdb playlist batch midi script musicfinder
            sync capture perform app tests bench tools)
set(findings "")
foreach(folder IN LISTS folders)
  file(GLOB_RECURSE files LIST_DIRECTORIES false
       "${BRK_SOURCE_DIR}/${folder}/*.h" "${BRK_SOURCE_DIR}/${folder}/*.cpp")
  foreach(path IN LISTS files)
    file(RELATIVE_PATH rel "${BRK_SOURCE_DIR}" "${path}")
    if(rel MATCHES "(^|/)ui/" OR rel STREQUAL "app/main.cpp")
      continue()
    endif()
    file(READ "${path}" content)
    if(NOT content MATCHES "${control_pattern}" AND NOT content MATCHES "${type_pattern}")
      continue()
    endif()
    brk_source_lines("${content}" lines)
    set(number 0)
    foreach(line IN LISTS lines)
      math(EXPR number "${number} + 1")
      if(line MATCHES "${control_pattern}")
        string(APPEND findings "${rel}:${number}: control name ${CMAKE_MATCH_0}\n")
      elseif(line MATCHES "${type_pattern}")
        string(APPEND findings "${rel}:${number}: T-prefixed type\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(findings)
  message(FATAL_ERROR "Names outside ui/ folders that belong in a window:\n${findings}")
endif()
