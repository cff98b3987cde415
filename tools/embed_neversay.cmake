# Turns the default "never say" lists (src/data/neversay/<language>.txt, one word a line, UTF-8)
# into a C++ source file: each list one text, its lines ended by CR LF as the card's files are.
file(GLOB lists "${INPUT_DIR}/*.txt")
list(SORT lists)
set(body "")
foreach(list IN LISTS lists)
    get_filename_component(language "${list}" NAME_WE)
    file(STRINGS "${list}" words ENCODING UTF-8)
    set(text "")
    foreach(word IN LISTS words)
        string(APPEND text "${word}\\r\\n")
    endforeach()
    string(APPEND body "    {\"${language}\", \"${text}\"},\n")
endforeach()
file(WRITE "${OUTPUT}.new"
"// Generated from src/data/neversay/ at build time; edit those files, not this one.
#include \"data/NeverSayDefaults.h\"

#include <utility>

namespace lexitile {
namespace {
const std::pair<std::string_view, std::string_view> kLists[] = {
${body}};
}  // namespace

std::string_view DefaultNeverSay(std::string_view language) {
    for (const auto& [code, text] : kLists) {
        if (code == language)
            return text;
    }
    return {};
}

}  // namespace lexitile
")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
