#pragma once

// Reading and writing the card's text files: Windows-1252 on disk (the lists the host may
// edit elsewhere also UTF-8), UTF-8 inside. Cutting and joining the texts is core/text's.

#include <filesystem>
#include <string>
#include <string_view>

#include "core/text/TextEncoding.h"

namespace lexitile {

struct FileRead {
    enum class Status { Missing, Ok, Unreadable };
    Status status = Status::Missing;
    std::string text;                                   // UTF-8
    std::string error;                                  // why it could not be read
    TextEncoding encoding = TextEncoding::Windows1252;  // as the file came
};

// Reads a Windows-1252 file into UTF-8.
FileRead ReadTextFile(const std::filesystem::path& path);

// Reads a list file (word lists, the ban list) in the encoding it came in: UTF-8 when it is
// valid UTF-8 and not plain ASCII, else Windows-1252. The encoding is in the result, for
// writing the file back as it came.
FileRead ReadListFile(const std::filesystem::path& path);

// The encoding a list file on disk is in (Windows-1252 when it is missing or unreadable).
TextEncoding ListFileEncoding(const std::filesystem::path& path);

// Replaces the file atomically with the given UTF-8 text (written in the encoding given): a
// temporary file beside it is written, flushed to disk and renamed over. Returns an empty
// text, or what went wrong; the old file is then untouched.
std::string ReplaceFile(const std::filesystem::path& path, std::string_view text,
                        TextEncoding encoding = TextEncoding::Windows1252);

// Appends UTF-8 text (written in the encoding given, never with a byte order mark: that
// belongs at a file's start), creating the file when missing.
std::string AppendToFile(const std::filesystem::path& path, std::string_view text,
                         TextEncoding encoding = TextEncoding::Windows1252);

}  // namespace lexitile
