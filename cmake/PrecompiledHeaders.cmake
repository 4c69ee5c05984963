# Three shared precompiled headers: the standard library for every library and program, plus GoogleTest
# for the tests and Google Benchmark for the benchmarks. Parsing them once saves a third of a small file's
# compile on a clean build (CI). ccache cannot cache a compile that uses one, so they stay off under a
# compiler launcher; the fuzz build (clang, sanitizer flags per target) goes without them too.
if(CMAKE_CXX_COMPILER_LAUNCHER OR TESSIK_FUZZ)
  set(tessik_pch_default OFF)
else()
  set(tessik_pch_default ON)
endif()
option(TESSIK_PCH "Precompile the standard, GoogleTest and Google Benchmark headers" ${tessik_pch_default})

set(TESSIK_PCH_STD_HEADERS
    <algorithm> <array> <atomic> <chrono> <cmath> <cstddef> <cstdint> <cstdio> <cstdlib> <filesystem>
    <functional> <map> <memory> <mutex> <optional> <random> <span> <stdexcept> <string> <string_view>
    <thread> <unordered_map> <utility> <vector>)

if(TESSIK_PCH)
  # A header that no longer matches its compile is an error, not a silent full parse.
  add_compile_options(-Winvalid-pch)
endif()

# tessik_pch_donor(NAME HEADERS... LIBS...): an object library whose only job is to compile the header.
function(tessik_pch_donor name)
  cmake_parse_arguments(ARG "" "" "HEADERS;LIBS" ${ARGN})
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/pch/${name}.cpp CONTENT "// Compiles the precompiled header.\n")
  add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/pch/${name}.cpp)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
endfunction()

function(tessik_targets_below dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    tessik_targets_below(${subdir} below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Called once every target exists: a target linking GoogleTest reuses the test header, one linking Google
# Benchmark the benchmark header, every other C++ library or program the standard one. All are compiled
# with the build's flags, so new targets need no edit here; a target whose own flags differ sets
# DISABLE_PRECOMPILE_HEADERS (and -Winvalid-pch tells when one is needed).
function(tessik_use_precompiled_headers)
  if(NOT TESSIK_PCH)
    return()
  endif()
  tessik_pch_donor(tessik_std_pch HEADERS ${TESSIK_PCH_STD_HEADERS})
  set(donors tessik_std_pch)
  if(TARGET GTest::gtest)
    tessik_pch_donor(tessik_test_pch HEADERS ${TESSIK_PCH_STD_HEADERS} <gtest/gtest.h> <gmock/gmock.h>
                     LIBS GTest::gtest GTest::gmock)
    list(APPEND donors tessik_test_pch)
  endif()
  if(TESSIK_BENCHMARKS)
    tessik_pch_donor(tessik_bench_pch HEADERS ${TESSIK_PCH_STD_HEADERS} <benchmark/benchmark.h>
                     LIBS benchmark::benchmark)
    list(APPEND donors tessik_bench_pch)
  endif()

  tessik_targets_below(${PROJECT_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(sources ${target} SOURCES)
    get_target_property(disabled ${target} DISABLE_PRECOMPILE_HEADERS)
    if(target IN_LIST donors OR disabled OR NOT type MATCHES "^(STATIC_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$"
       OR NOT sources MATCHES "\\.cpp")
      continue()
    endif()
    get_target_property(libs ${target} LINK_LIBRARIES)
    if("GTest::gtest" IN_LIST libs)
      target_precompile_headers(${target} REUSE_FROM tessik_test_pch)
    elseif("benchmark::benchmark" IN_LIST libs)
      target_precompile_headers(${target} REUSE_FROM tessik_bench_pch)
    else()
      target_precompile_headers(${target} REUSE_FROM tessik_std_pch)
    endif()
  endforeach()
endfunction()
