# Installs the build into a fresh prefix, as a user would, and checks what a
# desktop and a shell find there: the program and qorvane-cli with their
# content files, the links in bin/, the desktop entry and its two icons, the
# manual pages in both languages and the Chinese messages of qorvane-cli.
# qorvane-cli is run through its link, so it must find dream.dll beside its
# real path. Run by CTest with -DBUILD_DIR, -DPREFIX, -DPROGRAM_DIR, -DBIN_DIR,
# -DDATA_DIR and, when found, -DDESKTOP_FILE_VALIDATE.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${installed}")
endif()

foreach(file
    "${BIN_DIR}/qorvane" "${BIN_DIR}/qorvane-cli"
    "${PROGRAM_DIR}/qorvane" "${PROGRAM_DIR}/qorvane-cli" "${PROGRAM_DIR}/BrelmFile.dll" "${PROGRAM_DIR}/dream.dll"
    "${DATA_DIR}/applications/example.qorvane.Qorvane.desktop"
    "${DATA_DIR}/icons/hicolor/scalable/apps/qorvane.svg"
    "${DATA_DIR}/icons/hicolor/256x256/apps/qorvane.png"
    "${DATA_DIR}/locale/zh_CN/LC_MESSAGES/qorvane-cli.mo"
    "${DATA_DIR}/man/man1/qorvane-cli.1.gz" "${DATA_DIR}/man/zh_CN/man1/qorvane-cli.1.gz")
  if(NOT EXISTS "${PREFIX}/${file}")
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

execute_process(COMMAND "${PREFIX}/${BIN_DIR}/qorvane-cli" phone 13912345678
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE error)
if(NOT status EQUAL 0 OR NOT output MATCHES "^手机号码是：13912345678\n状态：[^\n]+\n")
  message(FATAL_ERROR "the installed qorvane-cli did not read dream.dll (${status}): ${output}${error}")
endif()

# Through its link it also finds its catalogue under the prefix.
execute_process(COMMAND "${CMAKE_COMMAND}" -E env LANG=zh_CN.UTF-8 LANGUAGE= LC_ALL= LC_MESSAGES=
                        "${PREFIX}/${BIN_DIR}/qorvane-cli" lunar 2026-02-30
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE error)
if(NOT status EQUAL 2 OR NOT error MATCHES "日期“2026-02-30”不存在")
  message(FATAL_ERROR "the installed qorvane-cli did not find its Chinese messages (${status}): ${error}")
endif()

if(DESKTOP_FILE_VALIDATE)
  execute_process(COMMAND "${DESKTOP_FILE_VALIDATE}" "${PREFIX}/${DATA_DIR}/applications/example.qorvane.Qorvane.desktop"
                  RESULT_VARIABLE valid OUTPUT_VARIABLE report ERROR_VARIABLE report)
  if(NOT valid EQUAL 0)
    message(FATAL_ERROR "the installed desktop entry is not valid: ${report}")
  endif()
endif()
file(REMOVE_RECURSE "${PREFIX}")
