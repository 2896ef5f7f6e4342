# Fails when a file of src/ includes a header of a layer it may not reach. Run with
#   cmake -DKESTROW_SOURCE_DIR=<source folder> -P cmake/CheckLayers.cmake
# (CTest runs it as the test "layers", and as "layers_catch_upward" on a small tree that breaks the rule,
# which must fail).
#
# The floors, from the lowest: platform < foundation < model < rules, layouts < rendering < play <
# interaction < ui. A file includes headers of its own layer and of the layers below it; rules and
# layouts, side by side, include neither the other. The model is the game's plain data and the routines
# that read and change it; play holds the procedures that move cards and draw the result. Play is one
# layer of several rooms (src/play/<room>/): they call each other freely (a drop runs the move executor,
# which runs the special games' follow-ups, which deal and redeal), so among them no order is kept, but
# every play file lives in a room and nothing below play names one. Every folder of src/ is a layer: a
# folder the check does not know is a fault, so no new room escapes it.
# The window pieces of platform/window/ (Qt Widgets and Multimedia) are included by themselves and ui
# only, so every library below ui stays free of them.

cmake_minimum_required(VERSION 3.25)

set(rank_platform 0)
set(rank_foundation 1)
set(rank_model 2)
set(rank_rules 3)
set(rank_layouts 3)
set(rank_rendering 4)
set(rank_play 5)
set(rank_interaction 6)
set(rank_ui 7)
set(layers platform foundation model rules layouts rendering play interaction ui)

# The layer of a path below src/ (a file or an include), "" for a path outside every layer (a system or
# generated header) and "?" for a folder of src/ that is no layer.
function(layer_of path out)
  set(${out} "" PARENT_SCOPE)
  if(path MATCHES "^platform/window/")
    set(${out} "platform/window" PARENT_SCOPE)
  elseif(path MATCHES "^([a-z_]+)/")
    if(CMAKE_MATCH_1 IN_LIST layers)
      set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
    elseif(EXISTS "${KESTROW_SOURCE_DIR}/src/${CMAKE_MATCH_1}")
      set(${out} "?" PARENT_SCOPE)
    endif()
  endif()
endfunction()

function(may_include from to out)
  set(allowed FALSE)
  if(from STREQUAL to)
    set(allowed TRUE)
  elseif(to STREQUAL "platform/window")
    if(from STREQUAL "ui")
      set(allowed TRUE)
    endif()
  elseif(from STREQUAL "platform/window")
    if(to STREQUAL "platform")
      set(allowed TRUE)
    endif()
  elseif(rank_${to} LESS rank_${from})
    set(allowed TRUE)
  endif()
  set(${out} ${allowed} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files RELATIVE "${KESTROW_SOURCE_DIR}/src"
  "${KESTROW_SOURCE_DIR}/src/*.cpp" "${KESTROW_SOURCE_DIR}/src/*.h")
set(faults "")
foreach(file IN LISTS files)
  layer_of("${file}" from)
  if(from STREQUAL "")
    continue()
  endif()
  if(from STREQUAL "?")
    string(APPEND faults "  src/${file} lies in a folder that is no layer\n")
    continue()
  endif()
  if(from STREQUAL "play" AND NOT file MATCHES "^play/[a-z_]+/[^/]+$")
    string(APPEND faults "  src/${file} lies outside the rooms of play (src/play/<room>/)\n")
  endif()
  file(STRINGS "${KESTROW_SOURCE_DIR}/src/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" header "${line}")
    layer_of("${header}" to)
    if(to STREQUAL "")
      continue()
    endif()
    if(to STREQUAL "?")
      string(APPEND faults "  src/${file} includes ${header}, of a folder that is no layer\n")
      continue()
    endif()
    may_include("${from}" "${to}" allowed)
    if(NOT allowed)
      string(APPEND faults "  src/${file} (${from}) includes ${header} (${to})\n")
    endif()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "A layer includes a header it may not reach:\n${faults}")
endif()
message(STATUS "Every include keeps to the layers.")
