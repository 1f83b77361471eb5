# qorvane_add_fuzz_target(<name> SOURCE <file> LIBS <targets...>)
# <file> holds one LLVMFuzzerTestOneInput over a core, and corpus/<name>/ beside
# it the inputs that have found something or cover a path. With
# -DQORVANE_FUZZ=ON (clang) it becomes the libFuzzer program <name>_fuzzer; in
# every build with tests it also becomes <name>_replay, an ordinary program
# that runs the body over the committed corpus as the test fuzz_replay.<name>.
function(qorvane_add_fuzz_target name)
  cmake_parse_arguments(F "" "SOURCE" "LIBS" ${ARGN})
  get_filename_component(source "${F_SOURCE}" ABSOLUTE)
  get_filename_component(folder "${source}" DIRECTORY)
  if(QORVANE_FUZZ)
    add_executable(${name}_fuzzer ${source})
    target_include_directories(${name}_fuzzer PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name}_fuzzer PRIVATE ${F_LIBS})
    target_link_options(${name}_fuzzer PRIVATE -fsanitize=fuzzer)
    set_target_properties(${name}_fuzzer PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/fuzz")
  endif()
  if(QORVANE_TESTS)
    add_executable(${name}_replay ${source} ${PROJECT_SOURCE_DIR}/fuzz/ReplayMain.cpp)
    target_include_directories(${name}_replay PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name}_replay PRIVATE ${F_LIBS})
    set_target_properties(${name}_replay PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/tests")
    add_test(NAME fuzz_replay.${name} COMMAND ${name}_replay "${folder}/corpus/${name}")
  endif()
endfunction()
