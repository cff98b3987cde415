#pragma once

// Reading and writing the card's text files: Windows-1252 on disk, UTF-8 inside. Cutting
// and joining the texts is core/text's.

#include <filesystem>
#include <string>
#include <string_view>

namespace lexitile {

struct FileRead {
    enum class Status { Missing, Ok, Unreadable };
    Status status = Status::Missing;
    std::string text;   // UTF-8
    std::string error;  // why it could not be read
};

// Reads a Windows-1252 file into UTF-8.
FileRead ReadTextFile(const std::filesystem::path& path);

// Replaces the file atomically with the given UTF-8 text (written as Windows-1252): a
// temporary file beside it is written, flushed to disk and renamed over. Returns an empty
// text, or what went wrong; the old file is then untouched.
std::string ReplaceFile(const std::filesystem::path& path, std::string_view text);

// Appends UTF-8 text (written as Windows-1252), creating the file when missing.
std::string AppendToFile(const std::filesystem::path& path, std::string_view text);

}  // namespace lexitile
