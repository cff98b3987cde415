// The live page's QR code: a known vector, and what a real reader makes of our codes.
#include "engines/QrCode.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "support/TempFolder.h"

using namespace lexitile;

namespace {

// The three finder patterns (7x7, dark ring, light ring, 3x3 dark centre) in their corners,
// and the timing rows between them, alternating: where every reader starts.
void expectStructure(const QrCode& code) {
    const int n = code.size;
    for (const auto& [ox, oy] : {std::pair{0, 0}, std::pair{n - 7, 0}, std::pair{0, n - 7}}) {
        for (int y = 0; y < 7; ++y) {
            for (int x = 0; x < 7; ++x) {
                const int ring = std::max(std::abs(x - 3), std::abs(y - 3));
                EXPECT_EQ(code.at(ox + x, oy + y), ring != 2)
                    << ox << "," << oy << " " << x << "," << y;
            }
        }
    }
    for (int i = 8; i < n - 8; ++i) {
        EXPECT_EQ(code.at(i, 6), i % 2 == 0);
        EXPECT_EQ(code.at(6, i), i % 2 == 0);
    }
}

// The code as a PGM picture (4 modules of quiet border, 4 pixels a module), for a reader.
std::string pgm(const QrCode& code) {
    const int border = 4, scale = 4, side = (code.size + 2 * border) * scale;
    std::string out = "P5\n" + std::to_string(side) + " " + std::to_string(side) + "\n255\n";
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const int mx = x / scale - border, my = y / scale - border;
            const bool dark =
                mx >= 0 && my >= 0 && mx < code.size && my < code.size && code.at(mx, my);
            out += static_cast<char>(dark ? 0 : 255);
        }
    }
    return out;
}

std::string read(const std::string& file) {
    std::string text;
    if (FILE* pipe = popen(
            ("zbarimg --quiet --raw -Sdisable -Sqrcode.enable '" + file + "'").c_str(), "r")) {
        char buffer[512];
        while (fgets(buffer, sizeof buffer, pipe))
            text += buffer;
        pclose(pipe);
    }
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return text;
}

// The live page's usual address at version 2, level M, as its modules must be ('#' dark);
// a real reader reads this picture as the address (checked below, apart from our encoder).
const char* const kKnownAddress = "http://127.0.0.1:8787/";
const char* const kKnownCode[] = {
    "#######..#.####...#######", "#.....#...#....#..#.....#", "#.###.#.#####.....#.###.#",
    "#.###.#.###.##..#.#.###.#", "#.###.#.#..#..#...#.###.#", "#.....#.###..####.#.....#",
    "#######.#.#.#.#.#.#######", "........####..##.........", "#.#####..#.#.#.##.#####..",
    "#....#......###..#.....#.", ".##...###.##...#.##.##.##", "###....###.##...##......#",
    "....#.#.#.##.#....###.###", "#...#.....#.#.#......#.#.", "#.#..##..##..###.#.#.#.##",
    "#...##.#.#..#.##.....#..#", "#.#.####.#..##.######.#..", "........#....#..#...###..",
    "#######..#.####.#.#.#####", "#.....#.##.#..###...##...", "#.###.#.#.##...##########",
    "#.###.#.##..##.##.###.###", "#.###.#.###..##.##....#.#", "#.....#.....##.##.####..#",
    "#######.#.#.#.##..#######"};

QrCode fromRows(const char* const* rows, int size) {
    QrCode code;
    code.size = size;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x)
            code.dark.push_back(rows[y][x] == '#');
    }
    return code;
}

TEST(QrCode, AnAddressIsAVersionTwoCodeAReaderReadsBack) {
    // A known vector: this address is 23 bytes, which version 1 at level M (14 bytes) cannot
    // hold and version 2 (26 bytes) can: 25 modules a side.
    const auto code = EncodeQr(kKnownAddress);
    ASSERT_TRUE(code);
    EXPECT_EQ(code->size, 25);
    expectStructure(*code);
    const QrCode known = fromRows(kKnownCode, 25);
    EXPECT_EQ(code->dark, known.dark);
    test::TempFolder folder;
    const std::string file = (folder.path() / "known.pgm").string();
    std::ofstream(file, std::ios::binary) << pgm(known);
    EXPECT_EQ(read(file), kKnownAddress);
    // Version 2's alignment pattern, centred at (18, 18): dark centre, light ring, dark ring.
    for (int y = -2; y <= 2; ++y) {
        for (int x = -2; x <= 2; ++x)
            EXPECT_EQ(code->at(18 + x, 18 + y), std::max(std::abs(x), std::abs(y)) != 1);
    }
}

TEST(QrCode, RealReadersReadEveryAddressBack) {
    test::TempFolder folder;
    for (const std::string text :
         {"http://127.0.0.1:8787/", "http://192.168.178.23:65535/?overlay=1&scale=1.5",
          "http://[fe80::1]:8787/"}) {
        const auto code = EncodeQr(text);
        ASSERT_TRUE(code) << text;
        expectStructure(*code);
        const std::string file = (folder.path() / "code.pgm").string();
        std::ofstream(file, std::ios::binary) << pgm(*code);
        EXPECT_EQ(read(file), text);
    }
    EXPECT_FALSE(EncodeQr(std::string(4000, 'x'))) << "too long for any code";
}

}  // namespace
