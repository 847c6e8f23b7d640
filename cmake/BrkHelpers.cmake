# Helper functions for the folder-per-subsystem layout: core libraries that link
# QtCore only, thin window libraries, test executables, and the layering check.

include(BrkLayers)

# brk_use_pch(<target> <core|ui|test_core|test_ui>): the target's files start
# from a precompiled header of that kind, made once for all targets of the
# kind by a carrier target of its own. Parsing Qt's and GoogleTest's headers
# was a fifth to a third of each batch's compile time; four images made once
# a build replace it.
function(brk_use_pch target kind)
  if(NOT BRK_PCH)
    return()
  endif()
  set(carrier brk_pch_${kind})
  if(NOT TARGET ${carrier})
    add_library(${carrier} OBJECT ${BRK_PCH_DIR}/host.cpp)
    set_target_properties(${carrier} PROPERTIES AUTOMOC OFF AUTORCC OFF UNITY_BUILD OFF)
    if(kind MATCHES "ui$")
      target_link_libraries(${carrier} PRIVATE Qt6::Widgets)
    else()
      target_link_libraries(${carrier} PRIVATE Qt6::Core)
    endif()
    if(kind MATCHES "^test_")
      target_link_libraries(${carrier} PRIVATE GTest::gtest GTest::gmock)
    endif()
    target_precompile_headers(${carrier} PRIVATE ${BRK_PCH_DIR}/${kind}.h)
  endif()
  target_precompile_headers(${target} REUSE_FROM ${carrier})
endfunction()
set(BRK_PCH_DIR ${CMAKE_CURRENT_LIST_DIR}/pch)

# brk_core_library(<name> SOURCES <files...> [DEPS <targets...>] [NETWORK])
# A static library of one folder's logic that may link Qt6::Core (and
# Qt6::Network with NETWORK) only; Brk::<name without brk_> names it.
function(brk_core_library name)
  cmake_parse_arguments(ARG "NETWORK" "" "DEPS;SOURCES" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  _brk_library_common(${name})
  target_link_libraries(${name} PUBLIC Qt6::Core ${ARG_DEPS})
  brk_use_pch(${name} core)
  if(ARG_NETWORK)
    target_link_libraries(${name} PRIVATE Qt6::Network)
  endif()
  set_property(GLOBAL APPEND PROPERTY BRK_CORE_TARGETS ${name})
endfunction()

# brk_ui_library(<name> SOURCES <files...> [DEPS <targets...>]): the windows of one folder.
function(brk_ui_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;SOURCES" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  _brk_library_common(${name})
  target_link_libraries(${name} PUBLIC Qt6::Widgets ${ARG_DEPS})
  brk_use_pch(${name} ui)
endfunction()

# brk_platform_library(<name> SOURCES <files...> [PUBLIC <targets...>] [PRIVATE <targets...>])
# A toolkit or device layer (Qt's desktop, X11, RtMidi) that only windows and
# the program may use.
function(brk_platform_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC;PRIVATE" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  _brk_library_common(${name})
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
endfunction()

function(_brk_library_common name)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  string(REGEX REPLACE "^brk_" "" short ${name})
  add_library(Brk::${short} ALIAS ${name})
  brk_register_layered(${name})
endfunction()

# brk_test(<name> LABEL <unit|ui|integration> SOURCES <files...> [DEPS <targets...>]
#          [MAIN <core|ui|none>] [LAUNCHER <command...>] [PROPERTIES <extra CTest properties...>])
# One GoogleTest executable of a test folder; each case is discovered by CTest
# and carries the label. A LAUNCHER command runs the executable, for listing
# and for each case (the JACK tests enter their server's namespace with it).
function(brk_test name)
  cmake_parse_arguments(ARG "" "LABEL;MAIN" "DEPS;SOURCES;PROPERTIES;LAUNCHER" ${ARGN})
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
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE brk_test_support GTest::gtest GTest::gmock ${ARG_DEPS})
  if(ARG_MAIN STREQUAL "ui")
    target_link_libraries(${name} PRIVATE brk_test_main_ui)
  elseif(ARG_MAIN STREQUAL "core")
    target_link_libraries(${name} PRIVATE brk_test_main_core)
  endif()
  if(ARG_MAIN STREQUAL "core")
    brk_use_pch(${name} test_core)
  else()
    brk_use_pch(${name} test_ui)
  endif()
  # A test program's moc output is next to nothing: loading GoogleTest's
  # image for it took two seconds a file.
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/mocs_compilation.cpp
                              PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  if(ARG_LAUNCHER)
    # GoogleTest's discovery prefixes the emulator to every command it makes.
    set_property(TARGET ${name} PROPERTY CROSSCOMPILING_EMULATOR ${ARG_LAUNCHER})
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS ${ARG_LABEL} ENVIRONMENT "QT_QPA_PLATFORM=offscreen" ${ARG_PROPERTIES})
endfunction()

# Fails the configure step when a core library can reach Gui, Widgets, Multimedia, RtMidi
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
  brk_check_floors()
  get_property(cores GLOBAL PROPERTY BRK_CORE_TARGETS)
  foreach(core IN LISTS cores)
    set(reached)
    _brk_collect_links(${core} reached)
    foreach(lib IN LISTS reached)
      if(lib MATCHES "Qt6?::(Gui|Widgets|Multimedia)|RTMIDI|rtmidi|RtMidi|JACK|X11|Xtst|brk_.*_ui$|brk_midi_rtmidi|brk_midi_qtmedia|brk_desktop_x11")
        message(FATAL_ERROR "Layering: core library ${core} reaches ${lib}; core logic may link QtCore (and QtNetwork where it asks for it) only.")
      endif()
    endforeach()
  endforeach()
endfunction()
