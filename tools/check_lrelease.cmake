# Compiles each translation with lrelease and fails on any warning or error it prints, so a
# broken .ts file stops the build instead of leaving a language half in English.
# -DLRELEASE=... -DWORK=<folder> -DSTAMP=<file> -DTS_FILES=<files joined by |>
string(REPLACE "|" ";" TS_FILES "${TS_FILES}")
file(MAKE_DIRECTORY ${WORK})
foreach(ts IN LISTS TS_FILES)
    get_filename_component(name ${ts} NAME_WE)
    execute_process(COMMAND ${LRELEASE} ${ts} -qm ${WORK}/${name}.qm
                    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    string(TOLOWER "${out}${err}" said)
    if(NOT status EQUAL 0 OR said MATCHES "warning|error|cannot|unexpected")
        message(FATAL_ERROR "lrelease refused ${ts}:\n${out}${err}")
    endif()
endforeach()
file(TOUCH ${STAMP})
