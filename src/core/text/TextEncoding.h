#pragma once

// How a list file the host may have edited elsewhere is encoded: the card's own Windows-1252,
// or UTF-8 as today's editors save it. A file is read in the encoding it came in and written
// back in it, so a host's editor and the card never garble each other's letters.

#include <string>
#include <string_view>

namespace lexitile {

enum class TextEncoding {
    Windows1252,
    Utf8,
    Utf8WithMark,  // UTF-8 that begins with a byte order mark, as some editors write it
};

// UTF-8 when the bytes are valid UTF-8 and not plain ASCII (a byte order mark counts), else
// Windows-1252: plain ASCII reads the same either way, and broken UTF-8 is an old list.
TextEncoding DetectEncoding(std::string_view bytes);

// The file's bytes as UTF-8 text (without the byte order mark).
std::string DecodeText(std::string_view bytes, TextEncoding encoding);

// The text's bytes for a file, the byte order mark first when the encoding has one.
std::string EncodeText(std::string_view text, TextEncoding encoding);

// The encoding to write text in when the file came in `remembered`: a UTF-8 file stays
// UTF-8; a Windows-1252 file stays so unless the text would not read back as written there
// (a character the code page lacks, or bytes that happen to be UTF-8), and then becomes
// UTF-8, so nothing is lost.
TextEncoding EncodingToKeep(std::string_view text, TextEncoding remembered);

}  // namespace lexitile
