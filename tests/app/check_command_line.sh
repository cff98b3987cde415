#!/usr/bin/env bash
# The real program's command line with no display at all: --help and --version print and
# end, the results page is written, and a wrong line ends with the usage and status 2.
set -uo pipefail
lexitile=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }
# No display of any kind: whatever needs one would abort here.
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$lexitile" "$@" >out 2>err; }

run --help; status=$?
[ $status -eq 0 ] || fail "--help ended with $status: $(cat err)"
grep -q -- '--results-page FILE.html' out || fail "--help printed: $(cat out)"
[ ! -s err ] || fail "--help wrote to standard error: $(cat err)"

run --version; status=$?
[ $status -eq 0 ] || fail "--version ended with $status"
grep -Eq '^lexitile [0-9]+\.[0-9]+\.[0-9]+$' out || fail "--version printed: $(cat out)"

for wrong in "--bogus" "--results-page" "--season Spring" "stray"; do
    # shellcheck disable=SC2086
    run $wrong; status=$?
    [ $status -eq 2 ] || fail "'$wrong' ended with $status"
    grep -q '^Usage: lexitile' err || fail "'$wrong' printed no usage to standard error"
    [ ! -s out ] || fail "'$wrong' wrote to standard output"
done

run --results-page page.html; status=$?
[ $status -eq 0 ] || fail "--results-page ended with $status: $(cat err)"
[ -s page.html ] || fail "--results-page wrote no page"
echo "command line: 4 checks passed"
