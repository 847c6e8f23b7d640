# Helper functions for the folder-per-subsystem layout: core libraries that link
# QtCore only, thin window libraries, test executables, and the layering check.

# brk_core_library(<name> [DEPS <targets...>] [NETWORK] [SOURCES <extra...>]
#                  [EXCLUDE <files of the folder...>])
# Builds every .cpp/.h in the calling folder (not in sub-folders) into a static
# library that may link Qt6::Core (and Qt6::Network with NETWORK) only.
function(brk_core_library name)
  cmake_parse_arguments(ARG "NETWORK" "" "DEPS;SOURCES;EXCLUDE" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  foreach(ex IN LISTS ARG_EXCLUDE)
    list(REMOVE_ITEM srcs ${CMAKE_CURRENT_SOURCE_DIR}/${ex})
  endforeach()
  add_library(${name} STATIC ${srcs} ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC Qt6::Core ${ARG_DEPS})
  if(ARG_NETWORK)
    target_link_libraries(${name} PUBLIC Qt6::Network)
  endif()
  set_property(GLOBAL APPEND PROPERTY BRK_CORE_TARGETS ${name})
endfunction()

# brk_ui_library(<name> [DEPS <targets...>]): the windows of one folder.
function(brk_ui_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;SOURCES" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  add_library(${name} STATIC ${srcs} ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC Qt6::Widgets ${ARG_DEPS})
endfunction()

# brk_test(<name> LABEL <unit|ui|integration> [DIR <folder>] [DEPS <targets...>]
#          [MAIN <core|ui|none>] [PROPERTIES <extra CTest properties...>])
# One GoogleTest executable from every test_*.cpp of the folder; each case is
# discovered by CTest and carries the label.
function(brk_test name)
  cmake_parse_arguments(ARG "" "LABEL;DIR;MAIN" "DEPS;SOURCES;PROPERTIES" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  if(NOT ARG_LABEL)
    set(ARG_LABEL unit)
  endif()
  if(NOT ARG_MAIN)
    if(ARG_LABEL STREQUAL "ui")
      set(ARG_MAIN ui)
    else()
      set(ARG_MAIN core)
    endif()
  endif()
  file(GLOB srcs CONFIGURE_DEPENDS ${ARG_DIR}/test_*.cpp)
  add_executable(${name} ${srcs} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE brk_test_support GTest::gtest GTest::gmock ${ARG_DEPS})
  if(ARG_MAIN STREQUAL "ui")
    target_link_libraries(${name} PRIVATE brk_test_main_ui)
  elseif(ARG_MAIN STREQUAL "core")
    target_link_libraries(${name} PRIVATE brk_test_main_core)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS ${ARG_LABEL} ENVIRONMENT "QT_QPA_PLATFORM=offscreen" ${ARG_PROPERTIES})
endfunction()

# Fails the configure step when a core library can reach Gui, Widgets, RtMidi
# or X11, so that logic stays testable without a display or MIDI hardware.
function(_brk_collect_links target out_var)
  set(seen ${${out_var}})
  if(NOT TARGET ${target})
    return()
  endif()
  get_target_property(aliased ${target} ALIASED_TARGET)
  if(aliased)
    set(target ${aliased})
  endif()
  set(libs)
  get_target_property(type ${target} TYPE)
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(direct ${target} LINK_LIBRARIES)
    if(direct)
      list(APPEND libs ${direct})
    endif()
  endif()
  get_target_property(iface ${target} INTERFACE_LINK_LIBRARIES)
  if(iface)
    list(APPEND libs ${iface})
  endif()
  foreach(lib IN LISTS libs)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" lib "${lib}")
    if(lib MATCHES "^\\$<")
      continue()
    endif()
    if(NOT lib IN_LIST seen)
      list(APPEND seen ${lib})
      set(${out_var} ${seen})
      _brk_collect_links(${lib} ${out_var})
      set(seen ${${out_var}})
    endif()
  endforeach()
  set(${out_var} ${seen} PARENT_SCOPE)
endfunction()

function(brk_check_layering)
  get_property(cores GLOBAL PROPERTY BRK_CORE_TARGETS)
  foreach(core IN LISTS cores)
    set(reached)
    _brk_collect_links(${core} reached)
    foreach(lib IN LISTS reached)
      if(lib MATCHES "Qt6?::(Gui|Widgets)|RTMIDI|rtmidi|RtMidi|X11|Xtst|brk_.*_ui$|brk_midi_rtmidi|brk_desktop_x11")
        message(FATAL_ERROR "Layering: core library ${core} reaches ${lib}; core logic may link QtCore (and QtNetwork in app) only.")
      endif()
    endforeach()
  endforeach()
endfunction()
