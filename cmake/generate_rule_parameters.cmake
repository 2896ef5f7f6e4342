# Writes the header of named rules parameters from the parameter dictionary of the catalogue.
# Run at build time: cmake -DDICTIONARY=<parameters.txt> -DOUTPUT=<header> -P generate_rule_parameters.cmake
#
# Each dictionary line "row | name | piles | meaning" becomes one constant of namespace Rule, named by
# the dictionary's name in camel case (stock_passes -> StockPasses) and holding its row; a block of
# per-pile rows gives its first row, and the comment beside it names the block's rows. Rows the
# program never reads (the names unused_N) get no constant.

file(STRINGS "${DICTIONARY}" lines)
set(body "")
foreach(line IN LISTS lines)
  if(line MATCHES "^[ \t]*#" OR NOT line MATCHES "\\|")
    continue()
  endif()
  if(NOT line MATCHES "^[ \t]*([0-9]+)[ \t]*\\|[ \t]*([a-z0-9_]+)[ \t]*\\|[ \t]*([^|]*[^| \t])?[ \t]*\\|")
    message(FATAL_ERROR "${DICTIONARY}: cannot read the line \"${line}\"")
  endif()
  set(row "${CMAKE_MATCH_1}")
  set(name "${CMAKE_MATCH_2}")
  set(piles "${CMAKE_MATCH_3}")
  if(name MATCHES "^unused_")
    continue()
  endif()
  # snake_case to CamelCase.
  string(REPLACE "_" ";" words "${name}")
  set(camel "")
  foreach(word IN LISTS words)
    string(SUBSTRING "${word}" 0 1 first)
    string(SUBSTRING "${word}" 1 -1 rest)
    string(TOUPPER "${first}" first)
    string(APPEND camel "${first}${rest}")
  endforeach()
  set(comment "")
  if(piles)
    if(NOT piles MATCHES "^([0-9]+) (.+)$")
      message(FATAL_ERROR "${DICTIONARY}: cannot read the pile block \"${piles}\" of ${name}")
    endif()
    math(EXPR last "${row} + ${CMAKE_MATCH_1} - 1")
    set(comment " // ${CMAKE_MATCH_1} ${CMAKE_MATCH_2} piles: ${row}..${last}")
    if(NOT CMAKE_MATCH_2 STREQUAL "tableau")
      set(comment " // ${CMAKE_MATCH_1} ${CMAKE_MATCH_2}: ${row}..${last}")
    endif()
  endif()
  string(APPEND body "inline constexpr int ${camel} = ${row};${comment}\n")
endforeach()

set(text "#pragma once

// Generated at build time from data/catalogue/parameters.txt; edit that file, not this one.
//
// The rows of the rules record by name: gGameRules[Rule::StockPasses]. A per-pile block is named by
// its first row, so pile i (0-based) of the block is gGameRules[Rule::TableauBuildCode + i].
namespace Rule {
${body}} // namespace Rule
")
# Rewrite the header only when it changes, so an edit of a meaning alone rebuilds nothing.
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
  if(old STREQUAL text)
    return()
  endif()
endif()
file(WRITE "${OUTPUT}" "${text}")
