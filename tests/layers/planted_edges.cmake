# The layer checks refuse each planted edge with its message: a small project of stand-in
# libraries, one planted link or include per case, configured (links) and include-checked.
#   cmake -DROOT=<source tree> -DWORK=<scratch folder> -P planted_edges.cmake
cmake_minimum_required(VERSION 3.18)
if(NOT ROOT OR NOT WORK)
  message(FATAL_ERROR "usage: cmake -DROOT=<source tree> -DWORK=<scratch folder> -P planted_edges.cmake")
endif()

# The legal links of the stand-ins, as the real libraries have them: folder|links (PUBLIC) and
# folder|PRIVATE|links.
set(base_links
  "core|"
  "comm|core"
  "widgets|PRIVATE|core"
  "imageview|core"
  "workspace|widgets"
  "workspace|PRIVATE|comm"
  "home|workspace"
  "results|imageview workspace"
  "tooledit|imageview workspace"
  "toolpages|tooledit imageview"
  "wizard|tooledit results")
# Legal includes: file|header.
set(base_includes
  "src/workspace/equipment.cpp|comm/communimanager.h"
  "src/workspace/equipment_pages.cpp|workspace/equipment.h"
  "src/home/mainpage.cpp|workspace/deviceworkspace.h"
  "src/tooledit/tooleditpage.cpp|workspace/imagepage.h"
  "src/results/savedimages.cpp|imageview/taskqueue.h"
  "src/toolpages/page.cpp|tooledit/toolimagepage.h"
  "src/toolpages/page.cpp|imageview/paintitem.h"
  "src/wizard/camerapage.cpp|tooledit/wizardimagepage.h")

# case name | extra links (;-separated in the cell as ,) | extra includes (, separated) | extra folder | expected output
set(cases
  "legal|||| passed"
  "upward link|imageview|workspace,||| kavrin_imageview \\(imageview\\) links kavrin_workspace \\(workspace\\), on a floor above imageview"
  "sideways link|results|home,||| kavrin_results \\(results\\) links kavrin_home \\(home\\), on the same floor as results"
  "link cycle|workspace|tooledit,||| Link cycle: kavrin_[a-z]+ -> .*kavrin_[a-z]+"
  "unnamed library|||gadgets| src/gadgets is not in the layer order"
  "upward include||src/imageview/taskqueue.cpp>workspace/imagepage.h,|| \"workspace/imagepage.h\" is an upward include: workspace is above imageview"
  "sideways include||src/results/savedimages.cpp>home/schemeruntask.h,|| \"home/schemeruntask.h\" is a sideways include: results and home share a floor"
  "private link used from above||src/tooledit/toolstep.cpp>comm/communimanager.h,|| \"comm/communimanager.h\" comes from comm, which tooledit does not link"
  "private link in a header||src/workspace/equipment.h>comm/communimanager.h,|| header includes \"comm/communimanager.h\" but workspace does not link comm publicly"
  "forbidden include||src/toolpages/page.cpp>imageview/roigraphicsview.h,|| src/toolpages/page.cpp: \"imageview/roigraphicsview.h\" may not be included in toolpages"
  "image page in the wizard||src/wizard/camerapage.cpp>results/formimage.h,|| src/wizard/camerapage.cpp: \"results/formimage.h\" may not be included in wizard: the wizard, its steps and the lens correction reach the image page through tooledit/wizardimagepage.h"
  "workspace internals in a feature||src/home/mainpage.cpp>workspace/equipment.h,|| src/home/mainpage.cpp: \"workspace/equipment.h\" may not be included in home: a feature reaches its device workspace through workspace/deviceworkspace.h")

