# The layer check, run by the build (see CMakeLists.txt): every file of a layer may include
# the program's own headers only from its own layer and the layers below it, each by its
# path from src/ ("core/shell/Card.h"); the layers below the network client are free of Qt.
# LIST names a file of lines "<layer> <file>"; STAMP is touched when all is well.
#
#   text <- core <- engines <- network <- ui <- app

set(LAYERS text core engines network ui app)

# The layer a header included as `name` belongs to, or "" when the name is not a path from
# src/ into one of them.
function(layer_of name out)
    if(name MATCHES "^core/text/")
        set(${out} text PARENT_SCOPE)
    elseif(name MATCHES "^(core|data)/")
        set(${out} core PARENT_SCOPE)
    elseif(name MATCHES "^engines/network/")
        set(${out} network PARENT_SCOPE)
    elseif(name MATCHES "^engines/")
        set(${out} engines PARENT_SCOPE)
    elseif(name MATCHES "^(ui|app)/")
        set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
    else()
        set(${out} "" PARENT_SCOPE)
    endif()
endfunction()

file(STRINGS "${LIST}" entries)
set(problems "")
foreach(entry IN LISTS entries)
    string(REGEX MATCH "^([a-z]+) (.+)$" _ "${entry}")
    set(layer ${CMAKE_MATCH_1})
    set(file ${CMAKE_MATCH_2})
    list(FIND LAYERS ${layer} rank)
    file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    foreach(line IN LISTS includes)
        if(line MATCHES "include[ \t]*\"([^\"]+)\"")
            set(name ${CMAKE_MATCH_1})
            if(name MATCHES "\\.moc$|^moc_")
                continue()  # written by Qt's moc beside the file
            endif()
            layer_of("${name}" included)
            if(included STREQUAL "")
                string(APPEND problems "  ${file}: #include \"${name}\" — write it from src/, as \"core/shell/Card.h\"\n")
                continue()
            endif()
            list(FIND LAYERS ${included} included_rank)
            if(included_rank GREATER rank)
                string(APPEND problems "  ${file}: #include \"${name}\" — the ${layer} layer must not use the ${included} layer above it\n")
            endif()
        elseif(line MATCHES "include[ \t]*<(Q[A-Za-z]*)" AND rank LESS 3)
            string(APPEND problems "  ${file}: #include <${CMAKE_MATCH_1}> — the ${layer} layer is free of Qt\n")
        endif()
    endforeach()
endforeach()

if(problems)
    message(FATAL_ERROR "Layer check failed (text <- core <- engines <- network <- ui <- app):\n${problems}")
endif()
file(TOUCH "${STAMP}")
