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
