# The libFuzzer targets. They are built only on request and only with clang:
#   cmake -S . -B build-fuzz -DPELLORA_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++
# `make fuzz` does that, builds pellora_fuzzers and runs every target for FUZZ_SECONDS seconds.
option(PELLORA_FUZZ "Build the libFuzzer targets (clang only; make fuzz)" OFF)

set(PELLORA_FUZZ_ACTIVE OFF)
if(PELLORA_FUZZ)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    set(PELLORA_FUZZ_ACTIVE ON)
    add_custom_target(pellora_fuzzers)
  else()
    message(WARNING "PELLORA_FUZZ needs clang (-DCMAKE_CXX_COMPILER=clang++); no fuzz targets are built")
  endif()
endif()

set(PELLORA_FUZZ_FLAGS -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all)

# pellora_add_fuzzed_sources(NAME LIBRARIES lib...)
# An object library NAME holding the sources of the given libraries, compiled again with the fuzzer's
# coverage and the sanitizers, so that the fuzzer sees into the code it drives and the sanitizers
# watch it. A fuzz target links it instead of the libraries themselves.
function(pellora_add_fuzzed_sources name)
  cmake_parse_arguments(F "" "" "LIBRARIES" ${ARGN})
  set(fuzzed_sources "")
  foreach(library ${F_LIBRARIES})
    get_target_property(sources ${library} SOURCES)
    get_target_property(folder ${library} SOURCE_DIR)
    list(TRANSFORM sources PREPEND ${folder}/)
    list(APPEND fuzzed_sources ${sources})
  endforeach()
  add_library(${name} OBJECT ${fuzzed_sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PUBLIC ${PELLORA_FUZZ_FLAGS} -g -O1)
  set_target_properties(${name} PROPERTIES AUTOMOC OFF)
endfunction()

# pellora_add_fuzzer(NAME SOURCES a.cpp... LIBS lib... SEEDS folder [RUN_OPTIONS libFuzzer options...])
# A libFuzzer target, part of pellora_fuzzers, and its run as the test Fuzz.NAME (label fuzz_run):
# tests/support/RunFuzzer.sh over the seeds in SEEDS, which it only reads, for $FUZZ_SECONDS seconds.
function(pellora_add_fuzzer name)
  cmake_parse_arguments(F "" "SEEDS" "SOURCES;LIBS;RUN_OPTIONS" ${ARGN})
  add_executable(${name} ${F_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${PELLORA_FUZZ_FLAGS} -g -O1)
  target_link_options(${name} PRIVATE ${PELLORA_FUZZ_FLAGS})
  target_link_libraries(${name} PRIVATE ${F_LIBS})
  set_target_properties(${name} PROPERTIES AUTOMOC OFF)
  add_dependencies(pellora_fuzzers ${name})
  add_test(NAME Fuzz.${name}
    COMMAND sh ${PROJECT_SOURCE_DIR}/tests/support/RunFuzzer.sh $<TARGET_FILE:${name}> ${F_SEEDS}
            ${CMAKE_BINARY_DIR}/fuzz/${name} ${F_RUN_OPTIONS})
  set_tests_properties(Fuzz.${name} PROPERTIES LABELS fuzz_run RUN_SERIAL TRUE)
endfunction()
