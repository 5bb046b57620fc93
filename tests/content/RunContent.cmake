# Runs one demo or library script through quandril-run as a click in the
# library or F11 on its "begin" line runs it, with no answers file, so every
# dialog takes its proposal (Enter, the pre-filled values, 0 in a selection).
# Fails on a bad exit status, on a line that set the error flag ("error:"),
# on a run ended by the step limit ("stopped:"), on an evaluation error, a
# wrong input or an abort, and on a blank picture when the script draws.
# DEMO (P01 ...) names a script of the demo collection: the run starts at the
# first "begin" after its mark "(Pnn)" and the script ends at the next "end.".
cmake_minimum_required(VERSION 3.25)

file(STRINGS ${SCRIPT} lines ENCODING UTF-8)
set(start 1)
set(first 1)
if(DEMO)
    set(first 0)
    set(number 0)
    set(seen_mark FALSE)
    foreach(line IN LISTS lines)
        math(EXPR number "${number} + 1")
        string(STRIP "${line}" trimmed)
        string(TOLOWER "${trimmed}" lower)
        if(line MATCHES "\\(${DEMO}\\)")
            set(seen_mark TRUE)
        elseif(seen_mark AND lower STREQUAL "begin")
            set(first ${number})
            break()
        endif()
    endforeach()
    if(first EQUAL 0)
        message(FATAL_ERROR "no line \"begin\" after the mark (${DEMO}) in ${SCRIPT}")
    endif()
    set(start ${first})
endif()

# The lines the run executes, up to "end.", decide whether it draws.
set(number 0)
set(draws FALSE)
set(ends FALSE)
foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(number LESS first)
        continue()
    endif()
    string(STRIP "${line}" trimmed)
    string(TOLOWER "${trimmed}" lower)
    if(lower MATCHES "(kor|ras)\\(")
        set(draws TRUE)
    endif()
    if(lower STREQUAL "end.")
        set(ends TRUE)
        break()
    endif()
endforeach()
if(NOT ends)
    message(FATAL_ERROR "no line \"end.\" after line ${first} in ${SCRIPT}")
endif()

# Two million lines are far more than any script of the library needs and
# keep an endless loop to about two seconds.
execute_process(COMMAND ${RUNNER} --line ${start} --max-steps 2000000 --picture ${PICTURE} ${SCRIPT}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "quandril-run exited with ${rc}\n${err}")
endif()
set(problems "")
string(REGEX MATCHALL "(^|\n)(error|stopped):[^\n]*" found "${err}")
list(APPEND problems ${found})
string(REGEX MATCHALL "message:[^\n]*(Auswertungs|Falsche Eingabe|Abbruch|abgebrochen)[^\n]*"
       found "${err}")
list(APPEND problems ${found})
if(problems)
    string(REPLACE ";" "\n" problems "${problems}")
    message(FATAL_ERROR "${SCRIPT} (from line ${start}):\n${problems}\n--- all messages\n${err}")
endif()
if(draws)
    execute_process(COMMAND ${CHECKER} ${PICTURE} ERROR_VARIABLE blank RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "blank picture\n${SCRIPT} draws, but ${blank}")
    endif()
endif()
