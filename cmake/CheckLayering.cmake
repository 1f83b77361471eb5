# Keeps the dependency arrows pointing one way:
#   app -> subsystem ui/ -> platform/ -> cores -> text/
# Run as a test: cmake -DSOURCE_DIR=<project root> -P cmake/CheckLayering.cmake
# It reads every #include line of the project's C++ files and fails, naming
# file and line, on
#   - a core (text, content, signs, ics and the roots of numbers, netname, dreambook,
#     calendar, pairing and app, and cli) that includes a Qt header, platform/ (app's core may use
#     the header-only platform/ShellWay.h, the app being above platform) or a ui/;
#   - platform/ including a subsystem's ui/ or app/;
#   - anything outside app/ including app/.
cmake_minimum_required(VERSION 3.25)
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "usage: cmake -DSOURCE_DIR=<project root> -P CheckLayering.cmake")
endif()

set(core_folders text content signs numbers netname dreambook calendar ics pairing app cli)
set(subsystems ${core_folders} platform)
set(faults "")

foreach(folder IN LISTS subsystems)
  file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}"
       "${SOURCE_DIR}/${folder}/*.cpp" "${SOURCE_DIR}/${folder}/*.h")
  foreach(source IN LISTS sources)
    # Tests, fuzz targets and benchmarks sit above what they exercise.
    if(source MATCHES "/(tests|fuzz|bench)/")
      continue()
    endif()
    set(is_core FALSE)
    if(NOT folder STREQUAL "platform" AND NOT source MATCHES "/ui/")
      set(is_core TRUE)
    endif()
    file(STRINGS "${SOURCE_DIR}/${source}" includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*" "" target "${line}")
      set(fault "")
      if(NOT folder STREQUAL "app" AND target MATCHES "^\"app/")
        set(fault "only app/ includes app/")
      elseif(is_core AND target MATCHES "^<Q")
        set(fault "a core includes no Qt header")
      elseif(is_core AND target MATCHES "^\"[a-z]+/ui/")
        set(fault "a core includes no dialog")
      elseif(is_core AND target MATCHES "^\"platform/"
             AND NOT (folder STREQUAL "app" AND target STREQUAL "\"platform/ShellWay.h\""))
        set(fault "a core includes nothing of platform/")
      elseif(folder STREQUAL "platform" AND target MATCHES "^\"[a-z]+/ui/")
        set(fault "platform/ includes no dialog")
      endif()
      if(fault)
        list(APPEND faults "${source}: ${line}  (${fault})")
      endif()
    endforeach()
  endforeach()
endforeach()

# The same rule for the folders that are not subsystems.
file(GLOB_RECURSE others RELATIVE "${SOURCE_DIR}"
     "${SOURCE_DIR}/bench/*.cpp" "${SOURCE_DIR}/fuzz/*.cpp" "${SOURCE_DIR}/fuzz/*.h"
     "${SOURCE_DIR}/tools/*.cpp" "${SOURCE_DIR}/resources/*.cpp")
foreach(folder IN LISTS subsystems)
  if(NOT folder STREQUAL "app")
    file(GLOB_RECURSE tests RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/${folder}/tests/*")
    list(APPEND others ${tests})
  endif()
endforeach()
foreach(source IN LISTS others)
  file(STRINGS "${SOURCE_DIR}/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"app/")
  foreach(line IN LISTS includes)
    list(APPEND faults "${source}: ${line}  (only app/ includes app/)")
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Dependency arrows pointing the wrong way:\n  ${text}")
endif()
message(STATUS "Layering: every include points down")
