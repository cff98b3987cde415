# The layer check, run by the build (see CMakeLists.txt): every file of a layer may include
# the program's own headers only from its own layer and the layers below it, each by its
# path from src/ ("core/shell/Card.h"); the layers below the network client are free of Qt.
# LIST names a file of lines "<layer> <file>"; STAMP is touched when all is well.
#
#   text <- core <- engines <- network <- ui <- app
#
# Inside the core, each folder may include only its own headers and those of the folders
# before it, so no two folders include each other:
#
#   text <- rules <- shell <- worldlink <- spelling <- wordlists <- rounds <- players
#        <- possible <- results <- game
#
# (data/ holds compiled-in tables and sits with shell.)

set(LAYERS text core engines network ui app)
set(CORE_FOLDERS text rules shell worldlink spelling wordlists rounds players possible results game)

# The rank of a core folder a path from src/ lies in, or -1 outside the core's folders.
function(core_rank path out)
    set(rank -1)
    if(path MATCHES "^(src/)?core/([a-z]+)/")
        list(FIND CORE_FOLDERS ${CMAKE_MATCH_2} rank)
        if(rank EQUAL -1)
            set(rank -2)  # a core folder nobody placed: told below
        endif()
    elseif(path MATCHES "^(src/)?data/")
        list(FIND CORE_FOLDERS shell rank)
    endif()
    set(${out} ${rank} PARENT_SCOPE)
endfunction()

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
    string(REGEX REPLACE "^.*/src/" "src/" relative "${file}")
    core_rank("${relative}" file_rank)
    if(file_rank EQUAL -2)
        string(APPEND problems "  ${file}: a core folder the layer check does not know — place it in CORE_FOLDERS\n")
    endif()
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
            elseif(file_rank GREATER_EQUAL 0)
                core_rank("${name}" name_rank)
                if(name_rank GREATER file_rank)
                    list(GET CORE_FOLDERS ${file_rank} from)
                    list(GET CORE_FOLDERS ${name_rank} to)
                    string(APPEND problems "  ${file}: #include \"${name}\" — core/${from} must not use core/${to} above it\n")
                endif()
            endif()
        elseif(line MATCHES "include[ \t]*<(Q[A-Za-z]*)" AND rank LESS 3)
            string(APPEND problems "  ${file}: #include <${CMAKE_MATCH_1}> — the ${layer} layer is free of Qt\n")
        endif()
    endforeach()
endforeach()

if(problems)
    message(FATAL_ERROR "Layer check failed (text <- core <- engines <- network <- ui <- app; in the core: text <- rules <- shell <- worldlink <- spelling <- wordlists <- rounds <- players <- possible <- results <- game):\n${problems}")
endif()
file(TOUCH "${STAMP}")
