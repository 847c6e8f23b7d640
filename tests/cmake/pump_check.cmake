# Pending events run through one pump (foundation::EventPump): a long job that
# calls Qt's event loop itself cannot be told that Exit was asked for, and a
# test cannot stand in for it. Only the pump's own implementation and the
# program's entry, which makes the pump, may name Qt's processEvents. Tests
# and benchmarks drive Qt's loop themselves to deliver what they queued.
#
# BRK_SOURCE_DIR is the tree to search; the check fails with each file and
# line where a call appears.

cmake_minimum_required(VERSION 3.20)

include(${CMAKE_CURRENT_LIST_DIR}/source_lines.cmake)

set(folders platform foundation bank songdb playlist batch midi script musicfinder
            sync capture perform app tools)
set(allowed "foundation/event_pump.cpp" "app/main.cpp")
set(call_pattern "(QCoreApplication|QGuiApplication|QApplication)[ \t]*::[ \t]*processEvents|qApp[ \t]*->[ \t]*processEvents")

set(findings "")
foreach(folder IN LISTS folders)
  file(GLOB_RECURSE files LIST_DIRECTORIES false
       "${BRK_SOURCE_DIR}/${folder}/*.h" "${BRK_SOURCE_DIR}/${folder}/*.cpp")
  foreach(path IN LISTS files)
    file(RELATIVE_PATH rel "${BRK_SOURCE_DIR}" "${path}")
    if(rel IN_LIST allowed)
      continue()
    endif()
    file(READ "${path}" content)
    if(NOT content MATCHES "${call_pattern}")
      continue()
    endif()
    brk_source_lines("${content}" lines)
    set(number 0)
    foreach(line IN LISTS lines)
      math(EXPR number "${number} + 1")
      if(line MATCHES "${call_pattern}")
        string(APPEND findings "${rel}:${number}: ${CMAKE_MATCH_0}; use the event pump (foundation/event_pump.h)\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(findings)
  message(FATAL_ERROR "Pending events run outside the event pump:\n${findings}")
endif()
