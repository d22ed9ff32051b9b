# add_fuzz_target(NAME SOURCE <file> LIBS <libs...> CORPUS <dir>)
#
# The source defines LLVMFuzzerTestOneInput. With FUZZ=ON (clang) it becomes a
# libFuzzer binary <name>_fuzz. Always, a replay binary <name>_replay feeds
# every file of the seed corpus to the same function, and CTest runs it, so
# GCC builds exercise the target on every test run.
#
# With FUZZ=ON every library is built with the fuzzer's coverage
# instrumentation (and the address and undefined-behaviour sanitizers), so
# the fuzzer sees the code under test and not only the target's own file;
# only the targets link the fuzzer's main.
if(FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "FUZZ=ON needs clang (CC=clang CXX=clang++)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined,float-cast-overflow -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined,float-cast-overflow)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()

function(add_fuzz_target name)
  cmake_parse_arguments(F "" "SOURCE;CORPUS" "LIBS" ${ARGN})
  add_executable(${name}_replay ${F_SOURCE} ${CMAKE_SOURCE_DIR}/tests/fuzz_replay_main.cpp)
  target_link_libraries(${name}_replay PRIVATE ${F_LIBS})
  project_warnings(${name}_replay)
  add_test(NAME fuzz_replay.${name} COMMAND ${name}_replay ${F_CORPUS})
  if(FUZZ)
    add_executable(${name}_fuzz ${F_SOURCE})
    target_link_options(${name}_fuzz PRIVATE -fsanitize=fuzzer)
    target_link_libraries(${name}_fuzz PRIVATE ${F_LIBS})
  endif()
endfunction()
