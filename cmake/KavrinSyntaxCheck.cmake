# Writes a ninja file that compiles every source of the given folders (default src/ and libs/) of a
# build tree with -fsyntax-only and without its precompiled headers, from its compile_commands.json
# (see scripts/syntaxcheck). Through the compiler cache where there is one: a source whose
# preprocessed text passed before is not parsed again.
#   cmake -DROOT=<source tree> -DBUILD=<build tree> -DOUT=<folder> [-DFOLDERS=src|libs|tests]
#         [-DLAUNCHER=ccache] -P KavrinSyntaxCheck.cmake
cmake_minimum_required(VERSION 3.19)
if(NOT ROOT OR NOT BUILD OR NOT OUT)
  message(FATAL_ERROR "usage: cmake -DROOT=<source tree> -DBUILD=<build tree> -DOUT=<folder> -P KavrinSyntaxCheck.cmake")
endif()
if(NOT FOLDERS)
  set(FOLDERS "src|libs")
endif()
file(READ "${BUILD}/compile_commands.json" commands)
string(JSON count LENGTH "${commands}")
set(ninja "rule syntax\n  command = $cmd && touch $out\n  description = syntax $in\n")
set(checked 0)
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  string(JSON file GET "${commands}" ${i} file)
  file(RELATIVE_PATH relative "${ROOT}" "${file}")
  if(NOT relative MATCHES "^(${FOLDERS})/")
    continue() # generated files of the build tree
  endif()
  string(JSON command GET "${commands}" ${i} command)
  # Compile to nothing: no object, no dependency file.
  string(REGEX REPLACE " -o [^ ]+" "" command "${command}")
  string(REGEX REPLACE " -MD| -MT [^ ]+| -MF [^ ]+" "" command "${command}")
  string(REPLACE " -c " " -fsyntax-only " command "${command}")
  string(REGEX REPLACE " -Winvalid-pch| -include [^ ]+cmake_pch\\.hxx" "" command "${command}")
  if(LAUNCHER)
    string(PREPEND command "${LAUNCHER} ")
  endif()
  string(REPLACE "$" "$$" command "${command}")
  string(MAKE_C_IDENTIFIER "${relative}" stamp)
  string(APPEND ninja "build ${stamp}_${i}.ok: syntax ${file}\n  cmd = ${command}\n")
  math(EXPR checked "${checked} + 1")
endforeach()
file(MAKE_DIRECTORY "${OUT}")
file(WRITE "${OUT}/build.ninja" "${ninja}")
message(STATUS "${checked} sources to check")
