# Turns the default word table (one word a line) into a C++ source file.
file(STRINGS "${INPUT}" words)
list(LENGTH words count)
set(body "")
foreach(word IN LISTS words)
    string(APPEND body "    \"${word}\",\n")
endforeach()
file(WRITE "${OUTPUT}.new"
"// Generated from src/data/default_words.txt at build time; edit that file, not this one.
#include \"data/DefaultWords.h\"

namespace lexitile {
namespace {
const char* const kWords[] = {
${body}};
}  // namespace

std::span<const char* const> DefaultWords() {
    return kWords;
}

}  // namespace lexitile
")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
