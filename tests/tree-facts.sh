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

# The windows talk to the toolkit's controls, never to Qt itself nor to the toolkit's Qt implementation.
windows-use-no-qt() {
    ! grep -rnE '#include\s*([<"]Q|"toolkit/qt/)' src/windows src/Tarvo.cpp
}

# The window tests' support serves every implementation of the toolkit: only its qt/ folder uses Qt.
test-support-has-no-qt() {
    ! grep -rnE '#include\s*([<"]Q|"toolkit/qt/)' tests/support --include='*.h' --include='*.cpp' --exclude-dir=qt
}

# The controls of a window: the names its layout gives.
controls-of() {
    grep -oE 'Kind::[A-Za-z]+, "[^"]+"' "src/windows/$1" | sed -E 's/.*"([^"]+)"/\1/' | sort -u
}

# Whether the files after the first two arguments name no control of the window whose layout is the first,
# but for those of the window whose layout is the second (a control of the same name of its own is its own).
names-no-control-of() {
    local names own broken=0
    names=$(controls-of "$1")
    own=$(controls-of "$2")
    shift 2
    [ -n "$names" ] || { echo "no controls found in a layout"; return 1; }
    for name in $(comm -23 <(echo "$names") <(echo "$own")); do
        grep -nwH "$name" "$@" && broken=1
    done
    return $broken
}

# Each window asks the other through its operations: its files name none of the other window's controls.
start-window-names-no-settings-control() {
    names-no-control-of MainLayout.cpp StartLayout.cpp src/windows/Start*.cpp src/windows/Start.h
}

settings-window-names-no-start-control() {
    names-no-control-of StartLayout.cpp MainLayout.cpp src/windows/Main*.cpp src/windows/main.cpp \
        src/windows/main.h
}

# The project's map names every room: each folder of src/, written as `src/name/`.
map-names-every-room() {
    local map=docs/ARCHITECTURE.md broken=0
    [ -f "$map" ] || { echo "$map is missing"; return 1; }
    while read -r folder; do
        grep -qF "\`$folder/\`" "$map" || { echo "$map does not name $folder/"; broken=1; }
    done < <(find src -mindepth 1 -type d | sort)
    return $broken
}

facts=("$@")
if [ ${#facts[@]} -eq 0 ]; then
    facts=(core-has-no-qt platform-uses-no-store rooms-use-only-what-they-may windows-use-no-qt
        test-support-has-no-qt start-window-names-no-settings-control settings-window-names-no-start-control map-names-every-room)
fi
failed=0
for fact in "${facts[@]}"; do
    if ! "$fact"; then
        echo "broken: $fact"
        failed=1
    fi
done
exit $failed
