#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package with CPack, checks its control fields and dependencies, unpacks it into a
# throw-away root and checks that it holds what cmake --install installs, and that the packaged tarvo
# finds its parts there.
set -euo pipefail
build=$1
id=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "$*"
    exit 1
}

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack" || fail "cpack: $(cat "$work/cpack")"
debs=("$work"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single package: ${debs[*]}"
deb=${debs[0]}
dpkg-deb --info "$deb"

field() {
    dpkg-deb --field "$deb" "$1"
}
[ "$(field Package)" = tarvo ] || fail "the package is named $(field Package)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "the package is for $(field Architecture)"
[ "$(field Section)" = games ] || fail "the package is in $(field Section)"
depends=$(field Depends)
names=$(sed -E 's/ \([^)]*\)//g; s/, /\n/g' <<<"$depends")
for needed in libc6 libstdc++6 libgcc-s1 libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins fonts-liberation; do
    grep -qxF "$needed" <<<"$names" || fail "Depends lacks $needed: $depends"
done
grep -qE "libqt6widgets6 \(>= 6\.[0-9.]+\)" <<<"$depends" || fail "Depends gives no Qt version: $depends"

dpkg -x "$deb" "$work/root"
cmake --install "$build" --prefix "$work/usr" >/dev/null
diff <(cd "$work/usr" && find . ! -type d | sort) <(cd "$work/root/usr" && find . ! -type d | sort) ||
    fail "the package holds other files than the installation (< installed, > packaged)"
copyright=$work/root/usr/share/doc/tarvo/copyright
[ -f "$copyright" ] || fail "the package has no /usr/share/doc/tarvo/copyright"
head -1 "$copyright" | grep -q "^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ||
    fail "the copyright file is not machine-readable: $(head -1 "$copyright")"
grep -qx "License: GPL-3.0-or-later" "$copyright" || fail "the copyright file names no GPL-3.0-or-later licence"
metainfo=$work/root/usr/share/metainfo/$id.metainfo.xml
grep -q "<project_license>GPL-3.0-or-later</project_license>" "$metainfo" ||
    fail "the AppStream data names no project licence"
[ "$(find "$work/root" -mindepth 1 -maxdepth 1)" = "$work/root/usr" ] || fail "the package puts files outside /usr"

# With no source port on PATH the catalogue is seeded as shipped; the configurations lose only their heap
# size (the installation's own test looks at them field by field).
env -i PATH="$work/no-ports" HOME="$work/home" ${ASAN_OPTIONS+"ASAN_OPTIONS=$ASAN_OPTIONS"} "$work/root/usr/bin/tarvo" \
    >/dev/null 2>"$work/err" && fail "the packaged tarvo started without a display" || true
grep -q "no display" "$work/err" || fail "the packaged tarvo says: $(cat "$work/err")"
for name in Tarvo.ini Tarvo.hlp; do
    cmp -s "$work/root/usr/share/tarvo/$name" "$work/home/.local/share/tarvo/$name" ||
        fail "the packaged tarvo did not seed $name"
done
[ "$(stat -c %s "$work/root/usr/share/tarvo/Tarvo.dat")" = "$(stat -c %s "$work/home/.local/share/tarvo/Tarvo.dat")" ] ||
    fail "the packaged tarvo did not seed Tarvo.dat"
