# The layer order of every library, lowest floor first: one entry per floor, the folders on it
# separated by spaces (below src/, or libs/<name>). A library may use (link, include) only
# libraries of a lower floor; libraries on one floor do not use each other. Folders not present
# yet are skipped. Read by KavrinLayers.cmake at configure time and KavrinCheckIncludes.cmake.
set(KAVRIN_LAYER_ORDER
  "platform/kbase platform/aes platform/crash platform/net platform/os"
  "platform/render platform/ztblob platform/ztcolor_identification libs/colorrender libs/binarize"
  "core"
  "model"
  "comm"
  "outputmodel"
  "widgets"
  "imageview"
  "workspace"
  "devicerecord toolcards"
  "discovery firmware home projects results monitor tooledit"
  "sensorsettings commsettings calibration toolpages outputformat"
  "output"
  "wizard"
  "app")

# Floors with no Widgets at all, not even through what they link.
set(KAVRIN_LAYERS_WITHOUT_WIDGETS core model comm outputmodel)

# Headers a folder may not include although it links their library. KAVRIN_FORBIDDEN_INCLUDES names the rules;
# each rule <r> has KAVRIN_FORBIDDEN_FOLDERS_<r> (the folders it holds for), KAVRIN_FORBIDDEN_INCLUDES_<r> (the
# headers) and KAVRIN_FORBIDDEN_REASON_<r> (what to use instead).
set(KAVRIN_FORBIDDEN_INCLUDES roiview imagepage workspace)
# The tool pages see the image view only through the view interfaces, never the view, its scene or its items.
set(KAVRIN_FORBIDDEN_FOLDERS_roiview toolpages)
set(KAVRIN_FORBIDDEN_INCLUDES_roiview
  imageview/roigraphicsview.h imageview/roigraphicsscene.h imageview/roiitemhost.h imageview/roishapefactory.h
  imageview/roiformhooks.h imageview/baseroi.h imageview/rectangleroi.h imageview/circleroi.h imageview/polygonroi.h
  imageview/crossroi.h imageview/controlitem.h imageview/renderscheduler.h imageview/renderstate.h)
set(KAVRIN_FORBIDDEN_REASON_roiview
    "a tool page reaches the image view through the interfaces of tooledit/toolimagepage.h (ToolWidget::imageView())")
# The wizard, its output step and the lens correction see the image page only through its interface; the program
# makes it over the page.
set(KAVRIN_FORBIDDEN_FOLDERS_imagepage wizard output calibration)
set(KAVRIN_FORBIDDEN_INCLUDES_imagepage results/formimage.h imageview/roigraphicsview.h)
set(KAVRIN_FORBIDDEN_REASON_imagepage
    "the wizard, its steps and the lens correction reach the image page through tooledit/wizardimagepage.h")
# The features see their device workspace only through its interface; the workspace and the program make it.
set(KAVRIN_FORBIDDEN_FOLDERS_workspace
  devicerecord toolcards discovery firmware home projects results monitor tooledit
  sensorsettings commsettings calibration toolpages outputformat output wizard)
set(KAVRIN_FORBIDDEN_INCLUDES_workspace workspace/equipment.h)
set(KAVRIN_FORBIDDEN_REASON_workspace "a feature reaches its device workspace through workspace/deviceworkspace.h")

# kavrin_forbidden_include_failures(<source root> <out>): one message per include of a forbidden header in the
# sources (.h, .cpp) of the folders a rule of KAVRIN_FORBIDDEN_INCLUDES holds for.
function(kavrin_forbidden_include_failures root out)
  set(failures "")
  foreach(rule ${KAVRIN_FORBIDDEN_INCLUDES})
    foreach(folder ${KAVRIN_FORBIDDEN_FOLDERS_${rule}})
      file(GLOB_RECURSE sources "${root}/src/${folder}/*.h" "${root}/src/${folder}/*.cpp")
      foreach(source ${sources})
        file(RELATIVE_PATH relative "${root}" "${source}")
        file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"")
        foreach(line ${includes})
          string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]+\"([^\"]+)\".*" "\\1" header "${line}")
          if(header IN_LIST KAVRIN_FORBIDDEN_INCLUDES_${rule})
            set(reason "${KAVRIN_FORBIDDEN_REASON_${rule}}")
            list(APPEND failures "${relative}: \"${header}\" may not be included in ${folder}: ${reason}")
          endif()
        endforeach()
      endforeach()
    endforeach()
  endforeach()
  set(${out} ${failures} PARENT_SCOPE)
endfunction()

# kavrin_layer_of(<folder> <out>): the floor index of a folder (src/ relative, or libs/<name>), or -1.
function(kavrin_layer_of folder out)
  set(index 0)
  foreach(floor IN LISTS KAVRIN_LAYER_ORDER)
    string(REPLACE " " ";" folders "${floor}")
    if(folder IN_LIST folders)
      set(${out} ${index} PARENT_SCOPE)
      return()
    endif()
    math(EXPR index "${index} + 1")
  endforeach()
  set(${out} -1 PARENT_SCOPE)
endfunction()

# kavrin_layer_folders(<out>): every folder of the order, lowest first.
function(kavrin_layer_folders out)
  set(all "")
  foreach(floor IN LISTS KAVRIN_LAYER_ORDER)
    string(REPLACE " " ";" folders "${floor}")
    list(APPEND all ${folders})
  endforeach()
  set(${out} ${all} PARENT_SCOPE)
endfunction()

# kavrin_layer_floor_text(<index> <out>): the folders of one floor, for messages.
function(kavrin_layer_floor_text index out)
  list(GET KAVRIN_LAYER_ORDER ${index} floor)
  set(${out} "${floor}" PARENT_SCOPE)
endfunction()
