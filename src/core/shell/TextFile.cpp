// Reading and writing the card's text files: see TextFile.h.
#include "core/shell/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <random>

#include "core/text/CodePage.h"

namespace lexitile {

namespace {

std::string errnoText(int err) {
    return std::strerror(err);
}

// Writes all of data to fd, retrying short writes.
bool writeAll(int fd, std::string_view data) {
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

namespace {
// The file's bytes, or why they could not be read (status Missing with no text when it is
// not there).
FileRead readBytes(const std::filesystem::path& path) {
    FileRead result;
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::exists(status)) {
        if (ec && ec != std::errc::no_such_file_or_directory) {
            result.status = FileRead::Status::Unreadable;
            result.error = ec.message();
        }
        return result;
    }
    if (std::filesystem::is_directory(status)) {
        result.status = FileRead::Status::Unreadable;
        result.error = "it is a folder";
        return result;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        result.status = FileRead::Status::Unreadable;
        result.error = errnoText(errno);
        return result;
    }
    std::string bytes;
    char buffer[1 << 16];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad()) {
        result.status = FileRead::Status::Unreadable;
        result.error = "read error";
        return result;
    }
    result.status = FileRead::Status::Ok;
    result.text = std::move(bytes);
    return result;
}
}  // namespace

FileRead ReadTextFile(const std::filesystem::path& path) {
    FileRead result = readBytes(path);
    result.text = Cp1252ToUtf8(result.text);
    return result;
}

FileRead ReadListFile(const std::filesystem::path& path) {
    FileRead result = readBytes(path);
    result.encoding = DetectEncoding(result.text);
    result.text = DecodeText(result.text, result.encoding);
    return result;
}

TextEncoding ListFileEncoding(const std::filesystem::path& path) {
    return ReadListFile(path).encoding;
}

namespace {
// A save cut short (a kill, a power cut) leaves its temporary file behind; the next save of
// the same file clears those old enough that no running save can own them.
void removeStaleTemporaries(const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    constexpr auto kStale = std::chrono::minutes(10);
    const std::string prefix = "." + path.filename().string() + ".";
    const fs::path dir = path.parent_path().empty() ? "." : path.parent_path();
    std::error_code ec;
    const auto now = fs::file_time_type::clock::now();
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() <= prefix.size() + 4 || !name.starts_with(prefix) ||
            !name.ends_with(".tmp")) {
            continue;
        }
        const std::string_view middle =
            std::string_view(name).substr(prefix.size(), name.size() - prefix.size() - 4);
        if (!std::all_of(middle.begin(), middle.end(),
                         [](char c) { return c >= '0' && c <= '9'; })) {
            continue;
        }
        std::error_code ignored;
        const auto written = fs::last_write_time(it->path(), ignored);
        if (!ignored && now - written > kStale)
            fs::remove(it->path(), ignored);
    }
}

// The file a save must replace: a symbolic link's target (hosts keep lists in a synced
// folder and link them), followed link by link, so the link itself stays as it is. Empty
// for a loop of links.
std::filesystem::path savedFile(const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    constexpr int kMostLinks = 40;  // as the kernel's own limit
    fs::path at = path;
    for (int hop = 0; hop < kMostLinks; ++hop) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(at, ec)))
            return at;
        const fs::path target = fs::read_symlink(at, ec);
        if (ec)
            return at;
        at = target.is_absolute() ? target : at.parent_path() / target;
    }
    return {};
}
}  // namespace

std::string ReplaceFile(const std::filesystem::path& link, std::string_view text,
                        TextEncoding encoding) {
    const std::filesystem::path path = savedFile(link);
    if (path.empty())
        return errnoText(ELOOP);
    const std::string bytes = EncodeText(text, encoding);
    std::random_device rd;
    const std::filesystem::path temp =
        path.parent_path() / ("." + path.filename().string() + "." + std::to_string(rd()) + ".tmp");
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return errnoText(errno);
    std::string error;
    // The new file keeps the old one's permissions: a list the host made private stays so.
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0 && ::fchmod(fd, old.st_mode & 07777) != 0) {
        error = errnoText(errno);
    }
    if (error.empty() && (!writeAll(fd, bytes) || ::fsync(fd) != 0))
        error = errnoText(errno);
    if (::close(fd) != 0 && error.empty())
        error = errnoText(errno);
    if (error.empty() && ::rename(temp.c_str(), path.c_str()) != 0)
        error = errnoText(errno);
    if (!error.empty()) {
        ::unlink(temp.c_str());
        return error;
    }
    // The rename itself must reach the disk too.
    const std::filesystem::path dir = path.parent_path().empty() ? "." : path.parent_path();
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    removeStaleTemporaries(path);
    return {};
}

std::string AppendToFile(const std::filesystem::path& path, std::string_view text,
                         TextEncoding encoding) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0)
        return errnoText(errno);
    std::string error;
    const TextEncoding noMark =
        encoding == TextEncoding::Utf8WithMark ? TextEncoding::Utf8 : encoding;
    if (!writeAll(fd, EncodeText(text, noMark)))
        error = errnoText(errno);
    if (::close(fd) != 0 && error.empty())
        error = errnoText(errno);
    return error;
}

}  // namespace lexitile
