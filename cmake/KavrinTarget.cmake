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

# kavrin_glob_library(<target> [SHARED] [PCH_QT_WIDGETS|PCH_QT_CORE] [LIBS <targets...>]
#                     [PRIVATE_LIBS <targets...>])
# A library of every .cpp, .h, .ui and .qrc file below the current folder. LIBS are linked
# PUBLIC (what its headers include: those above get it too), PRIVATE_LIBS only for its .cpp
# files. Without SHARED it is static, except in the sanitizer trees (KAVRIN_LIBRARY_TYPE). The
# include root is src/, so headers are included as "<layer>/<file>.h"; the include test keeps
# every folder to what it links (cmake/KavrinCheckIncludes.cmake).
function(kavrin_glob_library target)
  cmake_parse_arguments(ARG "SHARED;PCH_QT_WIDGETS;PCH_QT_CORE" "" "LIBS;PRIVATE_LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h"
    "${CMAKE_CURRENT_SOURCE_DIR}/*.ui" "${CMAKE_CURRENT_SOURCE_DIR}/*.qrc")
  set(has_cpp FALSE)
  foreach(s ${sources})
    if(s MATCHES "\\.cpp$")
      set(has_cpp TRUE)
    endif()
  endforeach()
  if(NOT has_cpp)
    set(empty "${CMAKE_CURRENT_BINARY_DIR}/${target}_empty.cpp")
    file(WRITE "${empty}" "// no sources yet\n")
    list(APPEND sources "${empty}")
  endif()
  if(ARG_SHARED)
    add_library(${target} SHARED ${sources})
  else()
    add_library(${target} ${KAVRIN_LIBRARY_TYPE} ${sources})
  endif()
  set(pch "")
  if(ARG_PCH_QT_WIDGETS)
    set(pch PCH_QT_WIDGETS)
  elseif(ARG_PCH_QT_CORE)
    set(pch PCH_QT_CORE)
  endif()
  kavrin_target_defaults(${target} ${pch})
  target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  set_target_properties(${target} PROPERTIES AUTOUIC_SEARCH_PATHS "${CMAKE_CURRENT_SOURCE_DIR}")
  target_link_libraries(${target} PUBLIC ${ARG_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
  # A static library's private links reach the programs that link it; a shared one's must be named for the
  # tests, which use classes from below the library they link.
  if(KAVRIN_LIBRARY_TYPE STREQUAL "SHARED")
    foreach(lib ${ARG_PRIVATE_LIBS})
      target_link_libraries(${target} INTERFACE "$<LINK_ONLY:${lib}>")
    endforeach()
  endif()
endfunction()
