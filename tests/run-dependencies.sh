#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The run dependencies, which scripts/run installs, name none of the tools that only the tests need; the
# test dependencies, which scripts/test installs, name each of them.
set -uo pipefail
install_deps="$(dirname "$0")/../scripts/install-deps"
run=$("$install_deps" --list)
all=$("$install_deps" --list --test)
failed=0
for tool in wine mingw clang-format googletest gtest gmock; do
    if grep -q -- "$tool" <<<"$run"; then
        echo "the run dependencies name $tool: $(grep -- "$tool" <<<"$run" | tr '\n' ' ')"
        failed=1
    fi
    grep -q -- "$tool" <<<"$all" || { echo "the test dependencies do not name $tool"; failed=1; }
done
while read -r package; do
    grep -qx -- "$package" <<<"$all" || { echo "the test dependencies lack the run dependency $package"; failed=1; }
done <<<"$run"
exit $failed
