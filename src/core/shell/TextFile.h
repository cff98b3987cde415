#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace lexitile {

struct FileRead {
    enum class Status { Missing, Ok, Unreadable };
    Status status = Status::Missing;
    std::string text;   // UTF-8
    std::string error;  // why it could not be read
};

// Reads a Windows-1252 file into UTF-8.
FileRead ReadTextFile(const std::filesystem::path& path);

// Splits at CR LF, LF or CR alone; a final line end gives no empty last line.
std::vector<std::string> SplitLines(std::string_view text);

// Reads comma- or line-separated fields: blanks around a field are dropped, a field that
// begins with a double quote runs to the next one (quotes dropped, commas kept). Empty
// fields are left out.
std::vector<std::string> ReadFields(std::string_view text);

// The text on one line: CR and LF become blanks and NUL is dropped, so no text can start a
// line of its own or end one early.
std::string OneLine(std::string_view text);

// Drops blanks (spaces and tabs) at both ends.
std::string Trim(std::string_view text);

// Writes lines (UTF-8) as Windows-1252, each ended by CR LF.
std::string JoinCrLf(const std::vector<std::string>& lines);

// One field a line, as ReadFields reads each back whole: a field holding a comma or with
// blanks at an end goes in double quotes.
std::string FieldLines(const std::vector<std::string>& fields);

// Replaces the file atomically with the given UTF-8 text (written as Windows-1252): a
// temporary file beside it is written, flushed to disk and renamed over. Returns an empty
// text, or what went wrong; the old file is then untouched.
std::string ReplaceFile(const std::filesystem::path& path, std::string_view text);

// Appends UTF-8 text (written as Windows-1252), creating the file when missing.
std::string AppendToFile(const std::filesystem::path& path, std::string_view text);

}  // namespace lexitile
