# The floors of the program, ground first. A folder may include headers of, and
# link libraries of, folders of a lower rank and its own folder only; siblings of
# one rank (songdb, playlist) never reach each other. The bank buffer (batch)
# sits below the song database, whose bank check repairs with it. A folder's ui/ sits
# a hundred above its folder, so windows may use any logic and the windows of
# lower folders. The recorder (capture) writes into the script table, so it sits
# above the script. The longest matching prefix of a path gives its rank.
set(BRK_LAYER_RANKS
  "platform/codepage=0"
  "platform/clock=0"
  "platform/paths=1"
  "platform/dbf=2"
  "platform/desktop=2"
  "foundation=10"
  "bank=20"
  "songdb=30"
  "playlist=30"
  "batch=25"
  "midi=40"
  "script=50"
  "musicfinder=50"
  "sync=50"
  "capture=55"
  "perform=60"
  "app=70"
  # Toolkit and device layers: windows and the program only.
  "platform/desktop/qt=100"
  "platform/desktop/x11=101"
  "platform/rtf=102"
  "midi/rtmidi=140"
  "midi/qtmedia=140"
)

# The table entry that a project-relative path (a folder or a header) falls
# under, and its rank; empty key when the path belongs to no floor.
function(brk_layer_of path key_var rank_var)
  set(best_key "")
  set(best_rank "")
  set(best_len 0)
  set(is_ui FALSE)
  if(path MATCHES "^([a-z_]+)/ui(/|$)")
    set(is_ui TRUE)
    set(path "${CMAKE_MATCH_1}")
  endif()
  foreach(entry IN LISTS BRK_LAYER_RANKS)
    string(REPLACE "=" ";" pair "${entry}")
    list(GET pair 0 key)
    list(GET pair 1 rank)
    string(LENGTH "${key}" len)
    if((path STREQUAL key OR path MATCHES "^${key}/") AND len GREATER best_len)
      set(best_key "${key}")
      set(best_rank "${rank}")
      set(best_len ${len})
    endif()
  endforeach()
  if(is_ui AND best_key)
    set(best_key "${best_key}/ui")
    math(EXPR best_rank "${best_rank} + 100")
  endif()
  set(${key_var} "${best_key}" PARENT_SCOPE)
  set(${rank_var} "${best_rank}" PARENT_SCOPE)
endfunction()

# True in out_var when a floor at (from_key, from_rank) may use (to_key, to_rank).
function(brk_layer_allows from_key from_rank to_key to_rank out_var)
  if(to_key STREQUAL "" OR to_key STREQUAL from_key OR to_rank LESS from_rank)
    set(${out_var} TRUE PARENT_SCOPE)
  else()
    set(${out_var} FALSE PARENT_SCOPE)
  endif()
endfunction()

# Fails the configure step when a source file of `folder` includes a project
# header of a floor that the folder's rank does not allow. Sources are paths
# relative to `root` or absolute.
function(brk_check_source_includes root folder)
  brk_layer_of("${folder}" from_key from_rank)
  if(NOT from_key)
    return()
  endif()
  foreach(src IN LISTS ARGN)
    if(NOT IS_ABSOLUTE "${src}")
      set(src "${root}/${src}")
    endif()
    if(NOT src MATCHES "\\.(h|cpp)$" OR NOT EXISTS "${src}")
      continue()
    endif()
    file(STRINGS "${src}" includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"[^\"]+\"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]+\"([^\"]+)\".*$" "\\1" header "${line}")
      if(NOT header MATCHES "/")
        continue()
      endif()
      get_filename_component(header_dir "${header}" DIRECTORY)
      brk_layer_of("${header_dir}" to_key to_rank)
      brk_layer_allows("${from_key}" "${from_rank}" "${to_key}" "${to_rank}" ok)
      if(NOT ok)
        file(RELATIVE_PATH shown "${root}" "${src}")
        message(SEND_ERROR
          "Layering: ${shown} (floor ${from_key}, rank ${from_rank}) includes \"${header}\" "
          "(floor ${to_key}, rank ${to_rank}); a floor uses only floors below it.")
      endif()
    endforeach()
  endforeach()
endfunction()

# Registers a project library or program for the checks at the end of the
# configure step; `folder` overrides the floor taken from its source folder.
function(brk_register_layered target)
  cmake_parse_arguments(ARG "" "FOLDER" "" ${ARGN})
  if(ARG_FOLDER)
    set(folder "${ARG_FOLDER}")
  else()
    file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
  endif()
  set_property(TARGET ${target} PROPERTY BRK_FLOOR "${folder}")
  set_property(GLOBAL APPEND PROPERTY BRK_LAYERED_TARGETS ${target})
endfunction()

# Every registered target: its sources include only what its floor allows, and
# it links only project libraries of floors it may use.
function(brk_check_floors)
  get_property(targets GLOBAL PROPERTY BRK_LAYERED_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(folder ${target} BRK_FLOOR)
    get_target_property(srcdir ${target} SOURCE_DIR)
    get_target_property(sources ${target} SOURCES)
    set(paths)
    foreach(src IN LISTS sources)
      if(NOT src MATCHES "^\\$<" AND NOT IS_ABSOLUTE "${src}")
        set(src "${srcdir}/${src}")
      endif()
      list(APPEND paths "${src}")
    endforeach()
    brk_check_source_includes("${PROJECT_SOURCE_DIR}" "${folder}" ${paths})

    brk_layer_of("${folder}" from_key from_rank)
    get_target_property(links ${target} LINK_LIBRARIES)
    foreach(lib IN LISTS links)
      if(NOT TARGET "${lib}")
        continue()
      endif()
      get_target_property(aliased ${lib} ALIASED_TARGET)
      if(aliased)
        set(lib ${aliased})
      endif()
      get_target_property(lib_folder ${lib} BRK_FLOOR)
      if(NOT lib_folder)
        continue()
      endif()
      brk_layer_of("${lib_folder}" to_key to_rank)
      brk_layer_allows("${from_key}" "${from_rank}" "${to_key}" "${to_rank}" ok)
      if(NOT ok)
        message(SEND_ERROR
          "Layering: ${target} (floor ${from_key}, rank ${from_rank}) links ${lib} "
          "(floor ${to_key}, rank ${to_rank}); a floor uses only floors below it.")
      endif()
    endforeach()
  endforeach()
endfunction()
