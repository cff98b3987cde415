#!/usr/bin/env bash
# Builds the Debian package from a build folder and checks what it holds and declares, and
# that the menu launcher starts the program in the per-user data folder.
set -euo pipefail
build=$1
source=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$out" >/dev/null)
deb=$(ls "$out"/lexitile_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || fail "no package was built"

contents=$(dpkg-deb -c "$deb")
for path in ./usr/bin/lexitile ./usr/bin/lexitile-menu \
    ./usr/share/applications/lexitile.desktop \
    ./usr/share/icons/hicolor/scalable/apps/lexitile.svg \
    ./usr/share/metainfo/org.example.lexitile.metainfo.xml; do
    grep -q " $path\$" <<<"$contents" || fail "the package lacks $path"
done
grep -q "rwxr-xr-x.* ./usr/bin/lexitile-menu\$" <<<"$contents" || fail "the launcher is not executable"

[ "$(dpkg-deb -f "$deb" Package)" = lexitile ] || fail "wrong package name"
depends=$(dpkg-deb -f "$deb" Depends)
dpkg-deb -f "$deb" Recommends | grep -q wamerican || fail "Recommends lacks wamerican"
for dep in libqt6widgets6 libqt6gui6 libqt6core6 libqt6network6 libqt6charts6 libqt6websockets6 \
    libqt6keychain1 libsqlite3-0 libpq5 libnuspell5 \
    hunspell-en-us hunspell-en-gb; do
    grep -q "$dep" <<<"$depends" || fail "Depends lacks $dep: $depends"
done

if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$source/packaging/lexitile.desktop" || fail "the menu entry is invalid"
fi
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net --pedantic "$source/packaging/org.example.lexitile.metainfo.xml" >/dev/null ||
        appstreamcli validate --no-net "$source/packaging/org.example.lexitile.metainfo.xml" ||
        fail "the AppStream metadata is invalid"
fi

# The launcher: started from the menu, the lists go to the per-user data folder.
home="$out/home"
mkdir -p "$home" "$out/bin"
printf '#!/bin/sh\npwd > "%s/started-in"\n' "$out" >"$out/bin/lexitile"
chmod +x "$out/bin/lexitile"
(cd / && env -u XDG_DATA_HOME HOME="$home" PATH="$out/bin:$PATH" sh "$source/packaging/lexitile-menu")
[ "$(cat "$out/started-in")" = "$home/.local/share/lexitile" ] || fail "started in $(cat "$out/started-in")"
(cd / && XDG_DATA_HOME="$out/data" HOME="$home" PATH="$out/bin:$PATH" sh "$source/packaging/lexitile-menu")
[ "$(cat "$out/started-in")" = "$out/data/lexitile" ] || fail "started in $(cat "$out/started-in")"

echo "package $(basename "$deb"): contents, dependencies and launcher as expected"
