# add_fuzz_target(NAME SOURCE <file> LIBS <libs...> CORPUS <dir>)
#
# The source defines LLVMFuzzerTestOneInput. With FUZZ=ON (clang) it becomes a
# libFuzzer binary <name>_fuzz. Always, a replay binary <name>_replay feeds
# every file of the seed corpus to the same function, and CTest runs it, so
# GCC builds exercise the target on every test run.
#
# With FUZZ=ON every object is built with coverage feedback and the sanitizers,
# so the fuzzer sees the branches of the code it drives (not only of the
# target's own file), and with -O1 so that it runs at a useful speed.
if(FUZZ)
  add_compile_options(-O1 -g -fno-omit-frame-pointer -fsanitize=fuzzer-no-link,address,undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

function(add_fuzz_target name)
  cmake_parse_arguments(F "" "SOURCE;CORPUS" "LIBS" ${ARGN})
  add_executable(${name}_replay ${F_SOURCE} ${CMAKE_SOURCE_DIR}/tests/fuzz_replay_main.cpp)
  target_link_libraries(${name}_replay PRIVATE ${F_LIBS})
  project_warnings(${name}_replay)
  add_test(NAME fuzz_replay.${name} COMMAND ${name}_replay ${F_CORPUS})
  if(FUZZ)
    add_executable(${name}_fuzz ${F_SOURCE})
    target_compile_options(${name}_fuzz PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_options(${name}_fuzz PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_libraries(${name}_fuzz PRIVATE ${F_LIBS})
  endif()
endfunction()
