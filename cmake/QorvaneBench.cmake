# qorvane_add_bench(<name> SOURCES <files...> LIBS <targets...>)
# One Google Benchmark program; built only with -DQORVANE_BENCH=ON and never
# run by the tests. Run them from a Release build:
#   cmake -B build/bench -DCMAKE_BUILD_TYPE=Release -DQORVANE_BENCH=ON && cmake --build build/bench
#   build/bench/bin/calendar_bench (and the others)
if(QORVANE_BENCH)
  find_package(benchmark REQUIRED)
endif()

function(qorvane_add_bench name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark)
endfunction()
