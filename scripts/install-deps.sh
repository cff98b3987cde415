#!/usr/bin/env bash
# Installs the Debian packages Lexitile needs to build, run and test, skipping what is there.
# Safe to run again and again.
set -euo pipefail

packages=(
    # build
    cmake ninja-build g++ make pkg-config
    # the program
    qt6-base-dev libqt6gui6 fonts-dejavu-core
    # the translations: Qt Linguist's lupdate and lrelease
    qt6-l10n-tools qt6-tools-dev
    # the results kept beyond the run, and their window's chart
    libsqlite3-dev sqlite3 qt6-charts-dev libqt6opengl6-dev
    # composing players' decomposed letters (ICU)
    libicu-dev
    # the spell checker and its dictionaries
    libnuspell-dev hunspell-en-us hunspell-en-gb
    # the other languages: each one's dictionary and system word list
    hunspell-de-de wngerman hunspell-fr-classical wfrench hunspell-es wspanish hunspell-it
    witalian hunspell-nl wdutch hunspell-pt-pt wportuguese hunspell-sv wswedish hunspell-pl
    wpolish wbritish
    # tests and benchmarks
    libgtest-dev libgmock-dev googletest libbenchmark-dev hunspell
    # the IRC client's tests: a real IRC server, and openssl to make their certificates
    ngircd openssl
    # Discord: the gateway over Qt WebSockets, the bot token in the desktop's keyring, and the
    # tests' loopback stand-in of Discord (aiohttp)
    qt6-websockets-dev qtkeychain-qt6-dev python3-aiohttp
    # the results page's test: a real browser, headless
    chromium python3
    # the community's shared season: libpq, and a real server for its tests
    libpq-dev postgresql-15
    # the live page's QR code for phones
    libqrencode-dev
    # ... and a real reader to read it back in its test
    zbar-tools
    # the practice players' words
    wamerican
    # the candidate words for counting what a grid holds
    wamerican-large wbritish-large
    # what counts as an English word: SCOWL, by category and size
    scowl
    # the screen test: the real program on a virtual screen, read over AT-SPI and by OCR
    xvfb dbus-daemon at-spi2-core gir1.2-atspi-2.0 python3-gi xdotool imagemagick
    tesseract-ocr tesseract-ocr-eng tesseract-ocr-deu
    # the fuzzers (libFuzzer and its sanitizer runtimes)
    clang libclang-rt-14-dev
    # make format-check
    clang-format
    # the package and its checks
    dpkg-dev desktop-file-utils appstream
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
