# Checks that po/qorvane-cli.pot is what xgettext makes of the sources today
# (apart from its date) and that every po/LANGUAGE.po translates each of its
# messages, none left empty or fuzzy. Run by CTest with -DSOURCE_DIR,
# -DWORK_DIR, -DXGETTEXT, -DMSGCMP, -DQORVANE_VERSION, -DSOURCES, -DLANGUAGES.
include("${CMAKE_CURRENT_LIST_DIR}/XgettextOptions.cmake")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
execute_process(COMMAND "${XGETTEXT}" ${QORVANE_XGETTEXT_OPTIONS} --output=${WORK_DIR}/qorvane-cli.pot ${SOURCES}
                WORKING_DIRECTORY "${SOURCE_DIR}" RESULT_VARIABLE status ERROR_VARIABLE error)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "xgettext failed: ${error}")
endif()

function(read_without_date path out)
  file(READ "${path}" text)
  string(REGEX REPLACE "\"POT-Creation-Date: [^\"]*\"" "" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
read_without_date("${WORK_DIR}/qorvane-cli.pot" made)
read_without_date("${SOURCE_DIR}/po/qorvane-cli.pot" committed)
if(NOT made STREQUAL committed)
  message(FATAL_ERROR "po/qorvane-cli.pot is not what the sources hold today: run "
    "`cmake --build BUILD_DIR --target qorvane_cli_pot`, translate the new messages in po/*.po and "
    "commit both (cli/README.md).")
endif()

foreach(language IN LISTS LANGUAGES)
  # msgcmp: every message of the template has a translation in the
  # catalogue that is neither empty nor fuzzy.
  execute_process(COMMAND "${MSGCMP}" "${SOURCE_DIR}/po/${language}.po" "${SOURCE_DIR}/po/qorvane-cli.pot"
                  RESULT_VARIABLE status ERROR_VARIABLE error)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "po/${language}.po does not translate every message:\n${error}")
  endif()
endforeach()
