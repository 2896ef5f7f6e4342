# Fails when a file of src/ includes a header of a layer it may not reach. Run with
#   cmake -DKESTROW_SOURCE_DIR=<source folder> -P cmake/CheckLayers.cmake
# (CTest runs it as the test "layers").
#
# The layers, from the lowest: platform < foundation < engine < rules, layouts < rendering <
# interaction < ui. A file includes headers of its own layer and of the layers below it. Two
# exceptions: the engine calls the rules, the layouts and rendering by name (asking whether a move is
# allowed, placing the piles, drawing), and rules and layouts, side by side, include neither the other.
# The window pieces of platform/window/ (Qt Widgets) are included by themselves and ui only, so every
# library below ui stays free of them.

cmake_minimum_required(VERSION 3.25)

set(rank_platform 0)
set(rank_foundation 1)
set(rank_engine 2)
set(rank_rules 3)
set(rank_layouts 3)
set(rank_rendering 4)
set(rank_interaction 5)
set(rank_ui 6)
set(layers platform foundation engine rules layouts rendering interaction ui)

function(layer_of path out)
  set(${out} "" PARENT_SCOPE)
  if(path MATCHES "^platform/window/")
    set(${out} "platform/window" PARENT_SCOPE)
  elseif(path MATCHES "^([a-z]+)/")
    if(CMAKE_MATCH_1 IN_LIST layers)
      set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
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
  elseif(from STREQUAL "engine" AND to MATCHES "^(rules|layouts|rendering)$")
    set(allowed TRUE)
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
  file(STRINGS "${KESTROW_SOURCE_DIR}/src/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" header "${line}")
    layer_of("${header}" to)
    if(to STREQUAL "")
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
