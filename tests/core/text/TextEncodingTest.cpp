// Telling a list file's encoding, reading it and writing it back as it came.
#include "core/text/TextEncoding.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <string>

using namespace lexitile;

namespace {

using test::PrintTo;

// Each case gives a file's raw bytes, the encoding DetectEncoding must report for them, and the
// UTF-8 text DecodeText must give when it reads them in that encoding.
struct DetectCase {
    const char* name;
    std::string bytes;
    TextEncoding encoding;
    std::string text;  // as read, UTF-8
};

class Detect : public testing::TestWithParam<DetectCase> {};

// The checks run as a chain: decode in the detected encoding, then encode back. So every case must
// survive the trip both ways. For example, the Windows-1252 reading of "caf\xC3\xA9" gives Ã and
// ©, which must turn back into the same bytes C3 A9.
TEST_P(Detect, ReadsTheFileInTheEncodingItCameIn) {
    const DetectCase& c = GetParam();
    EXPECT_EQ(DetectEncoding(c.bytes), c.encoding);
    EXPECT_EQ(DecodeText(c.bytes, c.encoding), c.text);
    // Written back in the same encoding, the file is byte for byte as it came.
    EXPECT_EQ(EncodeText(c.text, c.encoding), c.bytes);
}

// Empty and pure ASCII files come out as Windows1252, not UTF-8. A byte order mark counts only
// when the rest is well-formed UTF-8; otherwise its three bytes are read as code-page letters.
INSTANTIATE_TEST_SUITE_P(
    , Detect,
    testing::Values(
        DetectCase{"PlainAscii", "abandoner\r\nzygospore\r\n", TextEncoding::Windows1252,
                   "abandoner\r\nzygospore\r\n"},
        DetectCase{"Empty", "", TextEncoding::Windows1252, ""},
        DetectCase{"Utf8FromAModernEditor", "caf\xC3\xA9t\xC3\xA9ria\r\n", TextEncoding::Utf8,
                   "caf\u00E9t\u00E9ria\r\n"},
        DetectCase{"Utf8WithByteOrderMark",
                   "\xEF\xBB\xBF"
                   "abandoner\r\nna\xC3\xAFve\r\n",
                   TextEncoding::Utf8WithMark, "abandoner\r\nna\u00EFve\r\n"},
        DetectCase{"ByteOrderMarkAlone", "\xEF\xBB\xBF", TextEncoding::Utf8WithMark, ""},
        DetectCase{"Windows1252Letters", "caf\xE9t\xE9ria\r\nR\xD4TISSEUR\r\n",
                   TextEncoding::Windows1252, "caf\u00E9t\u00E9ria\r\nR\u00D4TISSEUR\r\n"},
        // One broken sequence anywhere makes the whole file an old Windows-1252 one.
        DetectCase{"MostlyUtf8ButOneStrayByte", "caf\xC3\xA9\r\nna\xEFve\r\n",
                   TextEncoding::Windows1252, "caf\u00C3\u00A9\r\nna\u00EFve\r\n"},
        DetectCase{"ByteOrderMarkThenBrokenUtf8",
                   "\xEF\xBB\xBF"
                   "caf\xE9",
                   TextEncoding::Windows1252,
                   "\u00EF\u00BB\u00BF"
                   "caf\u00E9"},
        DetectCase{"OverlongIsNoUtf8", "a\xC0\xAF", TextEncoding::Windows1252, "a\u00C0\u00AF"}),
    [](const auto& info) { return std::string(info.param.name); });

// Each case gives the text as UTF-8, the encoding the file came in, and the encoding
// EncodingToKeep must choose for writing it back.
struct KeepCase {
    const char* name;
    std::string text;
    TextEncoding remembered;
    TextEncoding written;
};

class Keep : public testing::TestWithParam<KeepCase> {};

TEST_P(Keep, WritesInTheRememberedEncodingUnlessThatWouldLoseSomething) {
    const KeepCase& c = GetParam();
    const TextEncoding written = EncodingToKeep(c.text, c.remembered);
    EXPECT_EQ(written, c.written);
    // Whatever was chosen, the file reads back as the same text.
    const std::string bytes = EncodeText(c.text, written);
    // The read-back detects the encoding again instead of trusting the chosen one. This is why
    // Windows-1252 must give way when its bytes form valid UTF-8: the bytes C3 A9 for "Ã©" would
    // be detected as UTF-8 and read back as "é".
    EXPECT_EQ(DecodeText(bytes, DetectEncoding(bytes)), c.text);
}

// A remembered UTF-8 file stays UTF-8 even when only ASCII is left. Its bytes then detect as
// Windows1252, but they read back as the same text. The code page gives way when a letter such as
// ł has no byte in it.
INSTANTIATE_TEST_SUITE_P(
    , Keep,
    testing::Values(KeepCase{"Utf8StaysUtf8", "caf\u00E9\r\n", TextEncoding::Utf8,
                             TextEncoding::Utf8},
                    KeepCase{"Utf8StaysUtf8WhenOnlyAsciiIsLeft", "abandoner\r\n",
                             TextEncoding::Utf8, TextEncoding::Utf8},
                    KeepCase{"TheMarkStays", "na\u00EFve\r\n", TextEncoding::Utf8WithMark,
                             TextEncoding::Utf8WithMark},
                    KeepCase{"CodePageStaysWhenItHoldsEveryLetter", "caf\u00E9 \u20AC\r\n",
                             TextEncoding::Windows1252, TextEncoding::Windows1252},
                    KeepCase{"ALetterTheCodePageLacks", "\u0142\u00F3d\u017Aka\r\n",
                             TextEncoding::Windows1252, TextEncoding::Utf8},
                    // "Ã©" in Windows-1252 is C3 A9, which reads back as UTF-8 "é".
                    KeepCase{"CodePageBytesThatWouldReadAsUtf8", "\u00C3\u00A9\r\n",
                             TextEncoding::Windows1252, TextEncoding::Utf8}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
