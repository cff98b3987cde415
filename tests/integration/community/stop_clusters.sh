#!/usr/bin/env bash
# The community tests' clean-up step: stops every throw-away cluster a test binary left
# running (one that crashed or was killed) and removes its folder. Each test notes its
# cluster's data folder in the list given as $1.
set -uo pipefail
list="$1"  # and $2: the folder of the server's programs
pg_ctl="$2/pg_ctl"
[ -f "$list" ] || exit 0
while IFS= read -r data; do
    case "$data" in /tmp/lexitile-pg-*/data) ;; *) continue ;; esac
    if [ -f "$data/postmaster.pid" ]; then
        if [ "$(id -u)" -eq 0 ]; then
            runuser -u postgres -- "$pg_ctl" --pgdata="$data" --mode=immediate --wait stop
        else
            "$pg_ctl" --pgdata="$data" --mode=immediate --wait stop
        fi
    fi
    rm -rf -- "$(dirname -- "$data")"
done <"$list"
rm -f -- "$list"
