#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace lexitile::fuzz {

// Splits a fuzzer's bytes into small numbers and texts. A text runs to a backslash followed by
// anything but a second backslash ("\\" is one backslash), so inputs stay easy to write by
// hand and the fuzzer finds the separators quickly.
class ByteReader {
public:
    ByteReader(const std::uint8_t* data, std::size_t size)
        : rest_(reinterpret_cast<const char*>(data), size) {}

    bool empty() const { return rest_.empty(); }

    // The next byte, 0 when none is left.
    std::uint8_t byte() {
        if (rest_.empty())
            return 0;
        const auto b = static_cast<std::uint8_t>(rest_.front());
        rest_.remove_prefix(1);
        return b;
    }

    std::string text() {
        std::string out;
        while (!rest_.empty()) {
            const char c = rest_.front();
            rest_.remove_prefix(1);
            if (c != '\\') {
                out += c;
                continue;
            }
            if (rest_.empty() || rest_.front() != '\\') {
                if (!rest_.empty())
                    rest_.remove_prefix(1);
                break;
            }
            out += '\\';
            rest_.remove_prefix(1);
        }
        return out;
    }

    // Everything not read yet.
    std::string rest() {
        std::string out(rest_);
        rest_ = {};
        return out;
    }

private:
    std::string_view rest_;
};

}  // namespace lexitile::fuzz
