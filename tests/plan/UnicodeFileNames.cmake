cmake_minimum_required(VERSION 3.25)
# Runs PROGRAM (through RUNNER when given, such as Wine) as a user whose plans,
# outputs and folders are named in characters outside the ANSI code page of a
# Western Windows (Windows-1252), and fails unless it reads the plan, writes
# the same bytes as the files in EXPECTED (what the Linux build writes;
# REPORT is the report with this build's version), leaves nothing else in the
# folder, and names such files in its messages as given.
#
#   cmake [-DRUNNER=...] -DPROGRAM=... -DEXPECTED=<folder> -DREPORT=<file> -DWORK=<folder> -P UnicodeFileNames.cmake

# Wine hands a Windows program its arguments by the locale's character set.
set(ENV{LC_ALL} C.UTF-8)
set(ENV{SOURCE_DATE_EPOCH} 0)

set(folder ${WORK}/計画)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${folder})
file(COPY_FILE ${EXPECTED}/plan.json ${folder}/倉庫.json)
# One output replaces a file that is there already.
file(WRITE ${folder}/出力.csv "an earlier output\n")

set(failures)

# expect(IN <folder> RUN <argument>... STATUS <status> [WRITES <file> AS <expected file>] [SAYS <text>])
# WRITES "-" is standard output; SAYS is a text that standard error holds.
function(expect)
  cmake_parse_arguments(PARSE_ARGV 0 case "" "IN;STATUS;WRITES;AS;SAYS" "RUN")
  set(shown "${case_RUN}")
  string(REPLACE ";" " " shown "${shown}")
  execute_process(COMMAND ${RUNNER} ${PROGRAM} ${case_RUN} WORKING_DIRECTORY ${case_IN}
    OUTPUT_FILE ${WORK}/standard-output ERROR_VARIABLE errors RESULT_VARIABLE status ERROR_STRIP_TRAILING_WHITESPACE)
  if(NOT status STREQUAL case_STATUS)
    list(APPEND failures "mondrel-plan ${shown}: exit status ${status} instead of ${case_STATUS}: ${errors}")
  endif()
  if(case_WRITES STREQUAL "-")
    set(written ${WORK}/standard-output)
  elseif(case_WRITES)
    set(written ${case_IN}/${case_WRITES})
  endif()
  if(case_WRITES)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${written} ${case_AS} RESULT_VARIABLE differs)
    if(differs)
      list(APPEND failures "mondrel-plan ${shown}: ${case_WRITES} differs from ${case_AS}")
    endif()
  endif()
  if(case_SAYS)
    string(FIND "${errors}" "${case_SAYS}" found)
    if(found EQUAL -1)
      list(APPEND failures "mondrel-plan ${shown}: standard error lacks '${case_SAYS}': ${errors}")
    endif()
  endif()
  set(failures ${failures} PARENT_SCOPE)
endfunction()

expect(IN ${folder} RUN 倉庫.json STATUS 0 WRITES - AS ${EXPECTED}/table.txt)
expect(IN ${folder} RUN -o 出力.csv 倉庫.json STATUS 0 WRITES 出力.csv AS ${EXPECTED}/plan.csv)
expect(IN ${WORK} RUN -o 計画/報告.html 計画/倉庫.json STATUS 0 WRITES 計画/報告.html AS ${REPORT})
expect(IN ${WORK} RUN 計画/欠落.json STATUS 1 SAYS "mondrel-plan: cannot read 計画/欠落.json: ")
expect(IN ${WORK} RUN -o 計画/無い/出力.csv 計画/倉庫.json STATUS 1 SAYS "mondrel-plan: cannot write 計画/無い/出力.csv: ")
expect(IN ${folder} RUN -o ../計画/倉庫.json 倉庫.json STATUS 2
  SAYS "mondrel-plan: the output '../計画/倉庫.json' and the plan '倉庫.json' are the same file")

# No temporary file is left beside the outputs.
file(GLOB left RELATIVE ${folder} ${folder}/* ${folder}/.*)
list(SORT left)
set(expected_files 倉庫.json 出力.csv 報告.html)
list(SORT expected_files)
if(NOT left STREQUAL expected_files)
  list(APPEND failures "the folder holds '${left}' instead of '${expected_files}'")
endif()

if(failures)
  list(JOIN failures "\n" report)
  message(FATAL_ERROR "${report}")
endif()
message(STATUS "${PROGRAM} read and wrote files named outside Windows-1252 as the Linux build does")
