# The layer check's own test: it passes a file that includes a folder before its own, and
# stops on one that includes a folder after it (core/rules including core/rounds), naming both.
# Run with -DSOURCE=<the tree> -DWORK=<a scratch folder>.

function(run_check name out_result out_output)
    set(list ${WORK}/${name}.txt)
    file(WRITE ${list} "core ${SOURCE}/tests/layers/src/core/rules/${name}.h\n")
    execute_process(
        COMMAND ${CMAKE_COMMAND} -DLIST=${list} -DSTAMP=${WORK}/${name}.stamp
                -P ${SOURCE}/tools/check_layers.cmake
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    set(${out_result} ${result} PARENT_SCOPE)
    set(${out_output} "${output}" PARENT_SCOPE)
endfunction()

file(MAKE_DIRECTORY ${WORK})
run_check(IncludesText result output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "The layer check refused a right include:\n${output}")
endif()
run_check(IncludesRounds result output)
if(result EQUAL 0)
    message(FATAL_ERROR "The layer check let core/rules include core/rounds")
endif()
if(NOT output MATCHES "IncludesRounds.h: #include \"core/rounds/CheckAnswers.h\" — core/rules must not use core/rounds above it")
    message(FATAL_ERROR "The layer check failed without naming the wrong include:\n${output}")
endif()
message(STATUS "The layer check stops core/rules including core/rounds")
