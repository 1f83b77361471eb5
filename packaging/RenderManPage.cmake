# Renders a manual page from its scdoc source and compresses it as Debian
# wants it: `cmake -DSCDOC=... -DSOURCE=x.1.scd -DOUTPUT=x.1.gz -DDATE=YYYY-MM-DD
# [-DMACROS=zh] -P`. MACROS names groff's macros of the page's language: a
# Chinese page loads zh.tmac, with which groff breaks lines between Chinese
# characters (without it a Chinese paragraph cannot be broken at all).
# The page is dated by the release (DATE), not by the day of the build, and
# compressed without a name or time stamp, so every build makes the same bytes.
execute_process(COMMAND "${SCDOC}" INPUT_FILE "${SOURCE}" OUTPUT_VARIABLE page
                ERROR_VARIABLE error RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "scdoc failed on ${SOURCE}: ${error}")
endif()
# .TH "name" "section" "date" ...
string(REGEX REPLACE "(\n\\.TH \"[^\"]*\" \"[^\"]*\" )\"[^\"]*\"" "\\1\"${DATE}\"" page "${page}")
if(MACROS)
  string(REGEX REPLACE "(\n\\.TH [^\n]*\n)" "\\1.mso ${MACROS}.tmac\n" page "${page}")
endif()
string(REGEX REPLACE "\\.gz$" "" plain "${OUTPUT}")
file(WRITE "${plain}" "${page}")
execute_process(COMMAND gzip -9nc "${plain}" OUTPUT_FILE "${OUTPUT}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "gzip failed on ${plain}")
endif()