set(failures "")
set(index 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" cells "${case}")
  list(GET cells 0 name)
  list(GET cells 1 link_from)
  list(GET cells 2 extra)
  list(GET cells 3 extra_folder)
  list(GET cells 4 expected)
  string(STRIP "${expected}" expected)
  math(EXPR index "${index} + 1")
  set(project "${WORK}/case${index}")
  file(REMOVE_RECURSE "${project}")

  # Links: the legal ones plus the planted one ("from|to," in the cells).
  set(links ${base_links})
  set(includes ${base_includes})
  if(link_from)
    string(REPLACE "," "" link_to "${extra}")
    list(APPEND links "${link_from}|${link_to}")
  elseif(extra)
    string(REPLACE "," "" planted "${extra}")
    string(REPLACE ">" "|" planted "${planted}")
    list(APPEND includes "${planted}")
  endif()

  set(folders core comm widgets imageview workspace home results tooledit toolpages wizard ${extra_folder})
  set(subdirectories "")
  foreach(folder ${folders})
    set(public "")
    set(private "")
    foreach(link ${links})
      string(REPLACE "|" ";" parts "${link}")
      list(GET parts 0 owner)
      if(NOT owner STREQUAL folder)
        continue()
      endif()
      list(LENGTH parts count)
      if(count EQUAL 3)
        list(GET parts 2 targets)
        string(REPLACE " " ";" targets "${targets}")
        list(TRANSFORM targets PREPEND kavrin_)
        list(APPEND private ${targets})
      else()
        list(GET parts 1 targets)
        if(targets)
          string(REPLACE " " ";" targets "${targets}")
          list(TRANSFORM targets PREPEND kavrin_)
          list(APPEND public ${targets})
        endif()
      endif()
    endforeach()
    file(WRITE "${project}/src/${folder}/CMakeLists.txt"
         "add_library(kavrin_${folder} STATIC stub.cpp)\n"
         "target_link_libraries(kavrin_${folder} PUBLIC ${public} PRIVATE ${private})\n")
    file(WRITE "${project}/src/${folder}/stub.cpp" "")
    string(APPEND subdirectories "add_subdirectory(${folder})\n")
  endforeach()
  file(WRITE "${project}/src/CMakeLists.txt" "${subdirectories}")
  file(MAKE_DIRECTORY "${project}/libs")
  # Configure stops after the check either way, so nothing is generated or compiled.
  file(WRITE "${project}/CMakeLists.txt"
       "cmake_minimum_required(VERSION 3.18)\n"
       "project(planted LANGUAGES NONE)\n"
       "list(APPEND CMAKE_MODULE_PATH \"${ROOT}/cmake\")\n"
       "add_subdirectory(src)\n"
       "include(KavrinLayers)\n"
       "kavrin_check_layers(\"\${PROJECT_SOURCE_DIR}\" \"\${PROJECT_BINARY_DIR}/links.cmake\")\n"
       "message(FATAL_ERROR \"layer check passed\")\n")
  foreach(include ${includes})
    string(REPLACE "|" ";" parts "${include}")
    list(GET parts 0 file)
    list(GET parts 1 header)
    file(APPEND "${project}/${file}" "#include \"${header}\"\n")
  endforeach()

  execute_process(COMMAND "${CMAKE_COMMAND}" -S "${project}" -B "${project}/build"
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code)
  set(output "${out}${err}")
  if(output MATCHES "layer check passed")
    execute_process(COMMAND "${CMAKE_COMMAND}" -DROOT=${project} -DLINKS=${project}/build/links.cmake
                            -P "${ROOT}/cmake/KavrinCheckIncludes.cmake"
                    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code)
    set(output "${out}${err}")
  endif()
  # CMake wraps long messages; compare on one line.
  string(REGEX REPLACE "[ \t\r\n]+" " " output "${output}")
  if(NOT output MATCHES "${expected}")
    list(APPEND failures "${name}: expected \"${expected}\", got:\n${output}")
  elseif(name STREQUAL "legal" AND NOT code EQUAL 0)
    list(APPEND failures "${name}: the include check refused legal includes:\n${output}")
  elseif(NOT name STREQUAL "legal" AND code EQUAL 0)
    list(APPEND failures "${name}: not refused")
  endif()
endforeach()

if(failures)
  list(JOIN failures "\n" text)
  message(FATAL_ERROR "${text}")
endif()
list(LENGTH cases count)
message(STATUS "${count} cases: each planted edge refused, the legal project passed")
