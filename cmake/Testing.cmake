include(GoogleTest)

# Sanitizer suppressions for oneTBB, compiled into every program that runs the computer opponent
# (its tests and the game, which the app tests run); inert without a sanitizer.
set(TESSIK_THREAD_POOL_SUPPRESSIONS ${PROJECT_SOURCE_DIR}/tests/support/ThreadPoolSuppressions.cpp)

# Tests and benchmarks are left out of the fuzz build, which has only clang and libFuzzer.

# tessik_add_test(NAME [COST SECONDS] SOURCES... LIBS...): one GoogleTest program, each test its own
# CTest entry. COST marks a program of long tests (real processes and clocks), which a run without timings
# from an earlier one (a clean CI build) then starts first rather than leaving them for the end.
function(tessik_add_test name)
  if(TESSIK_FUZZ)
    return()
  endif()
  cmake_parse_arguments(ARG "" "COST" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  if(NOT ARG_COST)
    set(ARG_COST 0)
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES TIMEOUT 300 COST ${ARG_COST})
endfunction()

# tessik_add_benchmark(NAME SOURCES... LIBS...): a Google Benchmark program run by scripts/bench.
function(tessik_add_benchmark name)
  if(TESSIK_FUZZ)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  # For the shared bench/runtime/support files, whatever the program links.
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark)
  set_property(GLOBAL APPEND PROPERTY TESSIK_BENCHMARKS ${name})
endfunction()

# tessik_add_fuzzer(NAME SOURCES... LIBS...): a libFuzzer target, built only in the fuzz preset.
function(tessik_add_fuzzer name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  if(TESSIK_FUZZ)
    add_executable(${name} ${ARG_SOURCES})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
    set_property(GLOBAL APPEND PROPERTY TESSIK_FUZZERS ${name})
  endif()
endfunction()
