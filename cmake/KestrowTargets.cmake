# Shared build settings and the two helpers that every subsystem folder uses.

add_library(kestrow_warnings INTERFACE)
target_compile_options(kestrow_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
  -Wcast-align -Woverloaded-virtual -Wnull-dereference -Wimplicit-fallthrough)
# GCC 12 reports -Wrestrict on plain std::string concatenation at -O3 (a known false positive of
# that release), which would fail the optimised build for code that is correct.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(kestrow_warnings INTERFACE -Wno-restrict)
endif()
if(KESTROW_WERROR)
  target_compile_options(kestrow_warnings INTERFACE -Werror)
endif()

# kestrow_precompile_common_headers(<target>)
# Most of a source file's compile time goes on the standard library and Qt headers it reads, the same in
# every file of a library: in the debug build (the tests' build) the library reads them once,
# precompiled. The optimised builds read them in every file: GCC 12 loses track of which code came from
# a system header once it is precompiled and warns about the standard library's own inlined code there,
# and a file that forgets an include still fails in them.
function(kestrow_precompile_common_headers target)
  if(CMAKE_BUILD_TYPE STREQUAL "Debug")
    target_precompile_headers(${target} PRIVATE <algorithm> <array> <functional> <memory> <string>
      <string_view> <vector> <QImage> <QPainter> <QString>)
  endif()
endfunction()

# kestrow_subsystem(<folder> [ROOMS] [DEPENDS <targets>...])
# Builds every source file of src/<folder> into the static library
# kestrow_<folder>; with ROOMS, those of its sub-folders too (a layer made of
# several rooms). New files are picked up without editing a list.
function(kestrow_subsystem folder)
  cmake_parse_arguments(ARG "ROOMS" "" "DEPENDS" ${ARGN})
  set(glob GLOB)
  if(ARG_ROOMS)
    set(glob GLOB_RECURSE)
  endif()
  file(${glob} sources CONFIGURE_DEPENDS
    "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp"
    "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.h")
  set(target kestrow_${folder})
  if(NOT sources)
    # A subsystem whose sources have not been written yet still takes its
    # place in the link order, as an empty library.
    set(sources "${CMAKE_CURRENT_BINARY_DIR}/${folder}_empty.cpp")
    file(WRITE "${sources}" "")
    set_source_files_properties("${sources}" PROPERTIES SKIP_AUTOGEN ON)
  endif()
  add_library(${target} STATIC ${sources})
  set_target_properties(${target} PROPERTIES LINK_INTERFACE_MULTIPLICITY 3)
  target_include_directories(${target} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")
  target_link_libraries(${target} PUBLIC ${ARG_DEPENDS} PRIVATE kestrow_warnings)
  kestrow_precompile_common_headers(${target})
endfunction()

# kestrow_test_suite(<label> LIBS <targets>...)
# One GoogleTest executable per subsystem from tests/<label>/*.cpp, run by CTest
# as one test carrying the label of its folder (`ctest -L <label>`). A whole
# suite runs in one process: starting a sanitized Qt program per test case
# cost more than the cases themselves, and sharing the process also shows a
# test that leaves state behind. One case runs with
# `tests/<label>_tests --gtest_filter=Suite.Case`.
function(kestrow_test_suite label)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS
    "${CMAKE_CURRENT_SOURCE_DIR}/${label}/*.cpp"
    "${CMAKE_CURRENT_SOURCE_DIR}/${label}/*.h")
  if(NOT sources)
    return()
  endif()
  set(target ${label}_tests)
  add_executable(${target} ${sources})
  # A suite compiles as a few unity batches: the headers of the test library and of Qt cost more than
  # most test files, and a batch reads them once. The fixtures sit in anonymous namespaces, which GCC
  # reports once several files share a batch (-Wsubobject-linkage); every batch is still one program
  # file, so that is harmless here. Names a file keeps to itself must differ from the other files'.
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests"
    UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  target_include_directories(${target} PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
  # The sources' own folder, for tests that read committed files; a path from __FILE__ would depend on
  # how the compiler was called (a compiler cache may make it relative).
  target_compile_definitions(${target} PRIVATE KESTROW_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} kestrow_test_support GTest::gtest kestrow_warnings)
  add_test(NAME ${target} COMMAND ${target} WORKING_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
  set_tests_properties(${target} PROPERTIES LABELS ${label} ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# Runs the named tests of a suite ("Fixture.Test") as CTest entries of their own, so that long ones run
# side by side with the rest of the suite; the suite's own entry leaves them out.
function(kestrow_tests_apart suite)
  get_test_property(${suite} LABELS labels)
  foreach(name IN LISTS ARGN)
    add_test(NAME ${suite}.${name} COMMAND ${suite} --gtest_filter=${name}
      WORKING_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
    set_tests_properties(${suite}.${name} PROPERTIES LABELS ${labels} ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endforeach()
  list(JOIN ARGN ":" apart)
  set_property(TEST ${suite} APPEND PROPERTY ENVIRONMENT "GTEST_FILTER=-${apart}")
endfunction()
