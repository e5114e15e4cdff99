# Common settings of every target of ours: warnings, include root, precompiled Qt headers.

# kavrin_target_defaults(<target> [PCH_QT_WIDGETS | PCH_QT_CORE])
function(kavrin_target_defaults target)
  cmake_parse_arguments(ARG "PCH_QT_WIDGETS;PCH_QT_CORE" "" "" ${ARGN})
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  target_compile_definitions(${target} PRIVATE QT_DEPRECATED_WARNINGS QT_NO_KEYWORDS_FOR_THIRD_PARTY)
  target_include_directories(${target} PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
  if(ARG_PCH_QT_WIDGETS)
    target_precompile_headers(${target} PRIVATE
      "$<$<COMPILE_LANGUAGE:CXX>:<QtCore/QtCore>>"
      "$<$<COMPILE_LANGUAGE:CXX>:<QtGui/QtGui>>"
      "$<$<COMPILE_LANGUAGE:CXX>:<QtWidgets/QtWidgets>>")
  elseif(ARG_PCH_QT_CORE)
    target_precompile_headers(${target} PRIVATE "$<$<COMPILE_LANGUAGE:CXX>:<QtCore/QtCore>>")
  endif()
endfunction()

# Adds every sub-folder of the current folder that has a CMakeLists.txt, in the
# order given first (the layer order), then any others alphabetically.
function(kavrin_add_subdirectories)
  set(done "")
  foreach(dir ${ARGN})
    if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt")
      add_subdirectory(${dir})
      list(APPEND done ${dir})
    endif()
  endforeach()
  file(GLOB children RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}/*")
  list(SORT children)
  foreach(dir ${children})
    if(NOT dir IN_LIST done AND EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt")
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()
