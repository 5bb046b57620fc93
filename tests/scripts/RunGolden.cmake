# Runs one golden script through quandril-run and compares standard output and
# standard error with NAME.expected (output, then a line "--- messages", then
# the messages). Options for the run stand in NAME.args, answers in NAME.answers.
get_filename_component(dir ${SCRIPT} DIRECTORY)
get_filename_component(name ${SCRIPT} NAME_WE)
set(args "")
if(EXISTS ${dir}/${name}.args)
    file(READ ${dir}/${name}.args argText)
    string(STRIP "${argText}" argText)
    separate_arguments(args UNIX_COMMAND "${argText}")
endif()
if(EXISTS ${dir}/${name}.answers)
    list(APPEND args --answers ${dir}/${name}.answers)
endif()
execute_process(COMMAND ${RUNNER} ${args} ${SCRIPT}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc
    WORKING_DIRECTORY ${dir})
set(actual "${out}--- messages\n${err}")
file(READ ${dir}/${name}.expected expected)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "quandril-run exited with ${rc}\n${err}")
endif()
if(NOT actual STREQUAL expected)
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${name}.actual "${actual}")
    message(FATAL_ERROR "output differs from ${name}.expected:\n--- actual\n${actual}--- expected\n${expected}")
endif()
