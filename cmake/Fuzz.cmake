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
  set_property(GLOBAL PROPERTY FUZZ_TARGET_LIBS "")
  cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _fuzz_add_instrumentation_check)
endif()

# The project's static libraries among `libs` and everything they link, in `out`.
function(_fuzz_static_libraries out)
  set(todo ${ARGN})
  set(seen)
  set(found)
  while(todo)
    list(POP_FRONT todo lib)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" lib "${lib}")
    if(NOT TARGET "${lib}" OR "${lib}" IN_LIST seen)
      continue()
    endif()
    list(APPEND seen "${lib}")
    get_target_property(aliased "${lib}" ALIASED_TARGET)
    if(aliased)
      list(APPEND todo "${aliased}")
      continue()
    endif()
    get_target_property(imported "${lib}" IMPORTED)
    if(imported)
      continue()
    endif()
    get_target_property(type "${lib}" TYPE)
    if(type STREQUAL "STATIC_LIBRARY")
      list(APPEND found "${lib}")
      get_target_property(links "${lib}" LINK_LIBRARIES)
      if(links)
        list(APPEND todo ${links})
      endif()
    endif()
    get_target_property(interface "${lib}" INTERFACE_LINK_LIBRARIES)
    if(interface)
      list(APPEND todo ${interface})
    endif()
  endwhile()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Run at the end of configuring, when every library has all its links: the
# CTest `fuzz_instrumentation` fails if any library a fuzz target links was
# built without the fuzzer's coverage counters.
function(_fuzz_add_instrumentation_check)
  get_property(libs GLOBAL PROPERTY FUZZ_TARGET_LIBS)
  _fuzz_static_libraries(statics ${libs})
  set(files)
  foreach(lib ${statics})
    list(APPEND files "$<TARGET_FILE:${lib}>")
  endforeach()
  add_test(NAME fuzz_instrumentation COMMAND ${CMAKE_SOURCE_DIR}/scripts/check-fuzz-instrumentation ${files})
endfunction()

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
    set_property(GLOBAL APPEND PROPERTY FUZZ_TARGET_LIBS ${F_LIBS})
  endif()
endfunction()
