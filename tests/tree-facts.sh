#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Facts of the source tree that keep its rooms apart. Each fact prints what breaks it; the script fails when
# one is broken. With names of facts as arguments, only those are checked.
set -u
cd "$(dirname "$0")/.."

# The logic and platform layers build without Qt: none of their files may include a Qt header.
core-has-no-qt() {
    ! grep -rnE '#include\s*[<"]Q' src/store src/output src/platform
}

# The platform layer is the lowest: it uses neither the stores nor the launch outputs.
platform-uses-no-store() {
    ! grep -rnE '#include\s*"(store|output)/' src/platform
}

# Each room includes only from the rooms it may use: the toolkit stands apart from the layers below the
# windows, the stores use only the platform, the launch outputs the stores and the platform.
rooms-use-only-what-they-may() {
    ! grep -rnE '#include\s*"(store|output|platform|windows)/' src/toolkit &&
        ! grep -rnE '#include\s*"(output|toolkit|windows)/' src/store &&
        ! grep -rnE '#include\s*"(toolkit|windows)/' src/output
}

# The windows talk to the toolkit's controls, never to Qt itself.
windows-use-no-qt() {
    ! grep -rnE '#include\s*[<"]Q' src/windows
}

# The controls a class declares as members in a header: tk::Kind* cmbName;
controls-of() {
    sed -n "/^class $1\b/,/^};/p" "$2" | sed -nE 's/^\s*tk::\w+\* ((cmb|edt|chb|rbtn|btn|ts)\w+);.*/\1/p'
}

# The start window asks the settings window through its operations: its files name none of that window's
# controls (a control of the same name of its own is its own).
start-window-names-no-settings-control() {
    local own names broken=0
    own=$(controls-of TdlgStart src/windows/Start.h)
    names=$(controls-of TformMain src/windows/main.h | grep -vxF "$own")
    for name in $names; do
        grep -nwH "$name" src/windows/Start*.cpp src/windows/Start.h && broken=1
    done
    return $broken
}

# Facts the tree does not hold yet, with what remains to be done; asked for alone, they are skipped (77).
declare -A pending=(
    [start-window-names-no-settings-control]="the start window still reaches into the settings window's
controls; it holds once the two windows ask each other through named operations"
)

facts=("$@")
if [ ${#facts[@]} -eq 0 ]; then
    facts=(core-has-no-qt platform-uses-no-store rooms-use-only-what-they-may windows-use-no-qt)
fi
failed=0
for fact in "${facts[@]}"; do
    if [ -n "${pending[$fact]:-}" ]; then
        echo "skipped: $fact: ${pending[$fact]}"
        exit 77
    fi
    if ! "$fact"; then
        echo "broken: $fact"
        failed=1
    fi
done
exit $failed
