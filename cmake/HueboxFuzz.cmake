# huebox_fuzz_target(NAME n SOURCES a.cpp ... LIBS lib ... CORPUS dir)
#
# A fuzz target is one LLVMFuzzerTestOneInput in SOURCES. With HUEBOX_FUZZ (a clang build) it
# becomes the libFuzzer program `fuzz_<n>`. With HUEBOX_TESTS it also becomes `fuzz_<n>_replay`,
# which runs every file of CORPUS through the target once; CTest runs it as `fuzz_replay.<n>`,
# so the sanitizer build checks every input that once failed.
function(huebox_fuzz_target)
  cmake_parse_arguments(F "" "NAME;CORPUS" "SOURCES;LIBS" ${ARGN})
  if(HUEBOX_FUZZ)
    add_executable(fuzz_${F_NAME} ${F_SOURCES})
    target_link_libraries(fuzz_${F_NAME} PRIVATE ${F_LIBS})
    target_compile_options(fuzz_${F_NAME} PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_options(fuzz_${F_NAME} PRIVATE -fsanitize=fuzzer,address,undefined)
  endif()
  if(HUEBOX_TESTS)
    add_executable(fuzz_${F_NAME}_replay ${F_SOURCES} ${PROJECT_SOURCE_DIR}/fuzz/replay_main.cpp)
    target_link_libraries(fuzz_${F_NAME}_replay PRIVATE ${F_LIBS})
    add_test(NAME fuzz_replay.${F_NAME} COMMAND fuzz_${F_NAME}_replay ${F_CORPUS})
  endif()
endfunction()
