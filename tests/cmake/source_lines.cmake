# The lines of a source file's text as a CMake list, for the checks that name
# a file and line. Semicolons and brackets would split or group the list, so
# they stand as <s>, <l> and <r> in the lines.
function(brk_source_lines content out_var)
  string(REPLACE ";" "<s>" content "${content}")
  string(REPLACE "[" "<l>" content "${content}")
  string(REPLACE "]" "<r>" content "${content}")
  string(REPLACE "\n" ";" lines "${content}")
  set(${out_var} "${lines}" PARENT_SCOPE)
endfunction()
