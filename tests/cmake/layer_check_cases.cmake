# Configures one scratch project per case: a source file of one folder that
# includes one header. A case fails the test when the configure step's verdict
# differs from the expected one.

set(cases
  # folder        header                        verdict
  "bank|platform/codepage/codepage.h|pass"
  "songdb|bank/bank_image.h|pass"
  "perform|script/script_editor.h|pass"
  "app/ui|songdb/ui/song_grid.h|pass"
  "songdb/ui|platform/desktop/qt/qt_desktop.h|pass"
  "bank|app/settings.h|fail"
  "foundation|app/ui/tform2.h|fail"
  "songdb|playlist/listen_table.h|fail"
  "midi|perform/perform_song.h|fail"
  "script/ui|app/ui/window_set.h|fail"
  "perform|midi/rtmidi/rtmidi_backend.h|fail"
  "perform|midi/qtmedia/qt_media_playback.h|fail"
  "app/ui|midi/qtmedia/qt_media_playback.h|pass"
  "platform/codepage|platform/desktop/desktop.h|fail"
)

file(REMOVE_RECURSE "${BRK_WORK_DIR}")
set(failures 0)
set(index 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 folder)
  list(GET fields 1 header)
  list(GET fields 2 verdict)
  math(EXPR index "${index} + 1")
  set(tree "${BRK_WORK_DIR}/case${index}")
  file(WRITE "${tree}/${folder}/planted.cpp" "#include \"${header}\"\n#include <vector>\n")
  file(WRITE "${tree}/CMakeLists.txt"
    "cmake_minimum_required(VERSION 3.25)\n"
    "project(layer_case LANGUAGES NONE)\n"
    "list(APPEND CMAKE_MODULE_PATH \"${BRK_SOURCE_DIR}/cmake\")\n"
    "include(BrkLayers)\n"
    "brk_check_source_includes(\"\${CMAKE_CURRENT_SOURCE_DIR}\" \"${folder}\" \"${folder}/planted.cpp\")\n")
  execute_process(COMMAND "${CMAKE_COMMAND}" -S "${tree}" -B "${tree}/build"
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(result EQUAL 0)
    set(got pass)
  else()
    set(got fail)
    if(NOT err MATCHES "Layering: ${folder}/planted.cpp")
      message(SEND_ERROR "${folder} including ${header}: failed without the layering message:\n${err}")
      math(EXPR failures "${failures} + 1")
      continue()
    endif()
  endif()
  if(NOT got STREQUAL verdict)
    message(SEND_ERROR "${folder} including ${header}: expected ${verdict}, got ${got}\n${err}")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} layering case(s) gave the wrong verdict")
endif()
message(STATUS "All layering cases gave the expected verdict")
