# Resource bundles: Qt binary resource files that stand in for the program's resource modules.
#
# kestrow_resource_bundle(NAME <file name> SOURCE_DIR <folder> OUTPUT_DIR <folder> [TARGET <target>]
#                         [EXTRA_QRC <qrc>...])
# Lists every file below SOURCE_DIR (paths relative to it, so SOURCE_DIR/BITMAP/cb004h.bmp is the
# resource BITMAP/cb004h.bmp) in a generated .qrc and compiles it with `rcc --binary` into
# OUTPUT_DIR/NAME. Adding or removing a file in the folder is picked up by the next build. The
# custom target that builds the bundle is TARGET, or kestrow_bundle_<NAME> with every character
# other than letters, digits and "_" turned into "_"; its name is also left in
# KESTROW_LAST_BUNDLE_TARGET for the caller. EXTRA_QRC names resource lists that the build writes (files
# generated into the build folder); their entries join the bundle, and a new list rebuilds it.
function(kestrow_resource_bundle)
  cmake_parse_arguments(ARG "" "NAME;SOURCE_DIR;OUTPUT_DIR;TARGET" "EXTRA_QRC" ${ARGN})
  if(NOT ARG_NAME OR NOT ARG_SOURCE_DIR OR NOT ARG_OUTPUT_DIR)
    message(FATAL_ERROR "kestrow_resource_bundle needs NAME, SOURCE_DIR and OUTPUT_DIR")
  endif()
  get_filename_component(source_dir "${ARG_SOURCE_DIR}" ABSOLUTE)
  if(ARG_TARGET)
    set(target "${ARG_TARGET}")
  else()
    string(MAKE_C_IDENTIFIER "kestrow_bundle_${ARG_NAME}" target)
  endif()

  file(GLOB_RECURSE files LIST_DIRECTORIES false CONFIGURE_DEPENDS "${source_dir}/*")
  list(SORT files)
  if(NOT files)
    message(WARNING "kestrow_resource_bundle: ${source_dir} holds no files; ${ARG_NAME} is not built")
    add_custom_target(${target})
    set(KESTROW_LAST_BUNDLE_TARGET ${target} PARENT_SCOPE)
    return()
  endif()

  set(entries "")
  foreach(file IN LISTS files)
    file(RELATIVE_PATH alias "${source_dir}" "${file}")
    foreach(text alias file)
      string(REPLACE "&" "&amp;" ${text} "${${text}}")
      string(REPLACE "<" "&lt;" ${text} "${${text}}")
      string(REPLACE ">" "&gt;" ${text} "${${text}}")
      string(REPLACE "\"" "&quot;" ${text} "${${text}}")
    endforeach()
    string(APPEND entries "    <file alias=\"${alias}\">${file}</file>\n")
  endforeach()

  # Written only when the list changes, so an unchanged bundle is not rebuilt on every configure.
  set(qrc "${CMAKE_CURRENT_BINARY_DIR}/bundles/${target}.qrc")
  set(content "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"/\">\n${entries}  </qresource>\n</RCC>\n")
  set(previous "")
  if(EXISTS "${qrc}")
    file(READ "${qrc}" previous)
  endif()
  if(NOT "${previous}" STREQUAL "${content}")
    file(WRITE "${qrc}" "${content}")
  endif()

  set(output "${ARG_OUTPUT_DIR}/${ARG_NAME}")
  add_custom_command(
    OUTPUT "${output}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${ARG_OUTPUT_DIR}"
    COMMAND Qt6::rcc --binary --output "${output}" "${qrc}" ${ARG_EXTRA_QRC}
    DEPENDS "${qrc}" ${files} ${ARG_EXTRA_QRC}
    COMMENT "Building resource bundle ${ARG_NAME}"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS "${output}")
  set(KESTROW_LAST_BUNDLE_TARGET ${target} PARENT_SCOPE)
endfunction()
