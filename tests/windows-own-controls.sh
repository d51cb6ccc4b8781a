#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Each window's controls are its own: the start window's files name no control of the settings window, and
# the settings window's files none of the start window's; each asks the other through its operations. The
# controls are the names the windows' layouts give; a name both layouts give is each window's own.
set -u
cd "$(dirname "$0")/../src/windows"
controls() { grep -oE 'Kind::[A-Za-z]+, "[^"]+"' "$1" | sed -E 's/.*"([^"]+)"/\1/' | sort -u; }
start=$(controls StartLayout.cpp)
settings=$(controls MainLayout.cpp)
if [ -z "$start" ] || [ -z "$settings" ]; then
    echo "no controls found in the layouts"
    exit 1
fi
both=$(comm -12 <(echo "$start") <(echo "$settings"))
only() { comm -23 <(echo "$1") <(echo "$both") | paste -sd'|'; }
status=0
if grep -nwE "$(only "$settings")" Start*.cpp Start.h; then
    echo "the start window names controls of the settings window"
    status=1
fi
if grep -nwE "$(only "$start")" Main*.cpp main.cpp main.h; then
    echo "the settings window names controls of the start window"
    status=1
fi
exit $status
