/*
 * Tests the text-file helpers. ReadFields splits text into fields, and the Windows-1252 and UTF-8
 * conversions must map each byte both ways. ReplaceFile writes through a temporary file and
 * returns an empty string on success or a reason on failure. ReadTextFile tells a missing file
 * from an unreadable one. ReadListFile and AppendToFile handle a list's encoding and its
 * byte-order mark. FieldLines and BanListText quote fields so that ReadFields gives them back
 * unchanged.
 */
#include "core/shell/TextFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>

#include "core/shell/BanListFile.h"
#include "core/text/CodePage.h"
#include "core/text/Fields.h"
#include "core/text/Lines.h"
#include "support/CaseName.h"
#include "support/TempFolder.h"

using namespace lexitile;
using test::PrintTo;
using testing::ElementsAre;
using testing::ElementsAreArray;

// One named input text and the fields ReadFields must produce from it; the name also becomes the
// test name through the lambda at the end of the instantiation.
struct FieldsCase {
    const char* name;
    std::string text;
    std::vector<std::string> fields;
};

class ReadFieldsTest : public testing::TestWithParam<FieldsCase> {};

TEST_P(ReadFieldsTest, Fields) {
    EXPECT_THAT(ReadFields(GetParam().text), ElementsAreArray(GetParam().fields));
}

// These cases fix the splitting rules. Commas split fields, and surrounding blanks and empty lines
// are dropped. Quotes protect commas, and text after a closing quote is discarded up to the next
// comma. An unclosed quote ends at the line end. CR, LF or CRLF each end a line, and a final line
// needs no line end.
INSTANTIATE_TEST_SUITE_P(
    Files, ReadFieldsTest,
    testing::Values(FieldsCase{"CommaSplits", "Bob, Carol\r\n", {"Bob", "Carol"}},
                    FieldsCase{"BlankLinesAndBlanksDropped", "\r\n  Ann  \r\n\r\n \t\r\n", {"Ann"}},
                    FieldsCase{"QuotesKeepCommas", "\"Smith, J\"\r\nBob\r\n", {"Smith, J", "Bob"}},
                    FieldsCase{"AfterClosingQuoteDropped", "\"Ann\"x,Bob\r\n", {"Ann", "Bob"}},
                    FieldsCase{"UnclosedQuoteEndsAtLineEnd", "\"Ann\r\nBob", {"Ann", "Bob"}},
                    FieldsCase{"LfOnly", "one\ntwo\n", {"one", "two"}},
                    FieldsCase{"CrOnly", "one\rtwo\rthree", {"one", "two", "three"}},
                    FieldsCase{"NoFinalLineEnd", "one\r\ntwo", {"one", "two"}},
                    FieldsCase{"Empty", "", {}}),
    [](const auto& info) { return info.param.name; });

TEST(CodePage, YenAndNoBreakSpaceAreBytes165And160) {
    // In Windows-1252, byte 0xA5 is the yen sign, 0xA0 is the no-break space and 0x80 is the euro
    // sign; ASCII passes through unchanged.
    EXPECT_EQ(Utf8ToCp1252("\u00A5\u00A0"), "\xA5\xA0");
    EXPECT_EQ(Cp1252ToUtf8("\xA5\xA0"), "\u00A5\u00A0");
    EXPECT_EQ(Utf8ToCp1252("\u20AC caf\u00E9"), "\x80 caf\xE9");
}

TEST(CodePage, WhatHasNoByteBecomesAQuestionMark) {
    // Each character with no Windows-1252 byte becomes one '?'. So does each malformed UTF-8 byte:
    // a stray 0xFF or a cut-short 0xC3 each give one '?'.
    EXPECT_EQ(Utf8ToCp1252("a\u4E2Db\U0001F600c"), "a?b?c");
    EXPECT_EQ(Utf8ToCp1252("a\xFF\xC3"), "a??");
}

TEST(CodePage, EveryByteSurvivesARoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    // All 256 byte values must survive the trip to UTF-8 and back, including the few the code page
    // leaves unassigned.
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(ReplaceFile, WritesWindows1252AndReplacesTheOldFile) {
    test::TempFolder dir;
    dir.write("list.txt", "old\r\n");
    // Content is converted to Windows-1252 by default, so é is written as byte 0xE9, and the old
    // contents are fully replaced.
    EXPECT_EQ(ReplaceFile(dir / "list.txt", JoinCrLf({"caf\u00E9", "x"})), "");
    EXPECT_EQ(dir.read("list.txt"), "caf\xE9\r\nx\r\n");
}

TEST(ReplaceFile, AFailureSaysWhyAndLeavesNoTemporaryFile) {
    test::TempFolder dir;
    std::filesystem::create_directory(dir / "taken");
    dir.write("taken/inside", "x");
    // The target is a directory that is not empty, so the replace must fail. The directory stays,
    // and the folder must still hold only that one entry, which shows no temporary file was left
    // behind.
    EXPECT_NE(ReplaceFile(dir / "taken", "new"), "");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "taken"));
    int files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path()))
        ++files;
    EXPECT_EQ(files, 1);
}

TEST(ReplaceFile, WritesThroughLinksToTheirTargetAndKeepsItsPermissions) {
    namespace fs = std::filesystem;
    test::TempFolder dir;
    fs::create_directory(dir / "synced");
    dir.write("synced/list.txt", "old\r\n");
    fs::permissions(dir / "synced/list.txt", fs::perms::owner_read | fs::perms::owner_write);
    // A relative link to a relative link, as a host makes them by hand.
    fs::create_symlink("synced/list.txt", dir / "middle.txt");
    // Relative link targets are resolved from the link's own folder: list.txt leads to middle.txt,
    // which leads to synced/list.txt.
    fs::create_symlink("middle.txt", dir / "list.txt");

    // The write must land on the final target while both links stay links, and the target keeps
    // its owner-only read and write permissions.
    ASSERT_EQ(ReplaceFile(dir / "list.txt", "new\r\n"), "");
    EXPECT_TRUE(fs::is_symlink(dir / "list.txt"));
    EXPECT_TRUE(fs::is_symlink(dir / "middle.txt"));
    EXPECT_EQ(dir.read("synced/list.txt"), "new\r\n");
    EXPECT_EQ(fs::status(dir / "synced/list.txt").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
    for (const auto& e : fs::directory_iterator(dir / "synced")) {
        EXPECT_EQ(e.path().filename(), "list.txt");  // the temporary file went with the rename
    }

    // A link whose target is missing gets the target created; a loop of links fails cleanly.
    fs::create_symlink("synced/new.txt", dir / "dangling.txt");
    // A link whose target is missing still counts as success; the missing target is created with
    // the content.
    EXPECT_EQ(ReplaceFile(dir / "dangling.txt", "x"), "");
    EXPECT_EQ(dir.read("synced/new.txt"), "x");
    fs::create_symlink("loop2.txt", dir / "loop1.txt");
    fs::create_symlink("loop1.txt", dir / "loop2.txt");
    // Two links pointing at each other must produce an error text rather than hang, and the links
    // must stay as they were.
    EXPECT_NE(ReplaceFile(dir / "loop1.txt", "x"), "");
    EXPECT_TRUE(fs::is_symlink(dir / "loop1.txt"));
}

TEST(ReplaceFile, ClearsWhatAnOldInterruptedSaveOfTheSameFileLeft) {
    test::TempFolder dir;
    // Leftovers dated an hour back count as stale; a file with the current time may still belong
    // to a save in progress.
    const auto hourAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    for (const char* name : {".list.txt.123.tmp", ".list.txt.456.tmp", ".other.txt.7.tmp",
                             ".list.txt.notes.tmp", "list.txt.8.tmp"}) {
        dir.write(name, "partial");
        if (std::string(name) != ".list.txt.456.tmp") {
            std::filesystem::last_write_time(dir / name, hourAgo);
        }
    }
    // Only a stale file named ".list.txt.<digits>.tmp" is removed. A fresh one, one for another
    // file, one with a non-numeric middle and one without the leading dot all stay.
    ASSERT_EQ(ReplaceFile(dir / "list.txt", "new"), "");
    EXPECT_FALSE(std::filesystem::exists(dir / ".list.txt.123.tmp"));
    for (const char* kept :
         {".list.txt.456.tmp", ".other.txt.7.tmp", ".list.txt.notes.tmp", "list.txt.8.tmp"}) {
        EXPECT_TRUE(std::filesystem::exists(dir / kept)) << kept;  // a save may own a fresh one
    }
}

TEST(ReadTextFile, TellsMissingFromUnreadable) {
    test::TempFolder dir;
    EXPECT_EQ(ReadTextFile(dir / "none").status, FileRead::Status::Missing);
    std::filesystem::create_directory(dir / "folder");
    // A path that exists but cannot be read as a file is reported as Unreadable, not as Missing.
    EXPECT_EQ(ReadTextFile(dir / "folder").status, FileRead::Status::Unreadable);
    dir.write("bin", std::string("a\0b\xFF", 4));
    const FileRead f = ReadTextFile(dir / "bin");
    EXPECT_EQ(f.status, FileRead::Status::Ok);
    // Bytes are decoded as Windows-1252, so the NUL byte is kept and 0xFF becomes ÿ, which takes
    // two bytes: the 4 bytes read become 5.
    EXPECT_EQ(f.text, std::string("a\0b\u00FF", 5));
}

TEST(BanListText, ANameWithACommaReadsBackAsOneName) {
    const std::vector<std::string> names = {"Bob", "Smith, J", "alice"};
    // "Smith, J" must be quoted in the ban list text so that its comma does not split it into two
    // names.
    EXPECT_THAT(ReadFields(BanListText(names)), ElementsAreArray(names));
}

// Lists written back at shut-down or saved from the panel must read back unchanged, also
// entries that came from quoted fields.
TEST(FieldLines, EveryFieldReadsBackAsItWas) {
    const std::vector<std::string> fields = {"Bob", "Smith, J", "  c  ", "\tx",
                                             "y ",  "ab\"c",    "a,b,c", "caf\xC3\xA9"};
    // Only fields that need it are quoted, here one with a comma and one with a leading blank;
    // every line ends in CRLF.
    EXPECT_EQ(FieldLines({"Bob", "Smith, J", " c"}), "Bob\r\n\"Smith, J\"\r\n\" c\"\r\n");
    // Leading or trailing blanks, tabs, embedded quotes, commas and UTF-8 text must all read back
    // exactly.
    EXPECT_THAT(ReadFields(FieldLines(fields)), ElementsAreArray(fields));
    EXPECT_THAT(ReadFields(BanListText(fields)), ElementsAreArray(fields));
}

TEST(ReadListFile, TellsTheEncodingTheFileCameIn) {
    test::TempFolder dir;
    dir.write("utf8.txt",
              "\xEF\xBB\xBF"
              "caf\xC3\xA9\r\n");
    const FileRead utf8 = ReadListFile(dir / "utf8.txt");
    EXPECT_EQ(utf8.status, FileRead::Status::Ok);
    EXPECT_EQ(utf8.encoding, TextEncoding::Utf8WithMark);
    // A leading UTF-8 mark makes ReadListFile drop the mark, decode the rest as UTF-8 and report
    // Utf8WithMark.
    EXPECT_EQ(utf8.text, "caf\u00E9\r\n");
    EXPECT_EQ(ListFileEncoding(dir / "utf8.txt"), TextEncoding::Utf8WithMark);
    // A missing file is one the card will create: in its own code page.
    EXPECT_EQ(ReadListFile(dir / "none").status, FileRead::Status::Missing);
    EXPECT_EQ(ListFileEncoding(dir / "none"), TextEncoding::Windows1252);
    // The other files keep the code page, whatever their bytes.
    EXPECT_EQ(ReadTextFile(dir / "utf8.txt").text,
              "\u00EF\u00BB\u00BF"
              "caf\u00C3\u00A9\r\n");
}

TEST(ListFiles, AreWrittenInTheEncodingGivenAndAppendedToWithoutASecondMark) {
    test::TempFolder dir;
    ASSERT_EQ(ReplaceFile(dir / "list.nlw", "caf\u00E9\r\n", TextEncoding::Utf8WithMark), "");
    // Appending to a file already written with the mark adds UTF-8 text but no second mark.
    ASSERT_EQ(AppendToFile(dir / "list.nlw", "na\u00EFve\r\n", TextEncoding::Utf8WithMark), "");
    EXPECT_EQ(dir.read("list.nlw"),
              "\xEF\xBB\xBF"
              "caf\xC3\xA9\r\nna\xC3\xAFve\r\n");
    // With no encoding given, AppendToFile creates the missing file and writes Windows-1252, so ï
    // becomes byte 0xEF.
    ASSERT_EQ(AppendToFile(dir / "old.nlw", "na\u00EFve\r\n"), "");
    EXPECT_EQ(dir.read("old.nlw"), "na\xEFve\r\n");
}
