#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/run with only the run dependencies: it runs scripts/run without a display, which builds Tarvo
# without its tests in build-run/ and starts it through the installed start-up step, which must seed the
# program directory and say in one line that there is no display. Then every header the compiler read and
# every library the programs load must belong to a package of `scripts/install-deps --list` or to one that
# those depend on, and the launcher of that build must pass the no-display check.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-run
failed=0
fail() {
    echo "run build: $*"
    failed=1
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
expected="tarvo: no display to open a window on: neither DISPLAY nor WAYLAND_DISPLAY is set"
set +e
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM TARVO_HOME="$work/tarvo" scripts/run 2>"$work/said"
status=$?
set -e
[ "$status" -eq 1 ] && [ "$(tail -n 1 "$work/said")" = "$expected" ] ||
    fail "scripts/run ended with status $status: $(cat "$work/said")"
for file in Tarvo.dat Tarvo.ini Tarvo.hlp; do
    [ -s "$work/tarvo/$file" ] || fail "scripts/run did not seed $file"
done

# The packages the run list brings in.
mapfile -t run_packages < <(scripts/install-deps --list)
brought=$(apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks \
    --no-replaces --no-enhances "${run_packages[@]}" | grep -v '^ ' | sort -u)

# The system's files the build used.
mapfile -t used < <({
    ninja -C "$build" -t deps | grep -o '^ *\/usr\/[^ ]*' | tr -d ' '
    ldd "$build/src/tarvo" "$build/tools/tarvo-start/tarvo" | grep -o '/[^ ]*\.so[^ ]*'
} | xargs -r realpath -e | sort -u)
[ ${#used[@]} -gt 100 ] || fail "only ${#used[@]} system files found in the build"
# dpkg knows a file of the merged /usr under its old place, without /usr, as well.
owned() { dpkg-query -S "$@" 2>/dev/null | grep -v "^diversion " || true; }
found=$(owned "${used[@]}")
mapfile -t unknown < <(comm -23 <(printf '%s\n' "${used[@]}") <(sed 's/^.*: //' <<<"$found" | sort -u))
[ ${#unknown[@]} -eq 0 ] || found+=$'\n'$(owned "${unknown[@]#/usr}")
unowned=$(comm -23 <(printf '%s\n' "${unknown[@]#/usr}" | sort -u) <(sed 's/^.*: //' <<<"$found" | sort -u))
[ -z "$unowned" ] || fail "files of no package: $unowned"
for package in $(sed 's/: .*//; s/, /\n/g' <<<"$found" | sed 's/:.*//' | sort -u); do
    grep -qx -- "$package" <<<"$brought" || fail "$package is used but the run list does not bring it"
done

packaging/tests/no-display.sh "$PWD/$build/src/tarvo" || fail "the launcher without a display"
exit $failed
